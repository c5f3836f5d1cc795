// Fonts that ship with the program, in fonts/ beside it (the Windows folder
// has them): loaded before the windows pick their faces, so that the window
// has a Chinese face on a Windows without one and the book is drawn in the
// same faces everywhere.
#pragma once

// Adds every font file of <program folder>/fonts to the application's fonts;
// returns how many files gave at least one family. Call after the
// QApplication exists.
int LoadShippedFonts();
