/*
 * Reads the start arguments and moves the process into the user's work folder when that is needed.
 * ReadStartArguments has to run before EnterWorkFolder, because it makes the beam file absolute
 * against the folder that is current at start, and EnterWorkFolder may then change that folder.
 */
#include "ui/work_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kDesktopOption = QStringLiteral("--desktop");

bool InProgramFolder() {
#ifdef Q_OS_WIN
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return QFileInfo(QDir::currentPath()).canonicalFilePath() == program;
#else
    return false;  // a program folder such as /usr/bin is never where one starts a window
#endif
}
}  // namespace

StartRequest ReadStartArguments(const QStringList& arguments) {
    StartRequest start;
    int next = 1;
    // --desktop counts only as the first argument. For ["karvelo", "--desktop", "a.beam"] it sets
    // desktop, the file is then read from index 2, and anything after the file is ignored.
    if (next < arguments.size() && arguments.at(next) == kDesktopOption) {
        start.desktop = true;
        ++next;
    }
    if (next < arguments.size() && !arguments.at(next).isEmpty())
        start.file = QFileInfo(arguments.at(next)).absoluteFilePath();
    return start;
}

QString UserWorkFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Karvelo"));
}

QString EnterWorkFolder(const StartRequest& start) {
    if (start.desktop || InProgramFolder()) {
        const QString work = UserWorkFolder();
        // If the folder cannot be made, the process stays where it started, and the returned path
        // shows that.
        if (QDir().mkpath(work)) QDir::setCurrent(work);
    }
    return QDir::currentPath();
}
