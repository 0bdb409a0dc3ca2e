#pragma once

#include <QString>

class ProgramContext;

// The help commands of the main window: help pages, web pages and the
// updater. The menu items and toolbar buttons of the command table call these.
namespace Help {

// A help page under the program folder ("Help/Trouble.htm"), found without
// regard to letter case.
QString helpPage(ProgramContext &ctx, const QString &relative);

// The help index page, after checking that it exists.
void showHelpIndex(ProgramContext &ctx);
// A help page in the browser of the program options.
void showHelpPage(ProgramContext &ctx, const QString &relative);
// A page opened by its association. A desktop without an opener of pages
// says nothing of its own, so the page then goes to the options page's
// browser, which says where it is missing.
void openByAssociation(ProgramContext &ctx, const QString &page);
// The licence terms page, by its association.
void showLicense(ProgramContext &ctx);
// A web page by its keyword (see WebPages::webAddress).
void showWebPage(ProgramContext &ctx, const QString &keyword);
// Starts the updater in the program folder plainly.
void SubUpdate(ProgramContext &ctx);

} // namespace Help
