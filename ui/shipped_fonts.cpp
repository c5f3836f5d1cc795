/*
 * Registers each .ttf, .ttc and .otf file in the program folder's fonts directory, in name order,
 * and counts those Qt accepts; with no such folder, it returns zero.
 */
#include "ui/shipped_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

int LoadShippedFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    int loaded = 0;
    const QStringList patterns = {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")};
    for (const QString& name : folder.entryList(patterns, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0) ++loaded;
    return loaded;
}
