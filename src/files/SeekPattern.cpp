#include "files/SeekPattern.h"

#include <algorithm>

namespace {

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?');
}

// Wildcard matching, backtracking to the last "*"; the pattern is folded
// already and each character of the name is folded as it is compared.
template <typename Pattern, typename Name, typename Fold>
bool wildMatch(const Pattern &pattern, qsizetype size, const Name &name, qsizetype length, Fold fold)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < length) {
        if (p < size && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < size && (pattern[p] == '?' || pattern[p] == fold(name[n]))) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < size && pattern[p] == '*')
        ++p;
    return p == size;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

} // namespace

SeekPattern::SeekPattern(const QString &text) : m_text(text), m_folded(text.toCaseFolded())
{
    for (const QChar c : text)
        m_ascii = m_ascii && c.unicode() < 0x80;
    if (m_ascii)
        m_foldedAscii = text.toLatin1().toLower();
    // The Search Assistant's letters search is "*letters*": a plain
    // case-blind search for the letters, without the backtracking.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('*')) && text.endsWith(QLatin1Char('*'))) {
        const QString inner = text.mid(1, text.size() - 2);
        if (!inner.isEmpty() && std::none_of(inner.begin(), inner.end(), isWildcard)) {
            m_contains = inner;
            m_plainContains = true;
        }
    }
}

bool SeekPattern::acceptable(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool SeekPattern::matchesAscii(const char *name, qsizetype length) const
{
    return m_text.isEmpty() || wildMatch(m_foldedAscii, m_foldedAscii.size(), name, length, lowerAscii);
}

bool SeekPattern::matches(QStringView name) const
{
    if (m_text.isEmpty())
        return true;
    if (m_plainContains)
        return name.contains(m_contains, Qt::CaseInsensitive);
    return wildMatch(m_folded, m_folded.size(), name, name.size(), [](QChar c) { return c.toCaseFolded(); });
}
