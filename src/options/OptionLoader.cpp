#include "options/OptionLoader.h"

#include "frame/ProgramContext.h"

namespace OptionLoader {

void loadoptionreg(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

void OptionSetup(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

} // namespace OptionLoader
