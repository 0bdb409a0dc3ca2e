#pragma once

class ProgramContext;

// Puts the stored program options into the options page.
namespace OptionLoader {
void loadoptionreg(ProgramContext &ctx);
void OptionSetup(ProgramContext &ctx);
} // namespace OptionLoader
