#include "filedata/FileDataLeast.h"

#include "filedata/Favorites.h"
#include "filedata/FrmBackup.h"
#include "filedata/FrmProperties.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FileDataLeast {

namespace {

const PathRules &rules()
{
    return PathRules::host();
}

// A dialog asking for an entry's name (and, for a new entry, its target).
void entryDialog(ProgramContext &ctx, const QString &objectName, const QString &folder, const QString &target)
{
    QDialog window(&ctx.mainWindow().widget());
    window.setObjectName(objectName);
    window.setWindowTitle(QStringLiteral("Add Favorites Entry"));
    auto *form = new QFormLayout(&window);
    auto *name = new QLineEdit(PathHelpers::GetFileName(target), &window);
    name->setObjectName(QStringLiteral("Text1"));
    name->setMaxLength(100);
    auto *file = new QLineEdit(target, &window);
    file->setObjectName(QStringLiteral("Text2"));
    file->setReadOnly(!target.isEmpty());
    auto *browse = new QPushButton(QStringLiteral("&Browse..."), &window);
    browse->setObjectName(QStringLiteral("Browse"));
    browse->setVisible(target.isEmpty());
    form->addRow(QStringLiteral("Entry &Name:"), name);
    form->addRow(QStringLiteral("&File:"), file);
    form->addRow(QString(), browse);
    form->addRow(QStringLiteral("Folder:"), new QLabel(folder, &window));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    form->addRow(buttons);
    QObject::connect(browse, &QPushButton::clicked, &window, [&ctx, file] {
        FileRequest request;
        request.title = QStringLiteral("Select the File for this Entry");
        request.filter = QStringLiteral("All Files (*.*)|*.*");
        const QString chosen = ctx.dialogs().openFile(request);
        if (!chosen.isEmpty())
            file->setText(chosen);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::hide);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, [&ctx, &window, name, file, folder] {
        if (!PathHelpers::FileExists(file->text()))
            return;
        if (!Favorites::WriteFavEntry(ctx, name->text(), folder, file->text()))
            window.hide();
    });
    ctx.showModal(window);
}

} // namespace

void RestoreDataFiles(ProgramContext &ctx)
{
    ctx.frmBackup().getname();
    const QString name = ctx.frmBackup().buname2;
    const QString set = FileSystem::resolveCase(ctx.programPath(QStringLiteral("Data/") + name));
    if (!QFileInfo(set).isDir()) {
        ctx.msgBox(QStringLiteral("There is no Backup of the Duke Nukem 3D Data Files for this Version... ") + name,
                   Msg::OkOnly, Msg::Exclamation, QStringLiteral("Restore Error"));
        return;
    }
    const QString game = ctx.options().gameFolder();
    for (const char *file : {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE3D.CFG", "COMMIT.DAT"}) {
        const QString from = FileSystem::resolveCase(rules().join(set, QLatin1String(file)));
        if (!QFileInfo(from).isFile())
            continue;
        // The file layer asks before each game file it would replace.
        const QString to = FileSystem::resolveCase(rules().join(game, QLatin1String(file)));
        const FileOpOutcome outcome = ctx.files().copy({{from, to}}, true);
        if (outcome.result == FileOpOutcome::Failed) {
            ctx.msgBox(outcome.message, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Restore Error"));
            return;
        }
    }
}

void showAddFavorite(ProgramContext &ctx)
{
    entryDialog(ctx, QStringLiteral("FrmAddFav"), ctx.options().favoritesFolder(), ctx.selection().umdf);
}

void showNewEntry(ProgramContext &ctx)
{
    const QString folder = ctx.views().FavTree1->hasSelectedNode() ? ctx.views().FavTree1->SelectedNodePath()
                                                                   : ctx.options().favoritesFolder();
    entryDialog(ctx, QStringLiteral("FrmAnfe"), folder, QString());
    ctx.views().FavFile1->RefreshView();
}

} // namespace FileDataLeast
