#include "options/ToolbarOrders.h"

#include "frame/ProgramContext.h"

namespace ToolbarOrders {

void LoadToolbarOrder(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

} // namespace ToolbarOrders
