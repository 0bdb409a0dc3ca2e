#include "platform/CommandLine.h"

namespace CommandLine {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Reads one argument from position i by the Windows rules; i ends after it.
QString readArgument(const QString &text, qsizetype &i)
{
    QString arg;
    bool quoted = false;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (!quoted && isBlank(c))
            break;
        if (c == QLatin1Char('\\')) {
            qsizetype slashes = 0;
            while (i < n && text.at(i) == QLatin1Char('\\')) {
                ++slashes;
                ++i;
            }
            if (i < n && text.at(i) == QLatin1Char('"')) {
                arg += QString(slashes / 2, QLatin1Char('\\'));
                if (slashes % 2 == 1) {
                    arg += QLatin1Char('"');
                    ++i;
                }
                // an even count leaves the quote to toggle the quoting below
            } else {
                arg += QString(slashes, QLatin1Char('\\'));
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                arg += QLatin1Char('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        arg += c;
        ++i;
    }
    return arg;
}

} // namespace

ParsedCommandLine split(const QString &commandLine)
{
    ParsedCommandLine result;
    const QString &text = commandLine;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text.at(i)))
        ++i;

    // The program name: no backslash rules, a quote runs to the next quote.
    if (i < n && text.at(i) == QLatin1Char('"')) {
        const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
        if (end < 0) {
            result.program = text.mid(i + 1);
            return result;
        }
        result.program = text.mid(i + 1, end - i - 1);
        i = end + 1;
    } else {
        const qsizetype start = i;
        while (i < n && !isBlank(text.at(i)))
            ++i;
        result.program = text.mid(start, i - start);
    }

    const qsizetype tailStart = i;
    qsizetype tailEnd = n;
    while (true) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i >= n)
            break;
        if (text.at(i) == QLatin1Char('>')) {
            tailEnd = i;
            ++i;
            while (i < n && isBlank(text.at(i)))
                ++i;
            result.outputFile = readArgument(text, i);
            // anything after the redirect target is ignored, as the game
            // launch strings end with it
            break;
        }
        result.arguments.append(readArgument(text, i));
    }
    result.tail = text.mid(tailStart, tailEnd - tailStart);
    while (!result.tail.isEmpty() && isBlank(result.tail.back()))
        result.tail.chop(1);
    return result;
}

QString quote(const QString &argument)
{
    bool needs = argument.isEmpty();
    for (QChar c : argument)
        if (isBlank(c) || c == QLatin1Char('"') || c == QLatin1Char('>'))
            needs = true;
    if (!needs)
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype slashes = 0;
    for (QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++slashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            out += QString(slashes * 2 + 1, QLatin1Char('\\'));
            out += QLatin1Char('"');
        } else {
            out += QString(slashes, QLatin1Char('\\'));
            out += c;
        }
        slashes = 0;
    }
    out += QString(slashes * 2, QLatin1Char('\\'));
    out += QLatin1Char('"');
    return out;
}

QString join(const QString &program, const QStringList &arguments)
{
    QString line = program.contains(QLatin1Char(' ')) ? QLatin1Char('"') + program + QLatin1Char('"') : program;
    for (const QString &arg : arguments)
        line += QLatin1Char(' ') + quote(arg);
    return line;
}

bool isDosProgramName(const QString &program)
{
    const QString upper = program.toUpper();
    return upper.endsWith(QStringLiteral(".EXE")) || upper.endsWith(QStringLiteral(".COM")) ||
           upper.endsWith(QStringLiteral(".BAT"));
}

} // namespace CommandLine
