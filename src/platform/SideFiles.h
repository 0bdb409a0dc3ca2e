#pragma once

#include <QString>
#include <QStringList>

// The side files of whole-file writes: a file is written under a side name
// beside it (".<name>.kiv-XXXXXXXX") and then takes the file's place. While
// a side file exists it is recorded in the record folder (the file layer's
// journal folder), in a record its writer holds locked, so that the next
// start can remove a side file that a kill left in a player's folder, and
// only such a one: it was recorded, its name is a side name, and no live
// writer holds its record.
namespace SideFiles {

// The folder of the records; empty (the default) records nothing. main()
// sets the file layer's journal folder.
void setRecordFolder(const QString &folder);
QString recordFolder();

// A side name for the file: ".<name>.kiv-" and eight hexadecimal digits.
QString sideName(const QString &path);
bool isSideName(const QString &fileName);

// Records one side file for as long as it lives.
class Record {
public:
    explicit Record(const QString &sideFile);
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

private:
    QString m_path;
    int m_lock = -1;
};

// Removes every recorded side file that no live writer holds, with its
// record, and records left empty by a kill; gives the side files that
// cannot be removed (their records stay for the next start).
QStringList removeLeftovers(const QString &recordFolder);

} // namespace SideFiles
