#include "mainwindow/Dispatch.h"

namespace Dispatch {

Action byKind(const QString &kind)
{
    if (kind.isEmpty())
        return Action::Nothing;
    if (kind == QLatin1String(".MAP"))
        return Action::LoadMap;
    if (kind == QLatin1String(".TXT"))
        return Action::LoadText;
    for (const char *k : {".DMO", ".EXE", ".BAT", ".PCX", ".TGA", ".SAV", ".GRP"})
        if (kind == QLatin1String(k))
            return Action::LoadMap;
    if (kind == QLatin1String(".KMP") || kind == QLatin1String(".KGP"))
        return Action::LoadProps;
    return Action::Open;
}

} // namespace Dispatch
