#pragma once

class ProgramContext;

// The episode and level list of the game options page.
namespace EpisodeList {
void fill(ProgramContext &ctx);
}
