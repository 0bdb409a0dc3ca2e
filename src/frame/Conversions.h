#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The program's text and number conversions, shared by every area.
namespace Conv {

// A number as text with its sign place: a blank for zero and above, a minus
// sign below ("Error " + numText(53) reads "Error  53").
QString numText(qint64 value);

// The number a text begins with; blanks anywhere in it are passed over and a
// text with no number gives 0 ("12abc" 12, "1e3" 1000, " - 5" -5).
double leadingNumber(const QString &text);

// The text read as a decimal number, blanks around it allowed. Anything else,
// the empty text included, throws KivError 13 (type mismatch).
double toNumber(const QString &text);

// Rounded half to even into 16 bits; out of range throws KivError 6 (overflow).
qint16 roundToInt16(double value);
// toNumber, then roundToInt16.
qint16 toInt16(const QString &text);

// "True"/"False" in any case, or a number (not 0 is true); anything else
// throws KivError 13.
bool toBool(const QString &text);
QString boolText(bool value);

// Check box states as stored: "0", "1" (and "2" for a greyed box).
inline QString boxText(int state)
{
    return QString::number(state);
}

// Date and time as the player's region writes them: the short date and the
// long time, without a comma, read back by parseDateTime and parseDate.
QString dateText(const QDate &date);
QString timeText(const QTime &time);
QString dateTimeText(const QDateTime &dateTime);
QDateTime parseDateTime(const QString &text); // invalid when it is no date
QDate parseDate(const QString &text);         // the date part; invalid when none

// Files the program writes with CR LF line ends. Failures throw KivError
// with the number the program tests, from the host's error: 53 file not
// found, 76 path not found, 61 disk full, 70 permission denied (a read-only
// folder or file system), 75 anything else.
//
// The DOS-facing and other 8-bit files (batch files, the game's
// configuration, the fault log, the tips, the launch-string export):
// Latin-1.
void writeLines8(const QString &path, const QStringList &lines); // each line ends with CR LF
void appendLine8(const QString &path, const QString &line);
// Anything but a regular file (a folder, a named pipe, a device) counts as
// missing (53); reading never blocks on it.
QString readText8(const QString &path);
// At most the first maxBytes bytes (all of them for -1): game files that
// the program only looks into are read no further than it looks.
QString readHead8(const QString &path, qint64 maxBytes);

// The player's own files (property files, favorite entries, the dependant
// log): Windows-1252 when it holds every character of the file, else the
// whole file in UTF-8 behind a byte-order mark. No file of these kinds in
// the code page begins with the mark's bytes: each begins with its fixed
// header, and the writer takes the UTF-8 form for a text whose code-page
// bytes would. A text holding what no form carries (lostCharacters) is
// refused with KivError 5 and nothing is written.
QByteArray dataBytes(const QString &text);
QString dataText(const QByteArray &bytes);
void writeDataLines(const QString &path, const QStringList &lines); // each line ends with CR LF
QString readDataText(const QString &path);

// The characters of a text that no form of those files carries, each
// named once as "U+D800", joined by blanks; empty when there is none: half
// of a surrogate pair alone, and in a value of one line CR and LF.
QString lostCharacters(const QString &text, bool oneLine);
// Those of a path of one line, and U+FFFD when nothing is at the path: it
// then stands for a byte of a file name that is no letter, and no text
// leads back to the file.
QString lostPathCharacters(const QString &path);

// Reads items as the program's data files hold them: an item ends at a comma
// or a line end; blanks before it are skipped; an item that begins with a
// double quote runs to the closing quote, the quotes go and the rest of the
// line up to the next comma is skipped; an unquoted item loses its trailing
// blanks.
class ItemReader {
public:
    explicit ItemReader(QString text);
    // A file of the player's own (readDataText).
    static ItemReader fromFile(const QString &path);

    bool atEnd() const;
    // The next item; reading past the end throws KivError 62.
    QString next();

private:
    QString m_text;
    qsizetype m_pos = 0;
};

} // namespace Conv
