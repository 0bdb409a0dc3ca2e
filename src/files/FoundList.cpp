#include "files/FoundList.h"

#include <algorithm>
#include <utility>

bool FoundList::add(const QString &row)
{
    if (m_rows.size() >= capacity)
        return false;
    m_rows.append(row);
    return true;
}

void FoundList::sort()
{
    if (m_sorted == m_rows.size())
        return;
    QStringList sorted;
    sorted.reserve(m_rows.size());
    for (const qsizetype place : order(m_rows, m_sorted))
        sorted.append(m_rows.at(place));
    m_rows = std::move(sorted);
    m_sorted = m_rows.size();
}

std::vector<qsizetype> FoundList::order(const QStringList &texts, qsizetype sorted)
{
    // Each text is case-folded once, and the folded texts compared.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        keys.emplace_back(texts.at(i).toCaseFolded(), i);
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    const auto middle = keys.begin() + qBound(qsizetype(0), sorted, texts.size());
    std::stable_sort(middle, keys.end(), byKey);
    std::inplace_merge(keys.begin(), middle, keys.end(), byKey);
    std::vector<qsizetype> places;
    places.reserve(keys.size());
    for (const auto &key : keys)
        places.push_back(key.second);
    return places;
}

void FoundList::clear()
{
    m_rows.clear();
    m_sorted = 0;
}

bool FoundList::before(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
