#include "platform/PathRules.h"

const PathRules &PathRules::windows()
{
    static const PathRules rules(QLatin1Char('\\'), true);
    return rules;
}

const PathRules &PathRules::host()
{
    static const PathRules rules(QLatin1Char('/'), false);
    return rules;
}

bool PathRules::isRoot(const QString &path) const
{
    if (m_windows)
        return !path.isEmpty() && path.size() <= 3;
    return path == QStringLiteral("/");
}

QString PathRules::stripRoot(const QString &path) const
{
    if (m_windows)
        return path.size() == 3 ? path.left(2) : path;
    return path == QStringLiteral("/") ? QString() : path;
}

QString PathRules::join(const QString &folder, const QString &name) const
{
    if (folder.endsWith(m_separator))
        return folder + name;
    return folder + m_separator + name;
}

QString PathRules::fileName(const QString &path) const
{
    const qsizetype at = path.lastIndexOf(m_separator);
    return at < 0 ? path : path.mid(at + 1);
}

QString PathRules::folder(const QString &path) const
{
    const qsizetype at = path.lastIndexOf(m_separator);
    return at < 0 ? QString() : path.left(at);
}

bool PathRules::isAbsolute(const QString &path) const
{
    if (m_windows)
        return path.size() >= 2 && path.at(1) == QLatin1Char(':');
    return path.startsWith(m_separator);
}

bool PathRules::endsWithSeparator(const QString &path) const
{
    return path.endsWith(m_separator);
}
