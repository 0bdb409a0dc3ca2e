#pragma once

class ProgramContext;

// Puts the stored program options into the options page.
namespace OptionLoader {

// The faults of one run of the loader.
struct LoadFaults {
    int count = 0;
    int lastStep = 0; // the step of the last fault
};
// The fiftieth fault ends the loading through the fault dialog.
constexpr int faultLimit = 50;

void loadoptionreg(ProgramContext &ctx);
// The loader counting on from faults already met.
void loadoptionreg(ProgramContext &ctx, LoadFaults &faults);

// Prepares the page for showing: the stored options, the first tab and the
// toolbar order lists.
void OptionSetup(ProgramContext &ctx);

} // namespace OptionLoader
