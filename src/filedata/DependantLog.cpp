#include "filedata/DependantLog.h"

#include "filedata/Dependants.h"
#include "platform/PathRules.h"

#include <QRegularExpression>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString header = QStringLiteral("KIV Dependant Files Coping");
const QString backedUpHeading = QStringLiteral("<< Files Backed-up to ");
const QString copiedHeading = QStringLiteral("<< Files Copied to The Duke Nukem Folder:");
const QString finished = QStringLiteral("<< FINISHED");
const QString exitMarker = QStringLiteral("<< EXIT AFTER LAUNCH");
const QString pauseMarker = QStringLiteral("EXIT AFTER LAUNCH");

// The log's items, one per line: blanks in front skipped, enclosing double
// quotes dropped, trailing blanks of an unquoted line dropped.
class LineItems {
public:
    explicit LineItems(const QString &text)
    {
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
        m_lines = text.split(lineEnd);
        // The line end of the last line starts no further item.
        if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
            m_lines.removeLast();
    }

    bool atEnd() const { return m_next >= m_lines.size(); }

    // The next item; false at the end of the log.
    bool next(QString &item)
    {
        if (atEnd())
            return false;
        QString line = m_lines.at(m_next++);
        qsizetype start = 0;
        while (start < line.size() && (line.at(start) == QLatin1Char(' ') || line.at(start) == QLatin1Char('\t')))
            ++start;
        line = line.mid(start);
        if (line.startsWith(QLatin1Char('"'))) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
            item = line.mid(1, close < 0 ? -1 : close - 1);
            return true;
        }
        while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t')))
            line.chop(1);
        item = line;
        return true;
    }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

struct Failed {
    int step;
};

QString need(LineItems &items, int step)
{
    QString item;
    if (!items.next(item))
        throw Failed{step};
    return item;
}

bool endsBackups(const QString &item)
{
    return item.left(15) == QLatin1String("<< Files Copied");
}

bool endsCopies(const QString &item)
{
    return item.toUpper() == finished;
}

// Reads pairs of items up to the item that ends the block. A name that is
// not a plain file name in the game folder fails the reading.
QList<LoggedFile> pairs(LineItems &items, int step, bool (*ends)(const QString &), bool sourcePaths)
{
    QList<LoggedFile> found;
    for (;;) {
        const QString a = need(items, step);
        if (ends(a))
            return found;
        const QString b = need(items, step);
        if (ends(b))
            return found;
        if (!Dependants::plainName(sourcePaths ? Dependants::fileNameOf(a) : a))
            throw Failed{step};
        found << LoggedFile{a, b};
    }
}

void addPairs(QStringList &rows, const QList<LoggedFile> &files, const QString &separator)
{
    for (const LoggedFile &file : files)
        rows << QStringLiteral("FileName:") + separator + file.name
             << QStringLiteral("FileSize:") + separator + file.size;
    if (files.isEmpty())
        rows << QStringLiteral("None");
}

} // namespace

QStringList DependantLog::lines(const QString &programFolder) const
{
    const PathRules &host = PathRules::host();
    QStringList out{header, played, playedOn, QStringLiteral(" "),
                    backedUpHeading + host.join(programFolder, QStringLiteral("Depends")) + host.separator()};
    for (const LoggedFile &file : backups)
        out << file.name << file.size;
    out << QString() << copiedHeading;
    for (const LoggedFile &file : copies)
        out << file.name << file.size;
    out << finished;
    if (exitAfterLaunch)
        out << exitMarker;
    if (pauseAfter)
        out << pauseMarker;
    return out;
}

qsizetype DependantLog::copyNamed(const QString &name) const
{
    for (qsizetype i = 0; i < copies.size(); ++i)
        if (Dependants::fileNameOf(copies.at(i).name).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qsizetype DependantLog::backupNamed(const QString &name) const
{
    for (qsizetype i = 0; i < backups.size(); ++i)
        if (backups.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DependantLog::exitedExplanation()
{
    return QStringLiteral("During The Last Game, Some Dependant Files Were Copied") + crlf +
           QStringLiteral("to The Duke Nukem Folder and then KIV Exited. These Files have yet to be") + crlf +
           QStringLiteral("Removed and Replaced with any Original Files that were Backed up. ") + crlf;
}

QString DependantLog::failedExplanation()
{
    return QStringLiteral("KIV has Detected that Dependant Files Copied to the Duke Nukem Folder") + crlf +
           QStringLiteral("from the last Game have not been Removed & Replaced with any Originals.") + crlf +
           QStringLiteral("This can occur if your Computer Crashes during the game or some other") + crlf +
           QStringLiteral("problem occured that Prevented KIV from Cleaning up After the game.") + crlf;
}

DependantLog::Reading DependantLog::read(const QString &text, const QString &programFolder)
{
    Reading reading;
    LineItems first(text);
    QString item;
    bool exited = false;
    while (!exited && first.next(item))
        exited = item == exitMarker;
    reading.explanation = exited ? exitedExplanation() : failedExplanation();

    LineItems items(text);
    try {
        need(items, 12);
        reading.played = need(items, 14);
        reading.log.played = reading.played;
        reading.log.playedOn = need(items, 16);
        reading.rows << QStringLiteral("Map/Group File Played:  ") + reading.played
                     << QStringLiteral("Played on:  ") + reading.log.playedOn;
        for (int i = 0; i < 10; ++i)
            if (need(items, 18).left(15) == QLatin1String("<< Files Backed"))
                break;
        reading.rows << QStringLiteral(" ")
                     << QStringLiteral("Existing Files Backed up to The Folder ") +
                            PathRules::host().join(programFolder, QStringLiteral("Depends"));
        reading.log.backups = pairs(items, 22, endsBackups, false);
        addPairs(reading.rows, reading.log.backups, QString());
        reading.rows << QStringLiteral(" ") << QStringLiteral("Files Copied to the Duke3D Folder:");
        reading.log.copies = pairs(items, 34, endsCopies, true);
        addPairs(reading.rows, reading.log.copies, QStringLiteral(" "));
    } catch (const Failed &failed) {
        reading.failedStep = failed.step;
        return reading;
    }
    while (items.next(item)) {
        reading.log.exitAfterLaunch = reading.log.exitAfterLaunch || item == exitMarker;
        reading.log.pauseAfter = reading.log.pauseAfter || item == pauseMarker;
    }
    reading.ok = true;
    return reading;
}
