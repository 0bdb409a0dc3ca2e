#pragma once

#include <QString>
#include <QStringList>

// The side files of whole-file writes: a file is written under a side name
// beside it (".<name>.kiv-XXXXXXXX") and then takes the file's place. While
// a side file exists it is recorded in the record folder (the file layer's
// journal folder), in a record its writer holds locked, so that the next
// start can remove a side file that a kill left in a player's folder, and
// only such a one: it was recorded, its name is a side name, and no live
// writer holds its record. The file a QSaveFile writes (the settings store's)
// is recorded the same way, by its identity instead of its name.
namespace SideFiles {

// The folder of the records; empty (the default) records nothing. main()
// sets the file layer's journal folder.
void setRecordFolder(const QString &folder);
QString recordFolder();

// A side name for the file: ".<name>.kiv-" and eight hexadecimal digits.
QString sideName(const QString &path);
bool isSideName(const QString &fileName);

// Whether the name is one that QSaveFile gives the file it writes for the
// target, for the moment between linking it and putting it in the target's
// place: the target's name, a dot and six letters.
bool isTemporaryName(const QString &target, const QString &fileName);

// Records one side file for as long as it lives.
class Record {
public:
    explicit Record(const QString &sideFile);
    // Records the file a QSaveFile writes for the target, open as the
    // descriptor `openFile`. Its name is not known to its writer (it has none
    // until the commit links it under a temporary name), so the record names
    // it by the open file's device and inode.
    Record(const QString &target, int openFile);
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

private:
    void make(const QString &ending, const QByteArray &content);

    QString m_path;
    int m_lock = -1;
};

// Removes every recorded side file that no live writer holds, with its
// record, and records left empty by a kill; gives the side files that
// cannot be removed (their records stay for the next start). A recorded
// QSaveFile's file is removed only under a temporary name beside its
// target, as that very file (device and inode) and its only name.
QStringList removeLeftovers(const QString &recordFolder);

} // namespace SideFiles
