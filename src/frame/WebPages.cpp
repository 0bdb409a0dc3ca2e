#include "frame/WebPages.h"

#include "frame/ProgramContext.h"

namespace WebPages {

void Internet(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

void OpenInBrowser(ProgramContext &ctx, const QString &BrowserPage)
{
    Q_UNUSED(ctx);
    Q_UNUSED(BrowserPage);
}

void SubHelp(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

QString OSVersion(const VersionRecord &record)
{
    Q_UNUSED(record);
    return QStringLiteral("Unknown Windows Version");
}

void GetWindowsVersion(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

} // namespace WebPages
