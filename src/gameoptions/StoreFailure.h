#pragma once

#include <functional>

class ProgramContext;

// Runs a handler's work that writes settings. A failure (the settings file
// cannot be written, say) is told to the player in a message box, once, and
// the result is false, so the handler stops with what is on screen unchanged.
bool storeOrTell(ProgramContext &ctx, const std::function<void()> &work);
