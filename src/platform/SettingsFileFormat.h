#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The settings file as a player reads and edits it: UTF-8 text, a section per
// settings section ("[KIV/Program Options]"), then one "Key=Value" line per
// value, keys spelled as the program spells them and values as stored. A
// value with blanks at either end, a leading double quote or a control
// character (a line break, say) is written in double quotes with C escapes
// (\\ \" \n \r \t \xHH); so is a name that would not read back otherwise.
// Lines starting with ";" or "#" are comments. The earlier form that QSettings
// wrote (one "[KIV]" section, percent-encoded "Section\Key" names) is read as
// well. Keys are full QSettings paths ("KIV/Settings/First Run").
namespace SettingsFileFormat {

struct Parsed {
    QMap<QString, QVariant> values;
    bool oldForm = false; // some section is in the earlier QSettings form
    QString problem;      // why the file is damaged, naming the line; empty when it is not
    // Lines of the earlier form whose names no setting can have (a name that
    // begins or ends with a separator, or holds two in a row): left out, so
    // the plain form written from the values reads back.
    QStringList dropped;
    bool ok() const { return problem.isEmpty(); }
};

// A UTF-8 byte-order mark at the start is passed over.
Parsed read(const QByteArray &bytes);
QByteArray write(const QMap<QString, QVariant> &values);

} // namespace SettingsFileFormat
