#pragma once

class ProgramContext;

// The stored toolbar order strings and the lists of the toolbar order tab.
namespace ToolbarOrders {
void LoadToolbarOrder(ProgramContext &ctx);
} // namespace ToolbarOrders
