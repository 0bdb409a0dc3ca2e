#include "filedata/FrmDependExists.h"

#include "filedata/Dependants.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/LinkLabel.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"
#include "platform/Desktop.h"
#include "platform/FileOperations.h"
#include "platform/KivError.h"
#include "platform/ProcessStarter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

LinkLabel *link(QWidget *parent, const char *name, const QString &text)
{
    auto *label = named(new LinkLabel(text, parent), name);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(0, 0, 192));
    label->setPalette(palette);
    return label;
}

const QString noFiles = QStringLiteral("There are no Files Selected...    ");
const QString multiple = QStringLiteral("Multiple Selctions");

QString fileError(int number)
{
    return QStringLiteral("File Error ") + Conv::numText(number);
}

} // namespace

FrmDependExists::FrmDependExists(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmDependExists"));
    setWindowTitle(QStringLiteral("Backup Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Label1 = named(new QLabel(QStringLiteral("These Files of the Duke Nukem Folder were Backed up before Dependant "
                                             "Files Replaced them, and have not been Restored."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Label8 = named(new QLabel(this), "Label8");
    Label8->setWordWrap(true);
    Label8->setTextInteractionFlags(Qt::TextSelectableByMouse);
    File1 = named(new QListWidget(this), "File1");
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    File1->setMinimumSize(Twips::toPixels(2265), Twips::toPixels(2235));
    Label3 = named(new QLabel(QStringLiteral("Please Select an Action to take:"), this), "Label3");
    Label2 = link(this, "Label2", QStringLiteral("Restore Selected File(s) to Duke3D Folder."));
    Label5 = link(this, "Label5", QStringLiteral("Remove Selected File(s) From Hardrive"));
    Label4 = link(this, "Label4", QStringLiteral("View the Selected File Properties"));
    Label6 = link(this, "Label6", QStringLiteral("View the Selected File in Notepad"));
    Command2 = named(new QPushButton(QStringLiteral("&Browse"), this), "Command2");
    Command1 = named(new QPushButton(QStringLiteral("&Close"), this), "Command1");

    auto *actions = new QVBoxLayout;
    actions->addWidget(Label3);
    for (LinkLabel *label : {Label2, Label5})
        actions->addWidget(label);
    for (LinkLabel *label : {Label4, Label6}) {
        label->setContentsMargins(Twips::toPixels(180), 0, 0, 0);
        actions->addWidget(label);
    }
    actions->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    actions->addLayout(buttons);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Label8, 1, 0, 1, 2);
    layout->addWidget(File1, 2, 0);
    layout->addLayout(actions, 2, 1);

    connect(Label2, &LinkLabel::clicked, this, &FrmDependExists::Label2_Click);
    connect(Label4, &LinkLabel::clicked, this, &FrmDependExists::Label4_Click);
    connect(Label5, &LinkLabel::clicked, this, &FrmDependExists::Label5_Click);
    connect(Label6, &LinkLabel::clicked, this, &FrmDependExists::Label6_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmDependExists::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void FrmDependExists::offer(ProgramContext &ctx)
{
    if (Dependants::backedUpFiles(ctx.buffer().lad()).isEmpty())
        return;
    FrmDependExists window(ctx);
    window.SubCheck();
    window.adjustSize();
    const QWidget &main = ctx.mainWindow().widget();
    if (main.isVisible())
        window.move(main.frameGeometry().center() - window.rect().center());
    ctx.showModal(window);
}

QString FrmDependExists::folder() const
{
    return Dependants::backupFolder(m_ctx.buffer().lad());
}

QString FrmDependExists::pathOf(const QString &name) const
{
    return Dependants::backupPath(m_ctx.buffer().lad(), name);
}

void FrmDependExists::SubCheck()
{
    Label8->setText(QStringLiteral("Backup Folder: ") + folder());
    File1->clear();
    File1->addItems(Dependants::backedUpFiles(m_ctx.buffer().lad()));
}

void FrmDependExists::activated()
{
    File1->setCurrentRow(-1);
}

QStringList FrmDependExists::selectedNames() const
{
    QStringList names;
    for (int i = 0; i < File1->count(); ++i)
        if (File1->item(i)->isSelected())
            names << File1->item(i)->text();
    return names;
}

bool FrmDependExists::noneSelected(const QStringList &names)
{
    if (!names.isEmpty())
        return false;
    m_ctx.msgBox(noFiles, Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
    return true;
}

// Restore: each selected file moves back into the game folder; the file
// layer asks before it replaces a file there.
void FrmDependExists::Label2_Click()
{
    const QStringList names = selectedNames();
    if (noneSelected(names))
        return;
    const QString game = m_ctx.options().gameFolder();
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const FileOpOutcome moved = m_ctx.files().move({{pathOf(*name), Dependants::gamePath(game, *name)}}, true);
        if (moved.result == FileOpOutcome::Failed)
            m_ctx.msgBox(QStringLiteral("Unable to Restore the Files ") + *name, Msg::OkOnly, Msg::Exclamation,
                         fileError(moved.errorNumber));
    }
    SubCheck();
}

void FrmDependExists::Label4_Click()
{
    const QStringList names = selectedNames();
    if (names.size() > 1) {
        m_ctx.msgBox(QStringLiteral("You can only View one Properties at a Time..."), Msg::OkOnly, Msg::Exclamation,
                     multiple);
        return;
    }
    if (noneSelected(names))
        return;
    m_ctx.desktop().showFileProperties(pathOf(names.constFirst()));
}

// Delete: to the desktop's trash, after the question.
void FrmDependExists::Label5_Click()
{
    const QStringList names = selectedNames();
    if (noneSelected(names))
        return;
    if (m_ctx.msgBox(QStringLiteral("Are you sure you want to Delete these Files"), Msg::YesNo, Msg::Question,
                     QStringLiteral("Delete Files")) != Msg::Yes)
        return;
    QStringList paths;
    for (const QString &name : names)
        if (PathHelpers::FileExists(pathOf(name)))
            paths << pathOf(name);
    const FileOpOutcome removed = paths.isEmpty() ? FileOpOutcome{} : m_ctx.files().remove(paths);
    if (removed.result == FileOpOutcome::Failed)
        m_ctx.msgBox(QStringLiteral("Unable to Remove the Files ") + names.join(QStringLiteral(", ")), Msg::OkOnly,
                     Msg::Exclamation, fileError(removed.errorNumber));
    SubCheck();
}

// The player's text viewer stands in for Notepad.
void FrmDependExists::Label6_Click()
{
    const QStringList names = selectedNames();
    if (names.size() > 1) {
        m_ctx.msgBox(QStringLiteral("You can only Select one File to View at a Time..."), Msg::OkOnly, Msg::Exclamation,
                     multiple);
        return;
    }
    if (noneSelected(names))
        return;
    const QString viewer = m_ctx.frmOptions().npdf->text();
    if (viewer.trimmed().isEmpty() || !PathHelpers::FileExists(viewer)) {
        m_ctx.msgBox(QStringLiteral("Cannot Find the Text viewer Specified in the program Options Page..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Fie not Found"));
        return;
    }
    try {
        m_ctx.processes().startProgram(viewer, {pathOf(names.constFirst())}, folder(), WindowStyle::NormalFocus);
    } catch (const KivError &) {
        m_ctx.msgBox(QStringLiteral("Unable to View File: ") + names.constFirst());
    }
}

// Browse: the backup folder in the desktop's file manager.
void FrmDependExists::Command2_Click()
{
    if (!m_ctx.desktop().openFile(folder()))
        m_ctx.msgBox(QStringLiteral("Unable to Open the Folder: ") + folder(), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Error"));
}
