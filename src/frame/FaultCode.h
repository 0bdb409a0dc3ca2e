#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The pure pieces of fault reporting: the fault code, the fault log line and
// its size rule, and the text of the report preview.
namespace Fault {

// First four characters of the location code, "-", its last four, "-", the
// step, "-", the error number, "-1019100". A code of four characters or fewer
// stands whole in both places; an empty field leaves its segment empty.
QString code(const QString &location, const QString &step, const QString &number);

// One line of the fault log: the code, five blanks, the date and time.
QString logLine(const QString &faultCode, const QDateTime &when);

// The log stops growing once it is larger than this; nothing is said.
constexpr qint64 logLimit = 50000;
// Whether a log file of this size (-1: missing) takes another line.
bool logHasRoom(qint64 size);

// The report preview: version, build and fault code, and, when asked for,
// the nine context values. Every line ends with CR LF.
QString reportText(const QString &programversion, const QString &build, const QString &faultCode, bool includeStatus,
                   const QStringList &status);

} // namespace Fault
