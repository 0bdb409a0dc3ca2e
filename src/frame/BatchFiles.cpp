#include "frame/BatchFiles.h"

#include "platform/ProcessStarter.h"

namespace BatchFiles {

bool canHold(const QString &text)
{
    static const QString special = QStringLiteral("&|<>^%\"");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff || special.contains(c))
            return false;
    }
    return true;
}

void require(const QString &text)
{
    if (!canHold(text))
        throw StartRefused(ErrNo::PathFileAccess,
                           QStringLiteral("\"%1\" cannot be written into a batch file: it holds a line break or "
                                          "another control character, one of & | < > ^ % \", or a letter outside "
                                          "Latin-1.")
                               .arg(text));
}

} // namespace BatchFiles
