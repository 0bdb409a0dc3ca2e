#include "filedata/FileDataLeast.h"

#include "filedata/FrmBackup.h"
#include "filedata/FrmProperties.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "options/OptionControls.h"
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

void favoritesError(ProgramContext &ctx, const QString &text, const QString &title)
{
    ctx.msgBox(text, Msg::OkOnly, Msg::Exclamation, title);
}

// The property file of a map, a group file or a property file itself: the
// path without its last four characters and the property ending.
QString propertyFileOf(const QString &path)
{
    const QString kind = PathHelpers::FileKind(path);
    if (kind == QLatin1String(".MAP") || kind == QLatin1String(".KMP"))
        return path.chopped(4) + QStringLiteral(".kmp");
    if (kind == QLatin1String(".GRP") || kind == QLatin1String(".KGP"))
        return path.chopped(4) + QStringLiteral(".kgp");
    return QString();
}

// A dialog asking for an entry's name (and, for a new entry, its target).
void entryDialog(ProgramContext &ctx, const QString &objectName, const QString &folder, const QString &target)
{
    QDialog window(&ctx.frmMain());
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
        if (WriteFavEntry(ctx, name->text(), folder, file->text()))
            window.hide();
    });
    ctx.showModal(window);
}

} // namespace

void ReadFavEntry(ProgramContext &ctx, const QString &entryPath)
{
    FrmMain &main = ctx.frmMain();
    QString path = entryPath;
    if (PathHelpers::FileKind(path) != QLatin1String(".KFE"))
        path += QStringLiteral(".kfe");
    int step = 2;
    QString target;
    try {
        QString decided;
        bool found = false;
        const QString text = Conv::readText8(path);
        // A line break ends a line; it does not start another one.
        QStringList lines = text.split(QLatin1Char('\n'));
        if (text.isEmpty() || text.endsWith(QLatin1Char('\n')))
            lines.removeLast();
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().startsWith(QLatin1String("<<")))
                continue;
            decided = line.trimmed();
            found = true;
            break;
        }
        // A file that ends before a deciding line cannot be read.
        if (!found)
            throw KivError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
        step = 3;
        if (decided == QLatin1String("##01")) {
            target = ctx.programPath(QStringLiteral("Help/Updatedfav.htm"));
        } else if (decided == QLatin1String("##02")) {
            target = rules().join(ctx.frmOptions().pd->text(), QStringLiteral("Duke3d.grp"));
        } else {
            target = decided;
            step = 5;
            if (!PathHelpers::FileExists(target)) {
                favoritesError(ctx,
                               QStringLiteral("The File associated with this Entry No Longer Exists...") +
                                   QStringLiteral("\r\n\r\n") + target,
                               QStringLiteral("File Not Found"));
                main.InvalidEntry = true;
            }
            step = 6;
            if (target.right(4).toLower() == QLatin1String(".kfe")) {
                favoritesError(
                    ctx, QStringLiteral("This File related to this Favorites Entry is Another Favorites Entry..."),
                    QStringLiteral("Illegal Favorites Entry"));
                main.InvalidEntry = true;
                return;
            }
        }
    } catch (const KivError &error) {
        favoritesError(ctx, QStringLiteral("Could Not Load The Favorite Entries Data... It may be Corrupt."),
                       QStringLiteral("Favorites Error  (") + Conv::numText(error.number()) + QLatin1Char(':') +
                           Conv::numText(step) + QLatin1Char(')'));
        return;
    }
    main.umdi->setText(PathHelpers::GetFolder(target));
    main.umfi->setText(PathHelpers::GetFileName(target));
    main.umdf = target;
}

