// The folder the report file and beam files are written in: the working
// folder. Started by a desktop (a menu entry, a shortcut, a beam file opened
// from the file manager), or on Windows from the program's own folder, which
// an ordinary user may not write to, Karvelo works in a folder of the user's
// own: Documents/Karvelo, made if missing. Started from a command line, it
// works where it was started.
#pragma once

#include <QString>
#include <QStringList>

// How the window was started: `karvelo [--desktop] [FILE]`. The file is made
// absolute against the folder the program was started in, so that it still
// names the same file once the working folder has moved.
struct StartRequest {
    bool desktop = false;  // --desktop: started by a desktop, works in UserWorkFolder()
    QString file;          // the beam file to open, or empty
};
StartRequest ReadStartArguments(const QStringList& arguments);  // as QApplication::arguments() gives them

// The user's own work folder (Documents/Karvelo).
QString UserWorkFolder();

// Moves into UserWorkFolder() when a desktop started the program or when the
// working folder is the program's own folder (the latter on Windows only,
// where a double-click on karvelo.exe starts it there); returns the working
// folder after the call.
QString EnterWorkFolder(const StartRequest& start);
