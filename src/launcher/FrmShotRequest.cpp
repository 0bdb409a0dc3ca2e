#include "launcher/FrmShotRequest.h"

#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int fileRole = Qt::UserRole;

} // namespace

FrmShotRequest::FrmShotRequest(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmShotRequest"));
    setWindowTitle(QStringLiteral("ScreenShots Detected "));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);
    buildControls();
    wireControls();
    optmove->setChecked(true);
    optauto->setChecked(true);
}

void FrmShotRequest::buildControls()
{
    List1 = named(new QListWidget(this), "List1");
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setAccessibleName(QStringLiteral("New Screenshots"));
    List1->setMinimumSize(Twips::toPixels(2715), Twips::toPixels(1035));
    cmdview = named(new QPushButton(QStringLiteral("&View"), this), "cmdview");
    cmddelete = named(new QPushButton(QStringLiteral("&Remove"), this), "cmddelete");
    auto *rowButtons = new QVBoxLayout;
    rowButtons->addWidget(cmdview);
    rowButtons->addWidget(cmddelete);
    rowButtons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(List1, 1);
    top->addLayout(rowButtons);

    Frame1 = named(new QGroupBox(QStringLiteral("Action to Take: "), this), "Frame1");
    optleave = named(new QRadioButton(QStringLiteral("&Leave Files in Duke Nukem Directory."), Frame1), "optleave");
    optmove = named(new QRadioButton(QStringLiteral("&Move screenshot Files to:"), Frame1), "optmove");
    Command1 = named(new QPushButton(QStringLiteral("&Browse"), Frame1), "Command1");
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Destination Folder"));
    Frame2 = named(new QGroupBox(QStringLiteral("Renaming"), Frame1), "Frame2");
    optauto = named(new QRadioButton(QStringLiteral("&Auto Rename Existing Files"), Frame2), "optauto");
    Optmr = named(new QRadioButton(QStringLiteral("&Manually Rename Any Existing Files."), Frame2), "Optmr");
    optover = named(new QRadioButton(QStringLiteral("&Overwrite Any Existing Files."), Frame2), "optover");
    auto *renaming = new QVBoxLayout(Frame2);
    for (QRadioButton *option : {optauto, Optmr, optover})
        renaming->addWidget(option);
    auto *moveRow = new QHBoxLayout;
    moveRow->addWidget(optmove, 1);
    moveRow->addWidget(Command1);
    auto *action = new QVBoxLayout(Frame1);
    action->addWidget(optleave);
    action->addLayout(moveRow);
    action->addWidget(Text1);
    action->addWidget(Frame2);

    Command2 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command2");
    Command3 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command3");
    for (QPushButton *button : {cmdview, cmddelete, Command1, Command2, Command3})
        button->setAutoDefault(false);
    Command2->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command2);
    bottom->addWidget(Command3);
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addLayout(bottom);
    layout->addWidget(StatusBar1);
    const QSize hint = layout->sizeHint();
    setFixedSize(std::max(Twips::toPixels(3900), hint.width()), std::max(Twips::toPixels(4575), hint.height()));
}

