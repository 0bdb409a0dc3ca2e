#pragma once

#include "platform/SystemInfo.h"

#include <QString>

class ProgramContext;

// Web pages, help pages and the Windows version name.
namespace WebPages {

// Opens the web page of the keyword in FrmMain::InternetSite.
void Internet(ProgramContext &ctx);
// Opens ctx's browser page (BrowserPage) in the browser named on the options page.
void OpenInBrowser(ProgramContext &ctx, const QString &BrowserPage);
// Opens the help contents page by its association.
void SubHelp(ProgramContext &ctx);
// The name of the Windows version in the record.
QString OSVersion(const VersionRecord &record);
// Reads the version record once at start-up.
void GetWindowsVersion(ProgramContext &ctx);

} // namespace WebPages
