#include "gameoptions/EpisodeList.h"

#include "frame/ProgramContext.h"

namespace EpisodeList {

void fill(ProgramContext &ctx)
{
    Q_UNUSED(ctx);
}

} // namespace EpisodeList
