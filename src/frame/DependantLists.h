#pragma once

#include <QStringList>

// What the last dependant copy did, read by the restore after the game. The
// program context owns it for the run (`ctx.dependantLists()`).
struct DependantLists {
    QStringList LstFilesToProcess; // the entries whose source was found, sorted
    QStringList LstFilesCopied;    // each entry copied into the game folder, as stored
    QStringList LstFilesBackedup;  // the game-folder path of each game file backed up

    void clear()
    {
        LstFilesToProcess.clear();
        LstFilesCopied.clear();
        LstFilesBackedup.clear();
    }
};
