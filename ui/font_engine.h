// The text engine the window draws with.
//
// On Windows the window draws its text with FreeType, as karvelo-calc's book
// renderer does there: a book exported or printed from the window is then laid
// out with the same glyph metrics, read from the same font files, and is page
// for page the book karvelo-calc makes. Drawn through GDI, the shipped faces
// were measured with GDI's own hinting (two formula lines wrapped elsewhere)
// and the heading face was named by its localised name in the PDF. On Linux
// the window already draws with FreeType through fontconfig.
#pragma once

#include <QByteArray>
#include <QStringList>

// The platform the window asks Qt for: "windows:fontengine=freetype" on
// Windows, unless the user named one (QT_QPA_PLATFORM in `environment`, or
// -platform among `arguments`); empty where Qt's own choice stands.
QByteArray WindowPlatform(bool windows, const QByteArray& environment, const QStringList& arguments);

// Sets QT_QPA_PLATFORM to WindowPlatform(…) of this system, this process's
// environment and `argv`, before the QApplication is made.
void ChooseWindowPlatform(int argc, char* argv[]);
