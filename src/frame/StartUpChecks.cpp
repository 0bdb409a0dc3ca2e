#include "frame/StartUpChecks.h"

#include "frame/ProgramContext.h"
#include "platform/FileOperations.h"
#include "platform/SettingsStore.h"

namespace StartUpChecks {

void recoverFileOperations(ProgramContext &ctx)
{
    const QStringList problems = ctx.files().recoverInterrupted();
    if (!problems.isEmpty())
        ctx.msgBox(problems.join(QStringLiteral("\r\n\r\n")), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Interrupted File Operation"));
}

void checkSettingsFile(ProgramContext &ctx)
{
    SettingsStore &store = ctx.settings();
    if (const QString note = store.rewriteNote(); !note.isEmpty())
        ctx.msgBox(note, Msg::OkOnly, Msg::Information, QStringLiteral("Settings File Rewritten"));
    const QString problem = store.problem();
    if (problem.isEmpty())
        return;
    store.workInMemory();
    ctx.msgBox(problem + QStringLiteral("\r\n\r\nThe file is kept as it is. KIV runs on its default settings this "
                                        "time and saves no change to them.\r\n\r\nRepair or remove the file, or "
                                        "name another settings file with KIV_SETTINGS, then start KIV again."),
               Msg::OkOnly, Msg::Exclamation, QStringLiteral("Settings File Kept"));
}

void run(ProgramContext &ctx)
{
    checkSettingsFile(ctx);
    recoverFileOperations(ctx);
}

} // namespace StartUpChecks
