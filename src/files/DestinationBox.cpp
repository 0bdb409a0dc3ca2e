#include "files/DestinationBox.h"

#include "platform/PathRules.h"

namespace DestinationBox {

QString cancelWord()
{
    return QStringLiteral("Cancel");
}

QString held(const QString &text, const PathRules &rules)
{
    const QString stripped = rules.stripRoot(text);
    return stripped.isEmpty() ? text : stripped;
}

bool cancelled(Reader reader, const QString &box, const PathRules &rules)
{
    if (box == cancelWord() || !rules.isAbsolute(box))
        return true;
    return reader == Reader::FavFolder && rules.isRoot(box);
}

} // namespace DestinationBox
