#pragma once

class ProgramContext;

namespace filecoms {

// The menu command "&Restore Duke3D Data Files": the data-file backup set of
// the version and edition on the options page, restored into the game folder.
void RestoreDataFiles(ProgramContext &ctx);

} // namespace filecoms