void FrmShotRequest::wireControls()
{
    connect(List1, &QListWidget::itemClicked, this, &FrmShotRequest::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FrmShotRequest::cmdview_Click);
    connect(Text1, &QLineEdit::textChanged, this, &FrmShotRequest::Text1_Change);
    connect(optleave, &QRadioButton::toggled, this, &FrmShotRequest::optleave_Click);
    connect(optmove, &QRadioButton::toggled, this, &FrmShotRequest::optmove_Click);
    connect(cmdview, &QPushButton::clicked, this, &FrmShotRequest::cmdview_Click);
    connect(cmddelete, &QPushButton::clicked, this, &FrmShotRequest::cmddelete_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmShotRequest::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmShotRequest::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmShotRequest::Command3_Click);
    for (QWidget *area : {static_cast<QWidget *>(Frame1), List1->viewport()}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void FrmShotRequest::setShots(const QList<ScreenshotScan::Shot> &shots)
{
    List1->clear();
    for (const ScreenshotScan::Shot &shot : shots) {
        auto *row = new QListWidgetItem(shot.row, List1);
        row->setData(fileRole, shot.file);
    }
}

QString FrmShotRequest::fileOf(int row) const
{
    const QListWidgetItem *item = List1->item(row);
    return item ? item->data(fileRole).toString() : QString();
}

void FrmShotRequest::activated()
{
    m_showAgain = false;
    Command2->setEnabled(true);
    noRowCurrent();
    optmove->setChecked(true);
    optauto->setChecked(true);
}

void FrmShotRequest::noRowCurrent()
{
    List1->setCurrentRow(-1, QItemSelectionModel::Clear);
    cmddelete->setEnabled(false);
    cmdview->setEnabled(false);
}

void FrmShotRequest::mouseMoveEvent(QMouseEvent *event)
{
    if (List1->currentRow() < 0) {
        cmddelete->setEnabled(false);
        cmdview->setEnabled(false);
    }
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool FrmShotRequest::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == Frame1 || watched == List1->viewport()) &&
        List1->currentRow() < 0) {
        cmddelete->setEnabled(false);
        cmdview->setEnabled(false);
        m_ctx.mainWindow().SubMouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmShotRequest::List1_Click()
{
    const bool current = List1->currentRow() >= 0;
    cmddelete->setEnabled(current);
    cmdview->setEnabled(current);
}

// The whole destination shows in the tip. (A host root, "/", keeps its
// separator: the program's cut of a drive root to "D:" is a Windows form.)
void FrmShotRequest::Text1_Change()
{
    Text1->setToolTip(Text1->text());
}

void FrmShotRequest::optleave_Click(bool checked)
{
    if (checked)
        enableMoveOptions(false); // Browse stays usable
}

void FrmShotRequest::optmove_Click(bool checked)
{
    if (checked)
        enableMoveOptions(true);
}

void FrmShotRequest::enableMoveOptions(bool enabled)
{
    for (QRadioButton *option : {optauto, Optmr, optover})
        option->setEnabled(enabled);
    Text1->setEnabled(enabled);
}

void FrmShotRequest::cmdview_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    int step = 1;
    try {
        const QString viewer = m_ctx.frmOptions().pvdf->text();
        if (viewer.size() < 3 || !PathHelpers::FileExists(viewer)) {
            m_ctx.msgBox(QStringLiteral("The Screenshot Viewer location is not valid...  \r\n   Check the Entry in "
                                        "The Program Options Page"),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Viewer Not Found"));
            return;
        }
        step = 2;
        m_ctx.processes().startProgram(viewer, {sourceOf(row)}, QString(), WindowStyle::NormalFocus);
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral(" Unable to load the Screenshot... "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("View Error - ") + Conv::numText(error.number()) + QLatin1Char(':') +
                         Conv::numText(step));
    }
}

// Remove: the selected rows leave the list; on Yes their files go to the
// trash first. A file that cannot go loses its row all the same, and one
// message says so; after the sixth failure the click stops.
void FrmShotRequest::cmddelete_Click()
{
    const Msg::Answer answer = m_ctx.msgBox(QStringLiteral("Do you want to Delete the Actual File(s) as well?"),
                                            Msg::YesNoCancel, Msg::Exclamation, QStringLiteral("Delete Confirmation"));
    if (answer == Msg::Cancel)
        return;
    QList<int> rows;
    for (int row = 0; row < List1->count(); ++row)
        if (List1->item(row)->isSelected())
            rows << row;
    int failures = 0;
    if (answer == Msg::Yes) {
        for (int row : rows) {
            if (!m_ctx.files().remove({sourceOf(row)}).done() && ++failures > 5) {
                tellRemoveFailure();
                return;
            }
        }
    }
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        delete List1->takeItem(rows.at(i));
    if (failures > 0)
        tellRemoveFailure();
    noRowCurrent();
}

void FrmShotRequest::tellRemoveFailure()
{
    m_ctx.msgBox(QStringLiteral("An Error Occured Removing File(s)"), Msg::OkOnly, Msg::Exclamation,
                 QStringLiteral("Delete Error"));
    noRowCurrent();
}

// Browse: the dialog closes while the folder is picked, and shows again
// unless the game folder was chosen.
void FrmShotRequest::Command1_Click()
{
    m_showAgain = false;
    hide();
    QLineEdit *destination = m_ctx.selection().TxtDestDir;
    destination->setText(
        PathHelpers::BrowseForFolder(m_ctx.dialogs(), this, QStringLiteral("Select the Destination Folder...")));
    const QString chosen = destination->text();
    if (!chosen.isEmpty()) {
        if (isGameFolder(chosen)) {
            m_ctx.msgBox(QStringLiteral("The Files Are Aleady in The Duke Nukem Folder"), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Folder Error"));
            return;
        }
        Text1->setText(chosen);
    }
    m_showAgain = true;
}

void FrmShotRequest::Command3_Click()
{
    m_ctx.mainWindow().widget().repaint();
    m_showAgain = false;
    hide();
}
