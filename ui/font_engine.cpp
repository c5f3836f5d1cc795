/*
 * Chooses Qt's platform plugin before the application exists: on Windows it asks for the FreeType
 * font engine unless the environment or a -platform argument already names a platform.
 */
#include "ui/font_engine.h"

#include <QtGlobal>

QByteArray WindowPlatform(bool windows, const QByteArray& environment, const QStringList& arguments) {
    // Any non-empty QT_QPA_PLATFORM, whatever its value, leaves the choice to it.
    if (!windows || !environment.isEmpty()) return {};
    for (const QString& argument : arguments)
        if (argument == QStringLiteral("-platform") || argument == QStringLiteral("--platform") ||
            argument.startsWith(QStringLiteral("-platform=")))
            return {};
    return QByteArrayLiteral("windows:fontengine=freetype");
}

void ChooseWindowPlatform(int argc, char* argv[]) {
#ifdef _WIN32
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = WindowPlatform(windows, qgetenv("QT_QPA_PLATFORM"), arguments);
    // An empty choice leaves the environment as it was.
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
