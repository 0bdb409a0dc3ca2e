#include "mainwindow/FirstActivation.h"

#include "frame/BlasterBatch.h"
#include "frame/Conversions.h"
#include "frame/Help.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramContext.h"
#include "frame/Updater.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfo.h"

#include <QLineEdit>

namespace FirstActivation {

void setBlaster(ProgramContext &ctx)
{
    FrmOptions &options = ctx.frmOptions();
    if (!OptionControls::ticked(options.ChkSetBlaster) || ctx.state().DoneSetBlaster)
        return;
    const QString line = options.TxtSetBlaster->text();
    try {
        // The batch file holds the one SET BLASTER line: a line break would
        // add commands of its own.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            throw KivError(ErrNo::InvalidCall, QStringLiteral("The SET BLASTER line holds a line break."));
        BlasterBatch::writeAndStart(ctx.processes(), ctx.buffer().lad(), line);
    } catch (const StartRefused &refused) {
        // What the player can mend (no DOS runner, a character the batch
        // file cannot hold) is named, as the switch build names it.
        ctx.msgBox(refused.description(), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(refused.number()));
    } catch (const KivError &error) {
        ctx.msgBox(QStringLiteral("Unable to Inilialise the Setblaster Command..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(error.number()));
    }
    // Once per run, whether or not it worked.
    ctx.state().DoneSetBlaster = true;
}

bool isOldFavoritesSetting(const QString &setting)
{
    return setting.toUpper().endsWith(QLatin1String(".KFL"));
}

void convertOldFavorites(ProgramContext &ctx)
{
    FrmOptions &options = ctx.frmOptions();
    if (isOldFavoritesSetting(options.favoritesFolder()))
        options.SubOldFavFormat(false);
}

QDate releaseDate()
{
    return QDate(2004, 11, 23);
}

bool updateReminderDue(const QDate &today)
{
    return releaseDate().daysTo(today) > 60;
}

QString updateReminderText()
{
    return QStringLiteral("This Version of KIV was released more than 60 days ago...\r\n"
                          "\r\n"
                          "            Do you want to Check for an update?");
}

void offerUpdate(ProgramContext &ctx)
{
    if (!ctx.state().FirstTimeCheckUD || !updateReminderDue(ctx.system().now().date()))
        return;
    // No updater comes with KIV: a question whose Yes could only say so is
    // not asked.
    if (!PathHelpers::FileExists(Updater::updaterPath(ctx))) {
        ctx.state().FirstTimeCheckUD = false;
        return;
    }
    if (ctx.msgBox(updateReminderText(), Msg::YesNo, Msg::Information, QStringLiteral("Check for Update")) == Msg::Yes)
        Help::SubUpdate(ctx);
    ctx.state().FirstTimeCheckUD = false;
}

QList<Task> deferredTasks(ProgramContext &ctx, const std::function<void()> &showTipsIfTicked)
{
    ProgramContext *c = &ctx;
    return {
        {QStringLiteral("old favorites setting"), [c] { convertOldFavorites(*c); }},
        {QStringLiteral("tips of the day"), showTipsIfTicked},
        {QStringLiteral("update reminder"), [c] { offerUpdate(*c); }},
    };
}

} // namespace FirstActivation
