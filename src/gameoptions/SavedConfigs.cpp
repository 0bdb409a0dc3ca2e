#include "gameoptions/SavedConfigs.h"

namespace SavedConfigs {

QString emptyRow()
{
    return QStringLiteral(" ** Empty **");
}

bool readsEmpty(const QString &text, Qt::CaseSensitivity cs)
{
    return text.trimmed().compare(QLatin1String("** Empty **"), cs) == 0;
}

QString descriptionToStore(const QString &typed)
{
    const QString text = typed == QLatin1String(" ") ? QStringLiteral("No Description") : typed;
    // A description that reads as an empty slot would hide the set it names.
    if (text.isEmpty() || text == QLatin1String("Description:") || readsEmpty(text, Qt::CaseInsensitive))
        return QString();
    return text;
}

} // namespace SavedConfigs
