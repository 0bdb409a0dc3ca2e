#pragma once

#include <QString>

class QLineEdit;

// The main window's selection and its hidden fields: what other areas read
// and set of the main window when they work on the selected file. FrmMain
// holds these as its own members; other areas reach them through
// `ctx.selection()` without the main window's header.
struct MainSelection {
    QString umdf;           // full path of the selection
    QString MapFileSetupBU; // file name of the last selection, for the setup program
    bool IgnoreLongLS = false;
    bool InvalidEntry = false;
    qint16 MouseButton = 0; // last mouse-up over a file list: 1, 2, 4; 0 after a key
    qint16 buttonvalue = 0; // last release over the maps-folder or search button
    QString LoadDefaultLS;  // the plain game's launch string
    QString PropertyFileName;

    // Hidden fields; umdi and umfi keep the short forms up to date.
    QLineEdit *ls = nullptr; // the launch string
    QLineEdit *umdi = nullptr, *umfi = nullptr;
    QLineEdit *shortumdi = nullptr, *shortumfi = nullptr, *shortumdf = nullptr;
    QLineEdit *TxtDestDir = nullptr; // a destination folder chosen in a picker
};
