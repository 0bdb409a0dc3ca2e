#pragma once

class ProgramContext;
class FrmMain;
class QMenu;

// The main window's Help menu: help pages, web pages and the About box.
namespace Help {
void buildHelpMenu(ProgramContext &ctx, FrmMain &main, QMenu &menu);
}
