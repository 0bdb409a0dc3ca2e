#include "platform/SettingsFileFormat.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

namespace SettingsFileFormat {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (isControl(c))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

bool hasControl(const QString &text)
{
    for (QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

bool blankAtAnEnd(const QString &text)
{
    return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()));
}

QString valueText(const QString &value)
{
    if (blankAtAnEnd(value) || value.startsWith(QLatin1Char('"')) || hasControl(value))
        return quoted(value);
    return value;
}

QString keyText(const QString &key)
{
    static const QString leaders = QStringLiteral("[;#\"");
    if (key.isEmpty() || blankAtAnEnd(key) || leaders.contains(key.front()) || key.contains(QLatin1Char('=')) ||
        hasControl(key))
        return quoted(key);
    return key;
}

QString sectionText(const QString &section)
{
    if (blankAtAnEnd(section) || section.startsWith(QLatin1Char('"')) || section.contains(QLatin1Char(']')) ||
        hasControl(section))
        return QLatin1Char('[') + quoted(section) + QLatin1Char(']');
    return QLatin1Char('[') + section + QLatin1Char(']');
}

QString asText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the
// closing quote. False when it is not closed or holds an unknown escape.
bool readQuoted(const QString &line, qsizetype &pos, QString &out, QString &why)
{
    ++pos;
    while (pos < line.size()) {
        const QChar c = line.at(pos++);
        if (c == QLatin1Char('"'))
            return true;
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (pos >= line.size())
            break;
        const QChar e = line.at(pos++);
        switch (e.unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case '"':
            out += QLatin1Char('"');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'x': {
            bool ok = false;
            const ushort code = line.mid(pos, 2).toUShort(&ok, 16);
            if (!ok || line.mid(pos, 2).size() != 2) {
                why = QStringLiteral("\\x needs two hexadecimal digits");
                return false;
            }
            out += QChar(code);
            pos += 2;
            break;
        }
        default:
            why = QStringLiteral("unknown escape \\%1").arg(e);
            return false;
        }
    }
    why = QStringLiteral("a double quote is not closed");
    return false;
}

bool onlyBlanksFrom(const QString &line, qsizetype pos)
{
    for (; pos < line.size(); ++pos)
        if (!isBlank(line.at(pos)))
            return false;
    return true;
}

QString trimmedBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// --- The earlier form, as QSettings' own INI format wrote it ---

// "%20" and "%U00E9" escapes, "\" between groups.
QString oldName(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c != QLatin1Char('%') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const bool wide = text.at(i + 1) == QLatin1Char('U');
        const qsizetype first = wide ? i + 2 : i + 1;
        const int digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            out += c;
            continue;
        }
        out += QChar(code);
        i = first + digits - 1;
    }
    return out;
}

// Whether every group of a full name has a name: QSettings joins groups by
// "/" and cannot carry an empty one.
bool carriable(const QString &name)
{
    return !name.split(QLatin1Char('/')).contains(QString());
}

QString oldElement(QString text)
{
    if (text.startsWith(QStringLiteral("@@")))
        return text.mid(1);
    if (text == QLatin1String("@Invalid()"))
        return QString();
    for (const QString &wrapper : {QStringLiteral("@ByteArray("), QStringLiteral("@String(")})
        if (text.startsWith(wrapper) && text.endsWith(QLatin1Char(')')))
            return text.mid(wrapper.size(), text.size() - wrapper.size() - 1);
    return text;
}

// A value with C escapes, quoted parts, and unquoted commas between the
// items of a list (joined back with commas, as the store always did).
QString oldValue(const QString &text)
{
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool quotedItem = false;
    qsizetype chopLimit = 0; // trailing blanks after this point are dropped
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
    };
    auto chopBlanks = [&] {
        while (current.size() > chopLimit && isBlank(current.back()))
            current.chop(1);
    };
    skipBlanks();
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            if (i >= text.size())
                break;
            const QChar e = text.at(i++);
            static const QString from = QStringLiteral("abfnrtv\"?'\\");
            static const QString to = QStringLiteral("\a\b\f\n\r\t\v\"?'\\");
            if (const qsizetype at = from.indexOf(e); at >= 0) {
                current += to.at(at);
            } else if (e == QLatin1Char('x')) {
                ushort code = 0;
                while (i < text.size() && QStringLiteral("0123456789abcdefABCDEF").contains(text.at(i)))
                    code = ushort(code * 16 + QString(text.at(i++)).toUShort(nullptr, 16));
                current += QChar(code);
            } else if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                ushort code = ushort(e.unicode() - '0');
                while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('7'))
                    code = ushort(code * 8 + (text.at(i++).unicode() - '0'));
                current += QChar(code);
            }
            chopLimit = current.size();
        } else if (c == QLatin1Char('"')) {
            ++i;
            quotedItem = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == QLatin1Char(',') && !inQuotes) {
            if (!quotedItem)
                chopBlanks();
            items << oldElement(current);
            current.clear();
            chopLimit = 0;
            quotedItem = false;
            ++i;
            skipBlanks();
        } else {
            current += c;
            ++i;
        }
    }
    if (!quotedItem)
        chopBlanks();
    items << oldElement(current);
    return items.join(QLatin1Char(','));
}

// The file's bytes as text: a byte-order mark is passed over; zero bytes and
// anything but UTF-8 are refused, saying why.
bool decodeText(const QByteArray &raw, QString &text, QString &why)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0')) {
        why = QStringLiteral("it holds zero bytes");
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) {
        why = QStringLiteral("it is not UTF-8 text");
        return false;
    }
    return true;
}

