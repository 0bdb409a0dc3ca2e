#pragma once

#include "platform/SystemInfo.h"

#include <QString>

class ProgramContext;

// Web pages, help pages and the Windows version name.
namespace WebPages {

// The web address of a keyword ("home", "Bug Report", "Port", ...), matched
// exactly, letter case included; empty when no page has that keyword.
QString webAddress(const QString &keyword);

// Opens the web page of the keyword in FrmMain::InternetSite.
void Internet(ProgramContext &ctx);
// Opens a page (BrowserPage: its full path) in the browser named on the
// options page. The page reaches the browser as one argument.
void OpenInBrowser(ProgramContext &ctx, const QString &BrowserPage);
// Opens the help contents page by its association.
void SubHelp(ProgramContext &ctx);
// The name of the Windows version in the record.
QString OSVersion(const VersionRecord &record);
// Reads the version record once at start-up.
void GetWindowsVersion(ProgramContext &ctx);

} // namespace WebPages
