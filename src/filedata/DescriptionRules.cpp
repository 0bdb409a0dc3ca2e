#include "filedata/DescriptionRules.h"

#include "frame/Conversions.h"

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
    qsizetype at = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        if (refused(c) || (c.isSurrogate() && !pair)) {
            result.refusedSome = true;
            continue;
        }
        const QString piece = text.mid(at, pair ? 2 : 1);
        if (storedLength(piece) > room) {
            result.refusedSome = true;
            break;
        }
        result.text += piece;
        room -= storedLength(piece);
        at += piece.size() - 1;
    }
    result.lost = Conv::lostCharacters(text.left(at), false);
    return result;
}

bool clearsOnClick(const QString &boxText)
{
    const QString trimmed = boxText.trimmed();
    return trimmed.toUpper().startsWith(placeholder().toUpper()) && trimmed.size() < 45;
}

} // namespace DescriptionRules
