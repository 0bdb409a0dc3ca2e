#include "filedata/FrmAnfe.h"

#include "filedata/Favorites.h"
#include "files/NameTest.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "frame/Twips.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace {

QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

FrmAnfe::FrmAnfe(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmAnfe"));
    setWindowTitle(QStringLiteral("  Add New Favorites Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMouseTracking(true);

    EName = named(new QLineEdit(this), "EName");
    EName->setMaxLength(100);
    Command4 = named(new QPushButton(QStringLiteral("<-"), this), "Command4");
    Command4->setAccessibleName(QStringLiteral("Use the Source File's Name"));
    Target = named(new QLineEdit(this), "Target");
    Target->setReadOnly(true);
    Command3 = named(new QPushButton(this), "Command3");
    Command3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this));
    Command3->setAccessibleName(QStringLiteral("Browse for the Source File"));
    FolderView1 = named(new FolderView(this), "FolderView1");
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    title = named(new QLineEdit(this), "title");
    title->hide();
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");

    auto *grid = new QGridLayout(this);
    grid->addWidget(caption(this, QStringLiteral("Entry &Name"), EName), 0, 0, 1, 3);
    grid->addWidget(EName, 1, 0, 1, 2);
    grid->addWidget(Command4, 1, 2);
    grid->addWidget(caption(this, QStringLiteral("&Source  File"), Target), 2, 0, 1, 3);
    grid->addWidget(Target, 3, 0, 1, 2);
    grid->addWidget(Command3, 3, 2);
    grid->addWidget(caption(this, QStringLiteral("&Create in:"), FolderView1), 4, 0, 1, 3);
    grid->addWidget(FolderView1, 5, 0, 1, 3);
    grid->addWidget(Command1, 6, 1);
    grid->addWidget(Command2, 6, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(5, 1);
    grid->addWidget(StatusBar1, 7, 0, 1, 3);
    for (QPushButton *button : {Command4, Command3, Command2})
        button->setAutoDefault(false);
    Command1->setDefault(true);
    setFixedWidth(Twips::toPixels(4665));
    setMinimumHeight(Twips::toPixels(4000));
    setMaximumHeight(Twips::toPixels(8000));
    resize(Twips::toPixels(4665), Twips::toPixels(4530));

    connect(EName, &QLineEdit::textChanged, this, &FrmAnfe::EName_Change);
    connect(EName, &QLineEdit::returnPressed, this, &FrmAnfe::Command1_Click);
    connect(Target, &QLineEdit::textChanged, Target, &QLineEdit::setToolTip);
    connect(Command1, &QPushButton::clicked, this, &FrmAnfe::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &FrmAnfe::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmAnfe::Command4_Click);
}

void FrmAnfe::activated()
{
    const QString favorites = m_ctx.options().favoritesFolder();
    FolderView1->setRootFolder(favorites);
    Target->clear();
    EName->clear();
    // The folder chosen in the favorites tree, when there is one.
    const FolderView &favTree = *m_ctx.views().FavTree1;
    if (!FolderView1->SelectNode(favTree.selectedPathOr(favorites)))
        FolderView1->SelectNode(favorites);
    EName->setFocus();
}

void FrmAnfe::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

QString FrmAnfe::chosenFolder() const
{
    return FolderView1->selectedPathOr(m_ctx.options().favoritesFolder());
}

void FrmAnfe::EName_Change()
{
    m_ctx.buffer().tmp1.clear();
}

void FrmAnfe::Command3_Click()
{
    FileRequest request;
    request.title = QStringLiteral("Select Source File");
    request.startFolder = m_ctx.frmOptions().md->text();
    request.filter = QStringLiteral("All Files (*.*)|*.*");
    const QString chosen = m_ctx.dialogs().openFile(request);
    if (chosen.isEmpty())
        return;
    if (!PathHelpers::FileExists(chosen)) {
        m_ctx.msgBox(QStringLiteral("The Chosen File Does not Exist..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Not Found"));
        return;
    }
    Target->setText(chosen);
    title->setText(PathHelpers::GetFileName(chosen));
}

void FrmAnfe::Command4_Click()
{
    if (Target->text().trimmed().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You must Select the Source File First..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("No File Entered"));
        return;
    }
    EName->setText(title->text());
    Command1->setFocus();
}

void FrmAnfe::Command1_Click()
{
    const auto refuse = [this](const char *text, const char *caption) {
        m_ctx.msgBox(QLatin1String(text), Msg::OkOnly, Msg::Exclamation, QLatin1String(caption));
    };
    if (Target->text().right(4).toLower() == QLatin1String(".kfe"))
        return refuse("You Cannot Create a Favorites Entry using another Favorites Entry...",
                      "Illegal Favorites Entry");
    if (Target->text().trimmed().size() < 4)
        return refuse("  You must Enter The Full Source File Path...  ", "Incomplete");
    if (EName->text().trimmed().isEmpty())
        return refuse("You Must Enter a Entry Name...", "Imcomplete");
    if (IsInvalidName(EName->text()))
        return;
    if (Favorites::WriteFavEntry(m_ctx, EName->text(), chosenFolder(), Target->text()))
        return;
    m_ctx.views().FavFile1->RefreshView();
    accept();
}
