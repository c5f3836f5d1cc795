// The folder the report file and beam files are written in: the working
// folder. Started without one of its own (on Windows, from the program's
// folder, which an ordinary user may not write to), Karvelo works in a folder
// of the user's own: Documents\Karvelo, made if missing.
#pragma once

#include <QString>

// The user's own work folder (Documents/Karvelo).
QString UserWorkFolder();

// Moves into UserWorkFolder() when the working folder is the program's own
// folder; returns the working folder after the call.
QString EnterWorkFolder();
