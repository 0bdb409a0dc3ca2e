#include "files/PropertyFilters.h"

#include "files/FoundList.h"
#include "files/SearchHost.h"
#include "frame/Conversions.h"
#include "platform/KivError.h"

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace PropertyFilters {

namespace {

constexpr int descriptionItems = 12;

// The reading of one property file, item by item; nullopt past its end or
// when it cannot be read (a file that is not there reads as nothing).
class Items {
public:
    explicit Items(const QString &path)
    {
        try {
            m_reader.emplace(Conv::ItemReader::fromFile(path));
        } catch (const KivError &) {
        }
    }
    bool readable() const { return m_reader.has_value(); }
    std::optional<QString> next()
    {
        if (!m_reader || m_reader->atEnd())
            return std::nullopt;
        return m_reader->next();
    }
    bool atEnd() const { return !m_reader || m_reader->atEnd(); }

private:
    std::optional<Conv::ItemReader> m_reader;
};

// The number the value characters begin with, to the nearest whole number.
int valueAt(const QString &item, int start, int length)
{
    return int(std::lround(Conv::leadingNumber(item.mid(start - 1, length))));
}

struct Key {
    QString prefix;
    int items;
    int start;
    int length;
};

Key keyOf(Property property)
{
    switch (property) {
    case Property::Rating:
        return {QStringLiteral("Rating"), 17, 10, 2};
    case Property::Size:
        return {QStringLiteral("Map Size"), 15, 12, 1};
    case Property::Difficulty:
        return {QStringLiteral("Difficultness"), 15, 17, 1};
    case Property::Design:
        return {QStringLiteral("Design"), 15, 10, 1};
    }
    return {};
}

// The limit check of the played-since and range filters: true when the
// filter is to end.
bool reachedLimit(const QList<Row> &rows, SearchHost &host)
{
    if (rows.size() < rowLimit)
        return false;
    host.message(limitMessage());
    return true;
}

bool playedSince(const QString &path, const QDate &since)
{
    Items items(path);
    std::optional<QString> third;
    for (int i = 0; i < 3; ++i)
        third = items.next();
    if (!third)
        return false; // fewer than three items: passed over
    const QString value = third->mid(13, 50).trimmed();
    if (value.compare(QLatin1String("Never"), Qt::CaseInsensitive) == 0)
        return false;
    const QDateTime loaded = Conv::parseDateTime(value);
    return loaded.isValid() && loaded.date() >= since;
}

enum class Found { Match, NoMatch, Corrupt };

Found inRange(const QString &path, const Range &range)
{
    const Key key = keyOf(range.property);
    Items items(path);
    for (int i = 0; i < key.items; ++i) {
        const std::optional<QString> item = items.next();
        if (!item)
            return Found::NoMatch; // the file ends first: passed over
        if (item->left(key.prefix.size()) == key.prefix) {
            const int value = valueAt(*item, key.start, key.length);
            return range.from <= value && value <= range.to ? Found::Match : Found::NoMatch;
        }
    }
    return Found::Corrupt;
}

// Whether an item holds the word: an empty word is in every item that is
// not empty.
bool holds(const QString &item, const QString &word)
{
    return word.isEmpty() ? !item.isEmpty() : item.contains(word, Qt::CaseInsensitive);
}

Found describedBy(const QString &path, const QStringList &words)
{
    Items items(path);
    if (!items.readable())
        return Found::Corrupt;
    bool started = false;
    for (int i = 0; i < descriptionItems && !started; ++i) {
        const std::optional<QString> item = items.next();
        if (!item)
            return Found::NoMatch; // the file ends first: passed over
        started = item->trimmed().toUpper() == QLatin1String("DESCRIPTION =");
    }
    if (!started)
        return Found::Corrupt;
    QList<bool> held(words.size(), false);
    while (const std::optional<QString> item = items.next()) {
        if (*item == QLatin1String("###End Description"))
            return Found::NoMatch;
        if (items.atEnd())
            return Found::Corrupt; // the block runs to the end of the file
        if (item->startsWith(QLatin1String("Custom Description:")))
            continue;
        for (qsizetype w = 0; w < words.size(); ++w)
            held[w] = held[w] || holds(*item, words.at(w));
        if (!held.contains(false))
            return Found::Match;
    }
    return Found::NoMatch; // nothing after "Description =": passed over
}

// Each file's finding, read on a few threads at once (the files do not
// depend on each other); the filter then takes them in the list's order, so
// rows, messages and the limit come as a reading one by one gives them.
template <typename Test> QList<Found> findAll(const QStringList &files, Test test)
{
    QList<Found> found(files.size(), Found::NoMatch);
    const qsizetype workers = qBound(qsizetype(1), qsizetype(std::thread::hardware_concurrency()), qsizetype(4));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++)
            found[i] = test(files.at(i));
    };
    std::vector<std::thread> threads;
    for (qsizetype t = 1; t < workers && t < files.size(); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return found;
}

} // namespace

