// The look the Karvelo windows share, beyond what Qt Widgets gives by itself:
// fonts asked for by their Chinese family names and mapped to an installed
// CJK font, the toolkit's own texts in Chinese, and readable tool tips.
#pragma once

#include <QFont>

namespace kit {

inline constexpr const char* kSong = "宋体";  // SimSun
inline constexpr const char* kLiSu = "隶书";  // LiSu
// The size of the system's dialog font (9 points on a 96-dpi screen), for
// the toolkit's own message boxes, tool tips and menus.
inline constexpr int kDialogPixels = 12;

// Tool tips in black on the classic pale yellow of information windows,
// whatever the platform's theme gives: under some themes (Wine's GDI among
// them) the tip text came out light grey on white, too faint to read.
// Contrast ratio of the two: above 19 to 1.
void SetUpToolTips();

// Maps the Chinese family names used by the windows (and their Latin names)
// to the first installed font able to show Chinese, and makes it the
// application's font. Call once after the QApplication exists.
void SetUpFonts();

// Installs Qt's Chinese translations of its own texts (message box buttons,
// context menus); false when they are not installed. Call once after the
// QApplication exists.
bool SetUpToolkitTexts();

QFont Font(const char* family, int pixels);

}  // namespace kit
