#pragma once

#include <QByteArray>
#include <QString>

// The program-wide variables: live for one run, never stored. The program
// context owns them (`ctx.state()`); any window may read or set them.
struct ProgramState {
    QString RegName; // the application name of the settings store
    bool Loading = false;
    bool Closing = false;
    bool PremExit = false;
    bool firsttimeload = false;
    bool firstRunThisStart = false; // the first-run set-up ran in this start
    bool defaultall = false;
    bool saveicons = false;
    bool IgnoreToolbarGetSettings = false;
    bool FirstTimeConstant = false;
    bool FirstTimeCheckUD = false;
    bool dlite = false;
    qint16 UpdateCheck = 0;
    bool DoneSetBlaster = false;
    bool ClickDOptionsOk = false;
    QString noflb;
    QString dumpfile1;
    // A dependant log an earlier run left is looked for once by the start-up
    // or by the launch that comes first; a log the player answered that
    // stayed (something could not be put back) is held as the answer left it.
    bool LeftLogLooked = false;
    QByteArray LeftLogAnswered;
    QString DefaultSetup;
    QString CaptureFilename;
    int ScreenResWidth = 0; // the screen's size in twips
    int ScreenResHeight = 0;
    QString FileColumn0, FileColumn1, FileColumn2, FileColumn3;
    QString viewmode;
    QString InternetSite;
    QString SaveConfig; // the section of the saved option set being read or written
};
