#pragma once

#include "mainwindow/CommandTable.h"

#include <QString>

// The tooltips of the toolbar buttons. A button gets its tip when the mouse
// passes over it, so a change of the tips switch shows at the next pass.
namespace ToolbarTips {

// The tip a button carries until the mouse first passes over it; null for
// the buttons that have none.
QString firstTip(const QString &button);

// The tip a pass of the mouse gives a button: its own tip while the tips are
// on and none while they are off; the help button keeps "Show Help" either
// way, and the launch button names what it loads for a selected file ending
// in ".map", ".dmo", ".exe" or ".xxx" (letter case counting), either way too.
QString hoverTip(const CommandTable::Button &button, bool tipsOn, const QString &selectedFile);

} // namespace ToolbarTips
