#include "filedata/PlayerModes.h"

#include "frame/Conversions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QStringList>

namespace {

struct Mode {
    QStringList keywords;
    int itemLimit;
    int firstPosition; // counted from 1
};

const Mode singlePlayerMode{{QStringLiteral("SINGLE PLAY")}, 500, 14};
const Mode dukeMatchMode{{QStringLiteral("DUKEMATCH"), QStringLiteral("DUKE MATCH")}, 500, 8};
const Mode cooperativeMode{{QStringLiteral("COOP"), QStringLiteral("CO-OP")}, 300, 3};

struct Answer {
    const char *letters;
    bool checked;
};

// Tested in this order at each position; the first match from the left decides.
const Answer answers[] = {{"NO", false}, {"NUP", false}, {"YEP", true},  {"YUP", true}, {"SURE", true},
                          {"YES", true}, {"YEA", true},  {"OF C", true}, {"NATU", true}};

std::optional<bool> answerIn(const QString &item, int firstPosition)
{
    const QString upper = item.toUpper();
    for (qsizetype p = firstPosition - 1; p < upper.size(); ++p)
        for (const Answer &answer : answers)
            if (upper.mid(p, qstrlen(answer.letters)) == QLatin1String(answer.letters))
                return answer.checked;
    return std::nullopt;
}

std::optional<bool> decide(const QString &text, const Mode &mode)
{
    Conv::ItemReader items(text);
    for (int i = 0; i < mode.itemLimit && !items.atEnd(); ++i) {
        const QString item = items.next();
        for (const QString &keyword : mode.keywords)
            if (item.toUpper().startsWith(keyword))
                return answerIn(item, mode.firstPosition);
    }
    return std::nullopt;
}

QString lessEnding(const QString &name)
{
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

} // namespace

PlayerModes PlayerModes::detect(const QString &text)
{
    return PlayerModes{decide(text, singlePlayerMode), decide(text, dukeMatchMode), decide(text, cooperativeMode)};
}

QString PlayerModes::undecidedMessage() const
{
    QString lines;
    if (!singlePlayer)
        lines += QStringLiteral("    Could Not Detemine Single Player Status\r\n");
    if (!dukeMatch)
        lines += QStringLiteral("    Could Not Detemine Duke Match Status\r\n");
    if (!cooperative)
        lines += QStringLiteral("    Could Not Detemine Co-operative Status\r\n");
    if (lines.isEmpty())
        return lines;
    return QStringLiteral("Unable to process the Text File Completely...   \r\n\r\n") + lines;
}

QString PlayerModes::textFile(const QString &selectedPath)
{
    return FileSystem::resolveCase(lessEnding(selectedPath) + QStringLiteral(".txt"));
}

QString PlayerModes::shownName(const QString &fileName)
{
    return lessEnding(fileName) + QStringLiteral(".txt");
}
