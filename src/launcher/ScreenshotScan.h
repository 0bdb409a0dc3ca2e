#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The screenshots of a folder: the game writes them as .PCX or .TGA files in
// upper case, the player's own may be in any case. A row shows a name as the
// program shows it; the file is the name that is really on disk.
namespace ScreenshotScan {

struct Shot {
    QString row;  // the name as shown
    QString file; // the name on disk
};

// Whether a name is a screenshot's: its last four characters are ".pcx" or
// ".tga" in any case (a.pcxz is none).
bool isScreenshotName(const QString &name);

// The names of a folder's files, hidden ones too, in the order of their
// names without regard to case. A folder that cannot be read throws KivError
// with the host's error number.
QStringList listFolder(const QString &folder);

// The rows of a folder's screenshot list: each screenshot's name upper-cased.
QList<Shot> folderRows(const QStringList &names);

struct NewShots {
    QList<Shot> shots;    // rows in lower case, in the order of the names
    QStringList problems; // a line for each file whose time could not be read
};

// The screenshots among names in a folder written later than since, to the
// second (one written within the same second is not later). A name that is
// gone by the time its time is read gives a line in problems and the others
// go on.
NewShots newerThan(const QString &folder, const QStringList &names, const QDateTime &since);

} // namespace ScreenshotScan
