#pragma once

class ProgramContext;

// The stored toolbar order strings and the lists of the toolbar order tab.
namespace ToolbarOrders {

// Reads the four strings (or keeps those in memory once after a reset),
// checks their lengths and fills the four lists, offering a reset when the
// strings are corrupt.
void LoadToolbarOrder(ProgramContext &ctx);

} // namespace ToolbarOrders
