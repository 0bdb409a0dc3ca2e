#include "filedata/FrmAddFav.h"

#include "filedata/Favorites.h"
#include "frame/ControlNames.h"
#include "frame/MainWindow.h"
#include "frame/Twips.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

FrmAddFav::FrmAddFav(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmAddFav"));
    setWindowTitle(QStringLiteral("  Add File To Favorites"));
    setModal(true);
    setMouseTracking(true);

    Label1 = named(new QLabel(QStringLiteral("&Entry Name"), this), "Label1");
    TxtEntryname = named(new QLineEdit(this), "TxtEntryname");
    TxtEntryname->setMaxLength(100);
    Label1->setBuddy(TxtEntryname);
    Label2 = named(new QLabel(QStringLiteral("Create in:"), this), "Label2");
    FolderView1 = named(new FolderView(this), "FolderView1");
    Label2->setBuddy(FolderView1);
    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    for (QPushButton *button : {Command1, Command2})
        button->setAutoDefault(false);
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(TxtEntryname, 1, 0, 1, 3);
    grid->addWidget(Label2, 2, 0, 1, 3);
    grid->addWidget(FolderView1, 3, 0, 1, 3);
    grid->addWidget(Command1, 4, 1);
    grid->addWidget(Command2, 4, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
    grid->addWidget(StatusBar1, 5, 0, 1, 3);
    // As wide as designed; as high as the player likes, within bounds.
    setFixedWidth(Twips::toPixels(5445));
    setMinimumHeight(Twips::toPixels(3000));
    setMaximumHeight(Twips::toPixels(8000));
    resize(Twips::toPixels(5445), Twips::toPixels(3660));

    connect(TxtEntryname, &QLineEdit::returnPressed, this, &FrmAddFav::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAddFav::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAddFav::activated()
{
    const QString favorites = m_ctx.options().favoritesFolder();
    FolderView1->setRootFolder(favorites);
    FolderView1->SelectNode(favorites);
    const QString name = m_ctx.selection().umfi->text();
    TxtEntryname->setText(name);
    setWindowTitle(QStringLiteral("Add ") + name + QStringLiteral(" To Favorites"));
    TxtEntryname->selectAll();
    TxtEntryname->setFocus();
}

void FrmAddFav::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

void FrmAddFav::Command1_Click()
{
    if (TxtEntryname->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You Must Enter An Entry Name..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Favorites Error"));
        return;
    }
    // With no folder chosen, the entry goes into the favorites folder itself.
    const QString folder = FolderView1->selectedPathOr(m_ctx.options().favoritesFolder());
    if (Favorites::WriteFavEntry(m_ctx, TxtEntryname->text(), folder, m_ctx.selection().umdf))
        return; // refused: the player may change the name or the folder
    accept();
}
