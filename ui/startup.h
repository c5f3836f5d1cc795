// The program's windows, created in start-up order and destroyed at the end.
#pragma once

#include <QStringList>

#include "ui/work_folder.h"

// Fonts and the toolkit's own texts, before any window is made. Call once
// after the QApplication exists.
void SetUpApplication();

// The main window first (it becomes the application's main window and runs
// FormCreate), then the print window and the About window, both hidden.
void CreateForms();
void DestroyForms();

// `karvelo [--desktop] FILE`: the beam in FILE is opened once the event loop
// runs, over the shown main window (a file that cannot be used is refused
// there in a message box).
void OpenStartFile(const StartRequest& start);
