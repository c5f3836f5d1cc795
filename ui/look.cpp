#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

namespace kit {

namespace {
// The installed family that stands in for each face the windows ask for, when
// that face itself is not installed. Asking for it directly spares the font
// database a failed match and a fallback search per font size.
QHash<QString, QString>& StandIns() {
    static QHash<QString, QString> standIns;
    return standIns;
}
}  // namespace

void SetUpToolTips() {
    QPalette tip = QToolTip::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tip.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        tip.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    QToolTip::setPalette(tip);
}

void SetUpFonts() {
    // Installed fonts able to show Chinese. Fonts whose Latin letters are half
    // as wide as a Chinese character come first, as in a Song face: captions
    // such as "b        (mm)" leave room for a field over their blanks.
    //
    // A font has a family name in each language it was named in, and the font
    // database lists it under the one of the user's language ("文泉驿等宽正黑"
    // under a Chinese locale, "WenQuanYi Zen Hei Mono" otherwise). hasFamily
    // knows every one of them; the family is then used under the name the
    // database lists, so the choice is the same in every locale.
    QStringList cjk = {"SimSun", "NSimSun", "WenQuanYi Zen Hei Mono", "Noto Sans Mono CJK SC",
                       "Noto Serif CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
                       "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "Droid Sans Fallback"};
#ifdef Q_OS_WIN
    // On a Windows without 宋体 and 新宋体, the Song face the program ships for
    // the book (AR PL UMing) comes next: a Song face with half-width Latin
    // letters and a line of 14 px text that fits the fields. WenQuanYi Zen Hei
    // would be worse there: GDI honours its gasp table and drops thin strokes
    // at 14 px (于 looks like 丁).
    cjk.move(cjk.indexOf(QStringLiteral("AR PL UMing CN")), cjk.indexOf(QStringLiteral("WenQuanYi Zen Hei Mono")));
#endif
    const auto listedName = [](const QString& family) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        return QFontInfo(font).family();
    };
    QStringList available;
    for (const QString& family : cjk)
        if (QFontDatabase::hasFamily(family)) available << listedName(family);
    if (available.isEmpty()) return;  // leave it to the platform's own fallback

    const auto standIn = [&](const QStringList& preferred) {
        for (const QString& family : preferred)
            if (QFontDatabase::hasFamily(family)) return listedName(family);
        return available.first();
    };
    for (const char* family : {kSong, "SimSun"}) {
        const QString face = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(face)) continue;
        QFont::insertSubstitutions(face, available);
        StandIns().insert(face, standIn({"SimSun"}));
    }
    QStringList lisu;
    for (const char* family : {"LiSu", "STLiti"})
        if (QFontDatabase::hasFamily(family)) lisu << listedName(family);
    lisu << available;
    for (const char* family : {kLiSu, "LiSu"}) {
        const QString face = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(face)) continue;
        QFont::insertSubstitutions(face, lisu);
        StandIns().insert(face, lisu.first());
    }
    // The toolkit's own windows (message boxes, tool tips, context menus) in
    // the Song face at the size of the system's dialog font, rather than in
    // whatever sans-serif face the locale prefers.
    QApplication::setFont(Font(kSong, kDialogPixels));
}

bool SetUpToolkitTexts() {
    // The window is Chinese throughout, whatever the locale it runs in: the
    // buttons of message boxes ("确定"), the context menus of fields and the
    // standard dialogs take Qt's own Chinese translations.
    auto* translator = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_zh_CN");
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (translator->load(name, folder)) return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

QFont Font(const char* family, int pixels) {
    const QString face = QString::fromUtf8(family);
    QFont font(StandIns().value(face, face));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace kit