// A section header, from its "[" at pos: the name as it stands, quoted or not.
bool readSectionName(const QString &line, qsizetype pos, QString &name, QString &why)
{
    ++pos; // the "["
    if (pos < line.size() && line.at(pos) == QLatin1Char('"')) {
        if (!readQuoted(line, pos, name, why))
            return false;
        if (pos >= line.size() || line.at(pos) != QLatin1Char(']') || !onlyBlanksFrom(line, pos + 1)) {
            why = QStringLiteral("a section name without its closing ]");
            return false;
        }
        return true;
    }
    const QString rest = trimmedBlanks(line.mid(pos));
    if (!rest.endsWith(QLatin1Char(']'))) {
        why = QStringLiteral("a section name without its closing ]");
        return false;
    }
    name = trimmedBlanks(rest.chopped(1));
    return true;
}

const QString noEquals = QStringLiteral("no \"=\" between a name and its value");

// An entry of a section in the earlier form: the name and value in that
// form's encodings.
bool readOldEntry(const QString &line, qsizetype pos, QString &key, QString &value, QString &why)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='), pos);
    if (equals < 0) {
        why = noEquals;
        return false;
    }
    key = oldName(trimmedBlanks(line.mid(pos, equals - pos)));
    value = oldValue(line.mid(equals + 1));
    return true;
}

// The name of an entry and the "=" after it; pos ends on the "=".
bool readEntryName(const QString &line, qsizetype &pos, QString &key, QString &why)
{
    if (line.at(pos) == QLatin1Char('"')) {
        if (!readQuoted(line, pos, key, why))
            return false;
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        if (pos >= line.size() || line.at(pos) != QLatin1Char('=')) {
            why = noEquals;
            return false;
        }
        return true;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='), pos);
    if (equals < 0) {
        why = noEquals;
        return false;
    }
    key = trimmedBlanks(line.mid(pos, equals - pos));
    pos = equals;
    return true;
}

// An entry of the plain form: a name, "=", a value; name and value may be
// quoted.
bool readEntry(const QString &line, qsizetype pos, QString &key, QString &value, QString &why)
{
    if (!readEntryName(line, pos, key, why))
        return false;
    ++pos; // the "="
    while (pos < line.size() && isBlank(line.at(pos)))
        ++pos;
    if (pos < line.size() && line.at(pos) == QLatin1Char('"')) {
        if (!readQuoted(line, pos, value, why))
            return false;
        if (!onlyBlanksFrom(line, pos)) {
            why = QStringLiteral("text after the closing double quote");
            return false;
        }
        return true;
    }
    value = trimmedBlanks(line.mid(pos));
    return true;
}

// A damaged file keeps no values; the problem names the line.
Parsed &damaged(Parsed &parsed, qsizetype lineIndex, const QString &why)
{
    parsed.problem = QStringLiteral("line %1: %2").arg(lineIndex + 1).arg(why);
    parsed.values.clear();
    return parsed;
}

} // namespace

Parsed read(const QByteArray &raw)
{
    Parsed parsed;
    QString text;
    if (!decodeText(raw, text, parsed.problem))
        return parsed;

    const QStringList lines = text.split(QLatin1Char('\n'));
    QString section;
    bool oldSection = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        qsizetype pos = 0;
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        if (pos == line.size() || line.at(pos) == QLatin1Char(';') || line.at(pos) == QLatin1Char('#'))
            continue;
        QString why;
        if (line.at(pos) == QLatin1Char('[')) {
            QString name;
            if (!readSectionName(line, pos, name, why))
                return damaged(parsed, n, why);
            // The earlier form had one section per application and the
            // settings sections inside its key names.
            oldSection = !name.contains(QLatin1Char('/'));
            if (oldSection) {
                parsed.oldForm = true;
                name = oldName(name);
                if (name == QLatin1String("General"))
                    name.clear();
            }
            section = name;
            continue;
        }
        QString key;
        QString value;
        if (!(oldSection ? readOldEntry(line, pos, key, value, why) : readEntry(line, pos, key, value, why)))
            return damaged(parsed, n, why);
        const QString name = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        // A name of the earlier form that no setting can have is left out.
        if (oldSection && !carriable(name)) {
            parsed.dropped << trimmedBlanks(line);
            continue;
        }
        // A name whose last part is empty ("Window Top/") would be written
        // back as a value without a name, so it is one.
        if (key.isEmpty() || key.endsWith(QLatin1Char('/')))
            return damaged(parsed, n, QStringLiteral("a value without a name"));
        parsed.values.insert(name, value);
    }
    return parsed;
}

QByteArray write(const QMap<QString, QVariant> &values)
{
    // Sections in the order of their first key; keys without a section first.
    QStringList order;
    QMap<QString, QStringList> lines;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = it.key().mid(slash + 1);
        if (!lines.contains(section))
            order << section;
        lines[section] << keyText(key) + QLatin1Char('=') + valueText(asText(it.value()));
    }
    if (order.removeOne(QString()))
        order.prepend(QString());

    QString text;
    for (const QString &section : order) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        if (!section.isEmpty())
            text += sectionText(section) + QLatin1Char('\n');
        for (const QString &line : lines.value(section))
            text += line + QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace SettingsFileFormat
