#include "options/GameVersion.h"

#include "frame/Conversions.h"
#include "platform/CommandLine.h"
#include "platform/PathRules.h"

namespace GameVersion {

Edition editionFromSize(qint64 size)
{
    if (size < 0)
        return Edition::Unknown;
    if (size > 8000000 && size < 13000000)
        return Edition::Shareware;
    if (size > 3500000 && size < 50000000)
        return Edition::Full;
    return Edition::Unknown;
}

std::optional<QString> versionTextFromConfig(const QString &configText)
{
    static const QString prefix = QStringLiteral("SETUPVERSION = ");
    Conv::ItemReader reader(configText);
    for (int n = 0; n < 100; ++n) {
        // A short file ends the search as "not found".
        if (reader.atEnd())
            return std::nullopt;
        const QString item = reader.next();
        // Found and cut in the same text: upper-casing can change its length ("ß" is "SS").
        for (int offset = 0; offset <= 2; ++offset) {
            if (item.mid(offset, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
                return item.mid(offset + prefix.size() + 1, 3).trimmed();
        }
    }
    return std::nullopt;
}

int versionIndex(const QString &versionText)
{
    static const QStringList texts{QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("1.2"),
                                   QStringLiteral("1.3"), QStringLiteral("1.4"), QStringLiteral("1.5")};
    const qsizetype at = texts.indexOf(versionText);
    if (at < 0)
        return -1;
    return at == 5 ? 4 : int(at);
}

QStringList showVersionBatch(const QString &gameFolder, const QString &programName, bool dosForms)
{
    const QString folder = dosForms ? gameFolder : QLatin1Char('"') + gameFolder + QLatin1Char('"');
    return {QStringLiteral("cd ") + folder, programName + QStringLiteral(" /j"), QStringLiteral("Pause")};
}

QString programOfOpenCommand(const QString &command, CommandForm form)
{
    const QString first = CommandLine::split(command).program;
    if (PathRules::host().isAbsolute(first))
        return first;

    // Positions below are counted from 1, as the lookup defines them.
    const qsizetype length = command.size();
    qsizetype start = 1;
    for (qsizetype i = 1; i <= qMin<qsizetype>(8, length); ++i) {
        if (command.at(i - 1) == QLatin1Char('"')) {
            start = i + 1;
            break;
        }
    }
    qsizetype k = 0;
    for (qsizetype p = start; p <= length - 3; ++p) {
        if (command.mid(p - 1, 4).compare(QStringLiteral(".exe"), Qt::CaseInsensitive) == 0) {
            k = p;
            break;
        }
    }
    if (k == 0)
        return QString();
    if (form == CommandForm::Viewer)
        return command.mid(start - 1, k + 4);
    return command.mid(start - 1, k + 3 - start + 1);
}

} // namespace GameVersion
