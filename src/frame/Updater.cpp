#include "frame/Updater.h"

#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/SettingsKeys.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfo.h"

namespace Updater {

QString updaterPath(ProgramContext &ctx)
{
    return FileSystem::resolveCase(ctx.programPath(QStringLiteral("Update.exe")));
}

bool isDue(const QString &nextUpdateCheck, const QDate &today)
{
    const QDate next = Conv::parseDate(nextUpdateCheck);
    return next.isValid() && next >= today;
}

void CheckUpdate(ProgramContext &ctx)
{
    try {
        const QString next = ctx.readSetting(SettingsKeys::section, SettingsKeys::nextUpdateCheck.name,
                                             SettingsKeys::nextUpdateCheck.missing);
        if (!isDue(next, ctx.system().now().date()))
            return;
        const QString updater = updaterPath(ctx);
        if (!PathHelpers::FileExists(updater)) {
            ctx.msgBox(QStringLiteral("Cannot Find the Update.exe Program in the KIV Folder... \r\n"
                                      "Either Reinstall KIV or Disable the `Auto Update check` \r\n"
                                      "Setting in the KIV Program Options."),
                       Msg::OkOnly, Msg::Exclamation, updater);
            return;
        }
        ctx.processes().startProgram(updater, {QStringLiteral("-silent")}, QString(), WindowStyle::NormalFocus);
    } catch (const KivError &) {
        // The check is a courtesy at the end of the run: it fails quietly.
    }
}

} // namespace Updater
