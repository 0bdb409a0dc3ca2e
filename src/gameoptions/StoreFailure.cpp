#include "gameoptions/StoreFailure.h"

#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "platform/KivError.h"

bool storeOrTell(ProgramContext &ctx, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const ToldError &) {
        return false; // the settings store has said what went wrong
    } catch (const KivError &e) {
        ctx.msgBox(e.description(), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(e.number()));
        return false;
    }
}
