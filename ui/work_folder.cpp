#include "ui/work_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserWorkFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Karvelo"));
}

QString EnterWorkFolder() {
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    if (QFileInfo(QDir::currentPath()).canonicalFilePath() == program) {
        const QString work = UserWorkFolder();
        if (QDir().mkpath(work)) QDir::setCurrent(work);
    }
    return QDir::currentPath();
}
