#include "frame/StartUpChecks.h"

#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"

namespace StartUpChecks {

void recoverFileOperations(ProgramContext &ctx)
{
    const QStringList problems = ctx.files().recoverInterrupted();
    if (!problems.isEmpty())
        ctx.msgBox(problems.join(QStringLiteral("\r\n\r\n")), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Interrupted File Operation"));
}

void run(ProgramContext &ctx)
{
    recoverFileOperations(ctx);
}

} // namespace StartUpChecks
