#pragma once

#include "platform/Dialogs.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class SettingsStore;

// The properties of one map or group file, as the properties dialog holds
// them and the property file stores them.
struct PropertyRecord {
    QString times = QStringLiteral(" 0"); // the load count as the `times` label shows it
    QString lastLoaded = QStringLiteral("Never");
    int dukeOptions = 0; // the option slot, 0 = "Use Current Settings"
    bool singlePlayer = false;
    bool dukeMatch = false;
    bool cooperative = false;
    int rating = 1;
    int design = 0;
    int difficulty = 0;
    int mapSize = 0;
    QString description; // its lines joined by CR LF
    bool dependants = false;
    QStringList entries; // in the dependant list's (sorted) order

    bool operator==(const PropertyRecord &) const = default;
};

// Property files "<map>.kmp" and "<group file>.kgp": where they lie, how
// they read and how they are written.
namespace PropertyFile {

// The property file of a map, group file or property file: the path less its
// last four characters plus ".kmp" or ".kgp"; empty for any other kind.
QString pathFor(const QString &selectedPath);
// The name the properties show: the file name less its last four characters
// plus ".MAP" or ".GRP"; empty for any other kind.
QString displayName(const QString &fileName);
// PropertyFileName as the opening works it out: a group file copied into the
// game folder keeps its property file in the folder it came from.
QString PropertyFileName(const QString &folder, const QString &fileName, const QString &originalGroupFolder);
// The file on disk: an existing file of that name in another letter case,
// else the name in lower case in its (case-resolved) folder.
QString diskPath(const QString &path);

// The dependant list's order: alphabetical without regard to case.
QStringList sortedEntries(QStringList entries);
// The row a new entry takes in a list in that order: after every entry
// that sorts before it or alike, as sortedEntries would place it.
qsizetype entryRow(const QStringList &sorted, const QString &entry);

struct ReadResult {
    enum Status {
        Read,       // the file was read
        NoFile,     // no property file: the defaults, nothing to say
        CannotOpen, // it is there but cannot be opened: the defaults and a message
        Damaged     // it cannot be read to its end: the defaults and a message
    };
    Status status = NoFile;
    PropertyRecord record;  // the file's values, or the defaults
    MessageRequest message; // to show when its text is not empty

    // After a failed read the automatic save before a launch must not write
    // over the file: the record holds defaults, not what the file holds.
    bool failed() const { return status == CannotOpen || status == Damaged; }
};

// The reading rules: items at fixed character positions, a value outside
// its range takes its default, the description up to "###End Description",
// the dependants switch and at most 100 entries up to "<< END OF FILE >>".
// A file that breaks them reads as the defaults with a message; it never
// ends the program.
ReadResult read(const QString &path);
ReadResult parse(const QString &text, const QString &path);

// The file's lines, without their line ends.
QStringList lines(const PropertyRecord &record, const QString &programversion);

struct SaveResult {
    bool ok = true;
    int errorNumber = 0;
    QString description;
};
// Writes the file whole through a temporary file that is renamed into place;
// a failed write leaves the old file as it was.
SaveResult save(const QString &path, const PropertyRecord &record, const QString &programversion);
// The message of a failed save outside a launch: Retry and Cancel.
MessageRequest saveFailedMessage(const QString &path);

// IncreaseLoad's change: one load more (plain digits, at most 9999; a count
// that is no number stays) and the present time as last loaded.
void countLoad(PropertyRecord &record, const QDateTime &now);

// The option slot list: "Use Current Settings", then the descriptions of the
// eighteen saved option sets, " ** Empty **" where a set has none.
QStringList optionSlotRows(SettingsStore &settings, const QString &application);

} // namespace PropertyFile
