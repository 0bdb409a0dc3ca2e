#pragma once

class ProgramContext;

// The property file of the selected map or group file put to use: read into
// the properties dialog, shown, and counted at each launch. The main window
// keeps its procedures of these names as forwards.
namespace MapProperties {

// Reads the selected file's property file into FrmProperties without showing
// it; nothing while map properties are off. A file that cannot be read is
// told, and the dialog then holds the defaults, marked as a failed read.
void loadpropsreg(ProgramContext &ctx);

// Names the property file the next save writes (PropertyFileName), reads it
// and shows the dialog modally, except while a launch is prepared; for any
// other kind of file the file's properties sheet.
void loadprops(ProgramContext &ctx);

// One load more and the present time, saved at once. After a failed read
// nothing is saved: the dialog then holds defaults, not this file's values.
void IncreaseLoad(ProgramContext &ctx);

} // namespace MapProperties
