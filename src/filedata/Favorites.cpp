#include "filedata/Favorites.h"

#include "filedata/FavoriteEntry.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

#include <QLineEdit>

namespace Favorites {

namespace {

void show(ProgramContext &ctx, const MessageRequest &message)
{
    ctx.msgBox(message.text, message.buttons, message.icon, message.title, message.defaultButton);
}

} // namespace

void ReadFavEntry(ProgramContext &ctx, const QString &entryPath)
{
    const FavoriteEntry::ReadResult read =
        FavoriteEntry::read(entryPath, ctx.buffer().lad(), ctx.options().gameFolder());
    for (const MessageRequest &message : read.messages)
        show(ctx, message);
    if (read.InvalidEntry())
        ctx.selection().InvalidEntry = true;
    if (!read.changesSelection())
        return;
    ctx.selection().umdi->setText(read.folder);
    ctx.selection().umfi->setText(read.fileName);
    ctx.selection().umdf = read.target;
}

bool WriteFavEntry(ProgramContext &ctx, const QString &name, const QString &folder, const QString &target)
{
    const FavoriteEntry::WriteResult written = FavoriteEntry::write(name, folder, target, ctx.buffer().programversion);
    if (!written.message.text.isEmpty())
        show(ctx, written.message);
    return written.FavWriteFailed();
}

void HideFavExtensions(ProgramContext &ctx)
{
    FileView &list = *ctx.views().FavFile1;
    for (int i = 0; i < list.ItemCount(); ++i) {
        const QString name = list.itemDisplayName(i);
        const QString label = FavoriteEntry::shownLabel(name);
        if (label != name)
            list.setItemText(i, label);
    }
}

void RunFavConvert(ProgramContext &ctx)
{
    const QString converter = FileSystem::resolveCase(ctx.programPath(QStringLiteral("Convert.exe")));
    if (!PathHelpers::FileExists(converter)) {
        ctx.msgBox(QStringLiteral("The Convert Program Does not Exist... you may have to Reinstall KIV"), Msg::OkOnly,
                   Msg::Exclamation, QStringLiteral("Missing File"));
        return;
    }
    try {
        ctx.processes().startProgram(converter, {}, ctx.buffer().lad(), WindowStyle::NormalFocus);
    } catch (const StartRefused &refused) {
        ctx.msgBox(refused.description(), Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(2));
        return;
    } catch (const KivError &) {
        ctx.msgBox(QStringLiteral("There was an Error Launching The Convert Program..."), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(2));
        return;
    }
    ctx.mainWindow().widget().showMinimized();
}

} // namespace Favorites