QString resultPath(const QString &propertyFile)
{
    const bool map = propertyFile.right(4).compare(QLatin1String(".kmp"), Qt::CaseInsensitive) == 0;
    return propertyFile.left(propertyFile.size() - 4) + (map ? QStringLiteral(".map") : QStringLiteral(".grp"));
}

QList<Row> upperCased(const QStringList &files)
{
    QList<Row> rows;
    rows.reserve(files.size());
    for (const QString &path : files)
        rows.append({path.toUpper(), path});
    return rows;
}

QList<Row> inListOrder(const QList<Row> &rows)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const Row &row : rows)
        texts.append(row.text);
    QList<Row> ordered;
    ordered.reserve(rows.size());
    for (const qsizetype place : FoundList::order(texts))
        ordered.append(rows.at(place));
    return ordered;
}

QStringList splitWords(const QString &text, bool *tooMany)
{
    *tooMany = false;
    QStringList words{QString()};
    bool phrase = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            phrase = !phrase;
        } else if (c == QLatin1Char(' ') && !phrase) {
            words.append(QString());
        } else if (words.size() > 10) {
            *tooMany = true;
            return {};
        } else {
            words.last().append(c);
        }
    }
    // Blanks past the tenth word do not count.
    while (words.size() > 10)
        words.removeLast();
    return words;
}

QList<Row> mapsplayed(const QStringList &files, const QDate &since, SearchHost &host)
{
    QList<Row> rows;
    if (!since.isValid()) {
        host.message(invalidDateMessage());
        return rows;
    }
    const QList<Found> found = findAll(
        files, [&since](const QString &path) { return playedSince(path, since) ? Found::Match : Found::NoMatch; });
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (found.at(i) != Found::Match)
            continue;
        const QString result = resultPath(files.at(i));
        rows.append({result.toLower(), result});
        if (reachedLimit(rows, host))
            break;
    }
    return rows;
}

QList<Row> mapswith(const QStringList &files, const Range &range, SearchHost &host)
{
    QList<Row> rows;
    const QList<Found> findings = findAll(files, [&range](const QString &path) { return inRange(path, range); });
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Found found = findings.at(i);
        if (found == Found::Corrupt) {
            host.message(corruptMessage(files.at(i)));
            continue;
        }
        if (found == Found::Match) {
            const QString result = resultPath(files.at(i));
            rows.append({result, result});
        }
        if (reachedLimit(rows, host))
            break;
    }
    return rows;
}

QList<Row> mapscontaining(const QStringList &files, const QString &words, SearchHost &host)
{
    bool tooMany = false;
    const QStringList list = splitWords(words, &tooMany);
    if (tooMany) {
        host.message(tooManyWordsMessage());
        return {};
    }
    QList<Row> rows;
    const QList<Found> findings = findAll(files, [&list](const QString &path) { return describedBy(path, list); });
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Found found = findings.at(i);
        if (found == Found::Corrupt) {
            host.message(corruptMessage(files.at(i)));
        } else if (found == Found::Match) {
            const QString result = resultPath(files.at(i));
            rows.append({result.toLower(), result});
        }
    }
    return rows;
}

MessageRequest limitMessage()
{
    return messageRequest(QStringLiteral("You Have Reached The Limit of 2000 Matches..."),
                          QStringLiteral("Maximum Reached"), Msg::OkOnly, Msg::Exclamation);
}

MessageRequest corruptMessage(const QString &propertyFile)
{
    return messageRequest(QStringLiteral("Unable to perform search on This Map... The Properties File is Corrupt."),
                          propertyFile, Msg::OkOnly, Msg::Exclamation);
}

MessageRequest tooManyWordsMessage()
{
    return messageRequest(QStringLiteral("Maximum allowable Words is Ten"), QStringLiteral("Search String to Long"),
                          Msg::OkOnly, Msg::Exclamation);
}

MessageRequest invalidDateMessage()
{
    return messageRequest(QStringLiteral("The Search Date Entered is Invalid..."), QStringLiteral("Date Format Error"),
                          Msg::OkOnly, Msg::Exclamation);
}

} // namespace PropertyFilters
