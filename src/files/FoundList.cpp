#include "files/FoundList.h"

#include <algorithm>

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
        const auto middle = m_rows.begin() + m_sorted;
        std::stable_sort(middle, m_rows.end(), before);
        std::inplace_merge(m_rows.begin(), middle, m_rows.end(), before);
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
