#include "files/FoundList.h"

#include <algorithm>
#include <utility>
#include <vector>

bool FoundList::add(const QString &row)
{
    if (m_rows.size() >= capacity)
        return false;
    m_rows.append(row);
    return true;
}

const QStringList &FoundList::rows() const
{
    if (m_sorted < m_rows.size()) {
        // Each row is case-folded once, and the folded texts compared.
        std::vector<std::pair<QString, qsizetype>> keys;
        keys.reserve(m_rows.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            keys.emplace_back(m_rows.at(i).toCaseFolded(), i);
        const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
        const auto middle = keys.begin() + m_sorted;
        std::stable_sort(middle, keys.end(), byKey);
        std::inplace_merge(keys.begin(), middle, keys.end(), byKey);
        QStringList sorted;
        sorted.reserve(m_rows.size());
        for (const auto &key : keys)
            sorted.append(m_rows.at(key.second));
        m_rows = std::move(sorted);
        m_sorted = m_rows.size();
    }
    return m_rows;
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
