// Where top-level windows stand: centred on their screen with their frame,
// and modal windows kept on screen.
#pragma once

#include <QSize>
#include <QWidget>

namespace kit {

// Centres a top-level window, frame included, on its screen each time it is
// shown; with `outer` given, also sizes it so that frame and client area
// together measure `outer`. Until the desktop's window manager has framed
// the shown window, a frame of 4 pixels a side and a caption bar of 19 is
// assumed; once the real frame is known, size and place follow it.
void PlaceFramed(QWidget* window, QSize outer = {});

// A modal window (the About window, a message box, a file dialog) that the
// window manager minimises, or one whose owner is minimised while it is up,
// comes back at once: nothing may stay blocked with no window on screen.
// Call once after the QApplication exists.
void KeepModalWindowsOnScreen();

}  // namespace kit
