#include "filedata/PropertyFile.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/SavedConfigKeys.h"
#include "gameoptions/SavedConfigs.h"
#include "platform/FileAttributes.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace PropertyFile {

namespace {

enum class Kind { Other, Map, Group };

Kind kindOf(const QString &name)
{
    const QString ending = name.right(4).toUpper();
    if (ending == QLatin1String(".MAP") || ending == QLatin1String(".KMP"))
        return Kind::Map;
    if (ending == QLatin1String(".GRP") || ending == QLatin1String(".KGP"))
        return Kind::Group;
    return Kind::Other;
}

QString lessEnding(const QString &name)
{
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

const QString endDescription = QStringLiteral("###End Description");
const QString endOfFile = QStringLiteral("<< END OF FILE >>");

// The error of a dependant list that runs past its 101 places.
constexpr int SubscriptOutOfRange = 9;

// A value of the fixed items: a decimal number (anything else is the
// failure the file's reading stops at), kept when it is a whole number in
// its range, else the default.
int numberIn(const QString &text, int low, int high, int fallback)
{
    const double value = Conv::toNumber(text);
    if (value != std::floor(value) || value < low || value > high)
        return fallback;
    return int(value);
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

MessageRequest warning(const QString &text, const QString &title)
{
    return messageRequest(text, title, Msg::OkOnly, Msg::Exclamation);
}

} // namespace

QString pathFor(const QString &selectedPath)
{
    switch (kindOf(selectedPath)) {
    case Kind::Map:
        return lessEnding(selectedPath) + QStringLiteral(".kmp");
    case Kind::Group:
        return lessEnding(selectedPath) + QStringLiteral(".kgp");
    case Kind::Other:
        break;
    }
    return QString();
}

QString displayName(const QString &fileName)
{
    switch (kindOf(fileName)) {
    case Kind::Map:
        return lessEnding(fileName) + QStringLiteral(".MAP");
    case Kind::Group:
        return lessEnding(fileName) + QStringLiteral(".GRP");
    case Kind::Other:
        break;
    }
    return QString();
}

QString PropertyFileName(const QString &folder, const QString &fileName, const QString &originalGroupFolder)
{
    const PathRules &rules = PathRules::host();
    const QString kind = fileName.right(3).toUpper();
    if (kind == QLatin1String("MAP") || kind == QLatin1String("KMP"))
        return lessEnding(rules.join(folder, fileName)) + QStringLiteral(".kmp");
    const QString from = originalGroupFolder.isEmpty() ? folder : originalGroupFolder;
    return lessEnding(rules.join(from, fileName)) + QStringLiteral(".kgp");
}

QString diskPath(const QString &path)
{
    const QString resolved = FileSystem::resolveCase(path);
    if (PathHelpers::FileExists(resolved))
        return resolved;
    const PathRules &rules = PathRules::host();
    const QString folder = rules.folder(resolved);
    const QString name = rules.fileName(resolved).toLower();
    return resolved.contains(rules.separator()) ? rules.join(folder.isEmpty() ? QStringLiteral("/") : folder, name)
                                                : name;
}

namespace {

bool entryBefore(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

QStringList sortedEntries(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), entryBefore);
    return entries;
}

qsizetype entryRow(const QStringList &sorted, const QString &entry)
{
    return std::upper_bound(sorted.begin(), sorted.end(), entry, entryBefore) - sorted.begin();
}

ReadResult parse(const QString &text, const QString &path)
{
    ReadResult result;
    PropertyRecord record;
    try {
        Conv::ItemReader items(text);
        auto value = [&items](int start, int length) { return items.next().mid(start - 1, length).trimmed(); };
        items.next(); // the header
        record.times = Conv::numText(numberIn(value(16, 5), 0, 9999, 0));
        record.lastLoaded = value(15, 24);
        record.dukeOptions = numberIn(value(16, 12), 0, 18, 0); // -1 reads as 0, like any other stray value
        record.singlePlayer = numberIn(value(17, 1), 0, 1, 0) == 1;
        record.dukeMatch = numberIn(value(14, 1), 0, 1, 0) == 1;
        record.cooperative = numberIn(value(15, 1), 0, 1, 0) == 1;
        record.rating = numberIn(value(10, 2), 1, 10, 1);
        record.design = numberIn(value(10, 1), 0, 6, 0);
        record.difficulty = numberIn(value(17, 1), 0, 6, 0);
        record.mapSize = numberIn(value(11, 2), 0, 5, 0);
        items.next(); // "Description = "

        QString description;
        for (int i = 0; i < 1000; ++i) {
            const QString item = items.next();
            if (item == endDescription)
                break;
            if (!item.isEmpty())
                description += item + QStringLiteral("\r\n");
        }
        record.description = trimBlanks(description);

        bool switchFound = false;
        for (int i = 0; i < 100 && !switchFound; ++i) {
            const QString item = items.next();
            if (item == endOfFile)
                break;
            const QString word = item.trimmed().toUpper();
            if (word == QLatin1String("DEPENDANTS = 1") || word == QLatin1String("DEPENDANTS = 0")) {
                record.dependants = word.endsWith(QLatin1Char('1'));
                switchFound = true;
            }
        }
        if (switchFound) {
            QStringList entries;
            bool ended = false;
            for (int i = 0; i < 101; ++i) {
                const QString item = items.next();
                if (item == endOfFile) {
                    ended = true;
                    break;
                }
                entries << item.mid(9, 230).trimmed();
            }
            if (!ended)
                throw KivError(SubscriptOutOfRange, QStringLiteral("More than 100 dependant entries"));
            record.entries = sortedEntries(entries);
        }
    } catch (const KivError &error) {
        result.status = ReadResult::Damaged;
        result.message = warning(
            QStringLiteral("Cannot Read the Properties Data for this File... Error (") + Conv::numText(error.number()) +
                QStringLiteral(")\r\nThe File may be Damaged. The Default Values are Shown in its Place."),
            path);
        return result;
    }
    result.status = ReadResult::Read;
    result.record = record;
    return result;
}

ReadResult read(const QString &path)
{
    const QString file = diskPath(path);
    if (path.isEmpty() || !PathHelpers::FileExists(file))
        return {};
    QString text;
    try {
        FileAttributes::setNormal(file);
        text = Conv::readDataText(file);
    } catch (const KivError &error) {
        ReadResult result;
        result.status = ReadResult::CannotOpen;
        result.message = warning(QStringLiteral("Cannot Open the Properties Data for this File... Error (") +
                                     Conv::numText(error.number()) + QLatin1Char(')'),
                                 path);
        return result;
    }
    return parse(text, path);
}

QStringList lines(const PropertyRecord &record, const QString &programversion)
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList out{QStringLiteral("!! KIV DATA FILE V") + programversion + QStringLiteral(" - DO NOT EDIT OR SAVE !!"),
                    QStringLiteral("Times Loaded = ") + record.times,
                    QStringLiteral("Last Loaded = ") + record.lastLoaded,
                    QStringLiteral("Duke Options = ") + QString::number(record.dukeOptions),
                    QStringLiteral("Single Player = ") + flag(record.singlePlayer),
                    QStringLiteral("Duke Match = ") + flag(record.dukeMatch),
                    QStringLiteral("Cooperative = ") + flag(record.cooperative),
                    QStringLiteral("Rating = ") + QString::number(record.rating),
                    QStringLiteral("Design = ") + QString::number(record.design),
                    QStringLiteral("Difficultness = ") + QString::number(record.difficulty),
                    QStringLiteral("Map Size = ") + QString::number(record.mapSize),
                    QStringLiteral("Description = ")};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    out << trimBlanks(record.description).split(lineBreak);
    out << endDescription << QStringLiteral("Dependants = ") + flag(record.dependants);
    const QStringList entries = sortedEntries(record.entries);
    for (qsizetype i = 0; i < entries.size(); ++i)
        out << QStringLiteral("File ") + QString::number(i) + QStringLiteral(" = ") + entries.at(i);
    out << endOfFile;
    return out;
}

SaveResult save(const QString &path, const PropertyRecord &record, const QString &programversion)
{
    SaveResult result;
    const QString file = diskPath(path);
    const bool existed = QFile::exists(file);
    const QFileDevice::Permissions before = existed ? QFile::permissions(file) : QFileDevice::Permissions();
    try {
        if (existed)
            FileAttributes::setNormal(file);
        Conv::writeDataLines(file, lines(record, programversion));
    } catch (const KivError &error) {
        if (existed) // the "user" flags only say what this user may do; the owner's are the file's own
            QFile::setPermissions(file,
                                  before & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
        result.ok = false;
        result.errorNumber = error.number();
        result.description = error.description();
    }
    return result;
}

MessageRequest saveFailedMessage(const QString &path)
{
    return messageRequest(QStringLiteral("KIV is unable to Save the Data to the Destination Path..."), path,
                          Msg::RetryCancel, Msg::Exclamation);
}

void countLoad(PropertyRecord &record, const QDateTime &now)
{
    try {
        const double count = Conv::toNumber(record.times);
        if (count == std::floor(count))
            record.times = QString::number(qint64(std::min(count + 1, 9999.0)));
    } catch (const KivError &) {
        // A count that is no number stays as it is.
    }
    // Readers split items at commas: the text keeps none, whatever the region's forms.
    record.lastLoaded = Conv::dateTimeText(now).remove(QLatin1Char(','));
}

QStringList optionSlotRows(SettingsStore &settings, const QString &application)
{
    QStringList rows{QStringLiteral("Use Current Settings")};
    for (int slot = 1; slot <= SavedConfigs::slotCount; ++slot) {
        const QString description =
            settings.read(application, SavedConfigKeys::section(slot), SavedConfigKeys::description.name,
                          SavedConfigKeys::description.missing);
        rows << (description.isEmpty() ? SavedConfigs::emptyRow() : description);
    }
    return rows;
}

} // namespace PropertyFile
