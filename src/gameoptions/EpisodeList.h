#pragma once

class ProgramContext;
class FrmDukeOptions;

// The episode and level list of the game options page.
namespace EpisodeList {

// Rebuilds the list for the game edition and version of the program options;
// no row is chosen afterwards.
void fill(ProgramContext &ctx);
void fill(ProgramContext &ctx, FrmDukeOptions &page);

} // namespace EpisodeList
