#include "files/SeekPattern.h"

#include <algorithm>

namespace {

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?');
}

// Wildcard matching over case-folded texts, backtracking to the last "*".
bool wildMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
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

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// The wildcard match over bytes, the pattern lower-cased already.
bool wildMatchAscii(const QByteArray &pattern, const char *name, qsizetype length)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    const qsizetype size = pattern.size();
    while (n < length) {
        if (p < size && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < size && (pattern[p] == '?' || pattern[p] == lowerAscii(name[n]))) {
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

} // namespace

bool SeekPattern::matchesAscii(const char *name, qsizetype length) const
{
    return m_text.isEmpty() || wildMatchAscii(m_foldedAscii, name, length);
}

bool SeekPattern::matches(QStringView name) const
{
    if (m_text.isEmpty())
        return true;
    if (m_plainContains)
        return name.contains(m_contains, Qt::CaseInsensitive);
    return wildMatch(m_folded, name);
}
