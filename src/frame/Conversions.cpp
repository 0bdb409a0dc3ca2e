#include "frame/Conversions.h"

#include "frame/Windows1252.h"
#include "platform/KivError.h"
#include "platform/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Conv {

QString numText(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

double leadingNumber(const QString &text)
{
    QString compact;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            compact += c;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(compact);
    if (!m.hasMatch())
        return 0.0;
    QString found = m.captured(0);
    found.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double value = found.toDouble(&ok);
    return ok ? value : 0.0;
}

double toNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        throw KivError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
    return trimmed.toDouble();
}

qint16 roundToInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding is half to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw KivError(ErrNo::Overflow, QStringLiteral("Overflow"));
    return static_cast<qint16>(rounded);
}

qint16 toInt16(const QString &text)
{
    return roundToInt16(toNumber(text));
}

bool toBool(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return toNumber(trimmed) != 0.0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {

QString shortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot be read back safely.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    format.remove(QLatin1Char(','));
    return format.simplified();
}

QString longTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t')); // no time zone
    format.remove(QLatin1Char(','));
    return format.simplified();
}

} // namespace

QString dateText(const QDate &date)
{
    return QLocale::system().toString(date, shortDateFormat());
}

QString timeText(const QTime &time)
{
    return QLocale::system().toString(time, longTimeFormat());
}

QString dateTimeText(const QDateTime &dateTime)
{
    return dateText(dateTime.date()) + QLatin1Char(' ') + timeText(dateTime.time());
}

QDateTime parseDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QLocale locale = QLocale::system();
    QDateTime dt = locale.toDateTime(trimmed, shortDateFormat() + QLatin1Char(' ') + longTimeFormat());
    if (dt.isValid())
        return dt;
    const QDate d = locale.toDate(trimmed, shortDateFormat());
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    dt = QDateTime::fromString(trimmed, Qt::ISODate);
    if (dt.isValid())
        return dt;
    const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return QDateTime(iso, QTime(0, 0));
    return {};
}

QDate parseDate(const QString &text)
{
    return parseDateTime(text).date();
}

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void throwHostError(int error, const QString &path, int notFound)
{
    throw KivError(ErrNo::fromHostError(error, notFound),
                   QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += put;
    }
    return true;
}

// The bytes go into a side file that then takes the file's place, so a
// failure never leaves half a file. The side file is recorded while it
// exists, so the next start removes one that a kill left.
void writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString side = SideFiles::sideName(path);
    const SideFiles::Record record(side);
    const int fd = ::open(nativePath(side).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throwHostError(errno, path, ErrNo::PathNotFound);
    struct stat existing;
    if (::stat(nativePath(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(nativePath(side).constData());
        throwHostError(error, path, ErrNo::PathNotFound);
    }
    ::close(fd);
    if (::rename(nativePath(side).constData(), nativePath(path).constData()) != 0) {
        const int error = errno;
        ::unlink(nativePath(side).constData());
        throwHostError(error, path, ErrNo::PathNotFound);
    }
}

QString linesText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

void writeLines8(const QString &path, const QStringList &lines)
{
    writeWhole(path, linesText(lines).toLatin1());
}

void appendLine8(const QString &path, const QString &line)
{
    const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throwHostError(errno, path, ErrNo::PathNotFound);
    if (!writeAll(fd, line.toLatin1() + "\r\n")) {
        const int error = errno;
        ::close(fd);
        throwHostError(error, path, ErrNo::PathNotFound);
    }
    ::close(fd);
}

namespace {

QByteArray readBytes(const QString &path, qint64 maxBytes)
{
    // Opened without blocking: a named pipe must not hold the window.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throwHostError(errno, path, ErrNo::FileNotFound);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw KivError(ErrNo::FileNotFound, QStringLiteral("%1: not a file").arg(path));
    }
    QByteArray bytes;
    char block[1 << 16];
    while (maxBytes < 0 || bytes.size() < maxBytes) {
        const size_t want = maxBytes < 0 ? sizeof block : size_t(qMin<qint64>(sizeof block, maxBytes - bytes.size()));
        const ssize_t got = ::read(fd, block, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throwHostError(error, path, ErrNo::FileNotFound);
        }
        if (got == 0)
            break;
        bytes.append(block, got);
    }
    ::close(fd);
    return bytes;
}

} // namespace

QString readHead8(const QString &path, qint64 maxBytes)
{
    return QString::fromLatin1(readBytes(path, maxBytes));
}

QString readText8(const QString &path)
{
    return readHead8(path, -1);
}

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");
constexpr char16_t unreadableByte = 0xFFFD;

QString characterName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString lostCharacters(const QString &text, bool oneLine)
{
    QStringList names;
    const auto name = [&names](char32_t c) {
        const QString named = characterName(c);
        if (!names.contains(named))
            names << named;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // a whole pair
        else if (c.isSurrogate() || (oneLine && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))))
            name(c.unicode());
    }
    return names.join(QLatin1Char(' '));
}

QString lostPathCharacters(const QString &path)
{
    QString lost = lostCharacters(path, true);
    if (path.contains(QChar(unreadableByte)) && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        lost += (lost.isEmpty() ? QString() : QStringLiteral(" ")) + characterName(unreadableByte);
    return lost;
}

QByteArray dataBytes(const QString &text)
{
    const QString lost = lostCharacters(text, false);
    if (!lost.isEmpty())
        throw KivError(ErrNo::InvalidCall, QStringLiteral("No file can hold the characters %1").arg(lost));
    const std::optional<QByteArray> codePage = Windows1252::encode(text);
    // Text whose code-page bytes began like the mark would read back as the other form.
    if (codePage && !codePage->startsWith(byteOrderMark))
        return *codePage;
    return byteOrderMark + text.toUtf8();
}

QString dataText(const QByteArray &bytes)
{
    if (bytes.startsWith(byteOrderMark))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(byteOrderMark.size()));
    return Windows1252::decode(bytes);
}

void writeDataLines(const QString &path, const QStringList &lines)
{
    writeWhole(path, dataBytes(linesText(lines)));
}

QString readDataText(const QString &path)
{
    return dataText(readBytes(path, -1));
}

ItemReader::ItemReader(QString text) : m_text(std::move(text))
{
}

ItemReader ItemReader::fromFile(const QString &path)
{
    return ItemReader(readDataText(path));
}

bool ItemReader::atEnd() const
{
    return m_pos >= m_text.size();
}

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QString ItemReader::next()
{
    if (atEnd())
        throw KivError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    const qsizetype n = m_text.size();
    while (m_pos < n && (m_text.at(m_pos) == QLatin1Char(' ') || m_text.at(m_pos) == QLatin1Char('\t')))
        ++m_pos;

    QString item;
    if (m_pos < n && m_text.at(m_pos) == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? n : close;
        item = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? n : close + 1;
        // the rest of the line up to the next comma is skipped
        while (m_pos < n && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
        item = m_text.mid(start, m_pos - start);
        while (item.endsWith(QLatin1Char(' ')) || item.endsWith(QLatin1Char('\t')))
            item.chop(1);
    }
    // Step over the delimiter: a comma, or one line end (CR LF counts as one).
    if (m_pos < n) {
        if (m_text.at(m_pos) == QLatin1Char(',')) {
            ++m_pos;
        } else if (m_text.at(m_pos) == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < n && m_text.at(m_pos) == QLatin1Char('\n'))
                ++m_pos;
        } else if (m_text.at(m_pos) == QLatin1Char('\n')) {
            ++m_pos;
        }
    }
    return item;
}

} // namespace Conv
