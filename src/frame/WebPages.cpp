#include "frame/WebPages.h"

#include "BuildSettings.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/ProgramOptions.h"
#include "platform/Desktop.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QLineEdit>

namespace WebPages {

namespace {

struct WebPage {
    const char *keyword;
    const char *site;
    const char *page;
};

// The three sites' addresses are build settings.
constexpr WebPage webPages[] = {
    {"home", KIV_MAKER_SITE, ""},
    {"3drealmsdownload", KIV_PUBLISHER_SITE, "/duke3d/index.html"},
    {"Update", KIV_MAKER_SITE, "/redirs/kiv/download.htm"},
    {"help", KIV_MAKER_SITE, "/kiv/support.htm"},
    {"support", KIV_MAKER_SITE, "/kiv/support.htm"},
    {"screenshots", KIV_MAKER_SITE, "/kiv/download.htm"},
    {"download", KIV_MAKER_SITE, "/kiv/download.htm"},
    {"Bug Report", KIV_MAKER_SITE, "/kiv/bug.htm"},
    {"Port", KIV_PORT_SITE, "/buildport/duke3d/"},
};

} // namespace

QString webAddress(const QString &keyword)
{
    for (const WebPage &page : webPages)
        if (keyword == QLatin1String(page.keyword))
            return QLatin1String(page.site) + QLatin1String(page.page);
    return QString();
}

void Internet(ProgramContext &ctx)
{
    // A keyword without a page opens nothing.
    const QString address = webAddress(ctx.state().InternetSite);
    if (address.isEmpty() || ctx.desktop().openUrl(address))
        return;
    // A desktop without an opener of web pages says nothing of its own, so
    // the page goes to the options page's browser, and where there is none
    // the player is told where it is.
    const int step = 2;
    const QString browser = ctx.options().browser().trimmed();
    try {
        if (!browser.isEmpty() && PathHelpers::FileExists(browser)) {
            ctx.processes().startProgram(browser, {address}, QString(), WindowStyle::NormalFocus);
            return;
        }
    } catch (const KivError &) {
    }
    ctx.msgBox(QStringLiteral("Cannot Load Internet/Help Site") + QStringLiteral("\r\n") + address, Msg::OkOnly,
               Msg::Exclamation, QStringLiteral("error ") + Conv::numText(step));
}

void OpenInBrowser(ProgramContext &ctx, const QString &BrowserPage)
{
    const QString page = BrowserPage.trimmed();
    const QString browser = ctx.options().browser();
    // The browser is tested before the page.
    if (browser.trimmed().isEmpty() || !PathHelpers::FileExists(browser)) {
        ctx.msgBox(QStringLiteral("There is no Valid Browser specified in the Locations Section of the Program "
                                  "Options Page"),
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Program not Found"));
        return;
    }
    if (page.isEmpty() || !PathHelpers::FileExists(page)) {
        ctx.msgBox(QStringLiteral("The Help File Does not Exist...") + QStringLiteral("\r\n\n\r") + page, Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Missing"));
        return;
    }
    const int step = 30; // the start of the browser
    try {
        // The page goes to the browser as one argument, never through a
        // command line, so blanks and shell characters in its path are only
        // part of its name. The browser is a host program: its short form
        // of the page is the host path.
        const QString argument =
            PathRules::host().isAbsolute(page) ? PathHelpers::GetShortPath(DosView::host(), page) : page;
        ctx.processes().startProgram(browser, {argument}, QString(), WindowStyle::Maximized);
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("There was an Error Loading the Browser"), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(step) + QLatin1Char(':') + Conv::numText(error.number()));
    }
}

void SubHelp(ProgramContext &ctx)
{
    const QString contents = FileSystem::resolveCase(ctx.programPath(QStringLiteral("Help/Contents.htm")));
    if (!PathHelpers::FileExists(contents)) {
        ctx.msgBox(QStringLiteral("Cannot Find Help Files... ") + QStringLiteral("\r\n") + contents, Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("File Not Found"));
        return;
    }
    ctx.desktop().openFile(contents);
}

QString OSVersion(const VersionRecord &record)
{
    // A record that cannot be read has every field 0.
    const VersionRecord r = record.readable ? record : VersionRecord{false, 0, 0, 0};
    const bool nt = r.platformId == 2;
    switch (r.major) {
    case 3:
        return nt ? QStringLiteral("Windows NT 3.x") : QStringLiteral("Windows 3.x");
    case 4:
        if (nt)
            return QStringLiteral("Windows NT 4.0");
        return r.minor == 0 ? QStringLiteral("Windows 95") : QStringLiteral("Windows 98");
    case 5:
        return QStringLiteral("Windows 2000");
    default:
        return QStringLiteral("Unknown Windows Version");
    }
}

void GetWindowsVersion(ProgramContext &ctx)
{
    if (!ctx.system().versionRecord().readable)
        ctx.msgBox(QStringLiteral("Cannot Determine Windows Version..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Initilaise Error"));
}

} // namespace WebPages