bool WriteFavEntry(ProgramContext &ctx, const QString &entryName, const QString &folder, const QString &target)
{
    QString name = entryName;
    if (PathHelpers::FileKind(name) != QLatin1String(".KFE"))
        name += QStringLiteral(".kfe");
    for (const QChar c : QStringLiteral("!?#$&%*|\\/<>"))
        if (name.contains(c))
            return false;
    const QString path = rules().join(folder, name);
    if (PathHelpers::FileExists(path)) {
        favoritesError(ctx, QStringLiteral("An Entry With that Name already Exists..."),
                       QStringLiteral("Favorites Error"));
        return false;
    }
    try {
        const qint64 size = FileSystem::fileSize(target);
        Conv::writeLines8(path, {QStringLiteral("<< Favorites Data File ") + ctx.buffer().programversion.trimmed() +
                                     QStringLiteral("... Do Not Edit"),
                                 target, Conv::numText(size)});
    } catch (const KivError &error) {
        favoritesError(ctx,
                       QStringLiteral("Could Not Update The Favorites Entry... Error  (") +
                           QString::number(error.number()) + QStringLiteral(":5)"),
                       QStringLiteral("Favorites Error"));
    }
    return true;
}

void HideFavExtensions(FileView &list)
{
    for (int i = 0; i < list.ItemCount(); ++i) {
        const QString name = list.itemDisplayName(i);
        if (name.endsWith(QLatin1String(".kfe")))
            list.setItemText(i, name.chopped(4));
    }
}

void loadpropsreg(ProgramContext &ctx)
{
    if (OptionControls::boxValue(ctx.frmOptions().emp) != 1)
        return;
    FrmMain &main = ctx.frmMain();
    FrmProperties &properties = ctx.frmProperties();
    const QString file = FileSystem::resolveCase(propertyFileOf(main.umdf));
    int choice = 0;
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        try {
            Conv::ItemReader items = Conv::ItemReader::fromFile(file);
            for (int i = 1; i < 4; ++i)
                items.next();
            const QString value = items.next().mid(15, 12).trimmed();
            bool number = false;
            const int read = value.toInt(&number);
            if (number && read >= 0 && read <= 18)
                choice = read;
        } catch (const KivError &) {
            // an unreadable file reads as the current settings
        }
    }
    const QString kind = PathHelpers::FileKind(main.umfi->text());
    const QString ending = kind == QLatin1String(".KMP")   ? QStringLiteral(".MAP")
                           : kind == QLatin1String(".KGP") ? QStringLiteral(".GRP")
                                                           : kind;
    const QString display = main.umfi->text().chopped(kind.size()) + ending;
    properties.setWindowTitle(QStringLiteral("Properties - ") + display);
    properties.tar->setText(rules().join(main.umdi->text(), display));
    properties.cmbdoptions->setCurrentIndex(choice);
}

int optionSetChoice(ProgramContext &ctx)
{
    return ctx.frmProperties().cmbdoptions->currentIndex();
}

void loadprops(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const QString file = propertyFileOf(main.umdf);
    if (file.isEmpty()) {
        PathHelpers::ShowFileProperties(ctx.desktop(), main.umdf);
        return;
    }
    main.PropertyFileName = file;
    loadpropsreg(ctx);
    ctx.showModal(ctx.frmProperties());
}

void RunFavConvert(ProgramContext &ctx)
{
    const QString converter = FileSystem::resolveCase(ctx.programPath(QStringLiteral("Convert.exe")));
    if (!PathHelpers::FileExists(converter)) {
        favoritesError(ctx, QStringLiteral("The Convert Program Does not Exist... you may have to Reinstall KIV"),
                       QStringLiteral("Missing File"));
        return;
    }
    try {
        ctx.processes().startProgram(converter, {}, ctx.buffer().lad(), WindowStyle::NormalFocus);
    } catch (const KivError &) {
        favoritesError(ctx, QStringLiteral("There was an Error Launching The Convert Program..."),
                       QStringLiteral("Error ") + Conv::numText(2));
        return;
    }
    ctx.frmMain().showMinimized();
}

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
    const QString game = ctx.frmOptions().pd->text();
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
    FrmMain &main = ctx.frmMain();
    entryDialog(ctx, QStringLiteral("FrmAddFav"), ctx.frmOptions().TxtFavFileToUse->text(), main.umdf);
}

void showNewEntry(ProgramContext &ctx)
{
    FrmMain &main = ctx.frmMain();
    const QString folder =
        main.FavTree1->hasSelectedNode() ? main.FavTree1->SelectedNodePath() : ctx.frmOptions().TxtFavFileToUse->text();
    entryDialog(ctx, QStringLiteral("FrmAnfe"), folder, QString());
    main.FavFile1->RefreshView();
}

} // namespace FileDataLeast
