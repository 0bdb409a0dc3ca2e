#include "filedata/DescriptionRules.h"

namespace DescriptionRules {

namespace {

int storedLength(QChar c)
{
    return c == QLatin1Char('\n') ? 2 : 1;
}

} // namespace

QString placeholder()
{
    return QStringLiteral("Custom Description:");
}

bool refused(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('"');
}

int storedLength(const QString &text)
{
    int length = 0;
    for (const QChar c : text)
        length += storedLength(c);
    return length;
}

Insertion admit(const QString &boxText, const QString &selectedText, const QString &inserted)
{
    Insertion result;
    int room = maxLength - (storedLength(boxText) - storedLength(selectedText));
    QString text = inserted;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QChar c : std::as_const(text)) {
        if (refused(c)) {
            result.refusedSome = true;
            continue;
        }
        if (storedLength(c) > room) {
            result.refusedSome = true;
            break;
        }
        result.text += c;
        room -= storedLength(c);
    }
    return result;
}

bool clearsOnClick(const QString &boxText)
{
    const QString trimmed = boxText.trimmed();
    return trimmed.toUpper().startsWith(placeholder().toUpper()) && trimmed.size() < 45;
}

} // namespace DescriptionRules
