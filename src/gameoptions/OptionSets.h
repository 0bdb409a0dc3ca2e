#pragma once

#include <QStringList>

class ProgramContext;

// The saved option sets as the game options page uses them: the slot rows of
// the lists that offer them, the save and load of a slot, and the option set
// chosen in a map's properties.
namespace OptionSets {

// The eighteen rows of a saved-set list: each slot's "Description", or
// " ** Empty **" for a slot without one.
QStringList rows(ProgramContext &ctx);

// Writes the page's current options and the description into the slot's
// section (the main window's SaveConfig names it), all 26 keys.
void writeSlot(ProgramContext &ctx, int slot, const QString &description);

// Resets the page to its defaults and puts the slot's options onto it. A
// stored value that cannot go onto the page leaves that option at its
// default; the result is the number of such values.
int loadSlot(ProgramContext &ctx, int slot);

// The option set a map's properties choose (0 "Use Current Settings", 1 to
// 18 the saved slots), put onto the game options page; nothing is stored.
// A slot value that cannot be applied asks once whether to go on: No marks
// the launch as failed (FrmMain::DukeFail); the fiftieth failure ends quietly.
void mapdoptions(ProgramContext &ctx, int n);

} // namespace OptionSets
