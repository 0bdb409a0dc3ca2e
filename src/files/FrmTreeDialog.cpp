#include "files/FrmTreeDialog.h"

#include "files/DestinationBox.h"
#include "frame/ControlNames.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/FolderView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmTreeDialog::FrmTreeDialog(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmTreeDialog"));
    setWindowTitle(QStringLiteral("Browse for Folder"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Label1 = named(new QLabel(QStringLiteral("Copy/Move File(s) to:"), this), "Label1");
    FolderView1 = named(new FolderView(this), "FolderView1");
    FolderView1->setMinimumSize(Twips::toPixels(3855), Twips::toPixels(3015));
    FolderView1->setAccessibleName(QStringLiteral("Folders"));
    Label1->setBuddy(FolderView1);
    CmdOk = named(new QPushButton(QStringLiteral("&Ok"), this), "CmdOk");
    CmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "CmdCancel");
    // No default button: Enter belongs to the tree.
    for (QPushButton *button : {CmdOk, CmdCancel})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(FolderView1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);

    connect(CmdOk, &QPushButton::clicked, this, &FrmTreeDialog::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmTreeDialog::CmdCancel_Click);
}

void FrmTreeDialog::runModal(ProgramContext &ctx, QLineEdit *destinationBox)
{
    FrmTreeDialog &dialog = ctx.frmTreeDialog();
    dialog.destinationBox = destinationBox;
    dialog.m_closed = false;
    ChromeSupport::centreOnOwner(ctx, dialog);
    ctx.showModal(dialog);
    if (dialog.m_closed)
        ctx.unloadTreeDialog();
}

void FrmTreeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FolderView1->setFocus();
}

void FrmTreeDialog::CmdOk_Click()
{
    // Ok with no folder chosen is Cancel.
    destinationBox->setText(FolderView1->hasSelectedNode() ? FolderView1->SelectedNodePath()
                                                           : DestinationBox::cancelWord());
    hide();
}

void FrmTreeDialog::CmdCancel_Click()
{
    destinationBox->setText(DestinationBox::cancelWord());
    hide();
}

void FrmTreeDialog::reject()
{
    CmdCancel_Click();
}

void FrmTreeDialog::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    event->accept();
}

QString PickTreeFolder(ProgramContext &ctx, QLineEdit *destinationBox, const QString &title, const QString &root)
{
    destinationBox->clear();
    FrmTreeDialog &dialog = ctx.frmTreeDialog();
    dialog.FolderView1->setRootFolder(root);
    dialog.Label1->setText(title);
    FrmTreeDialog::runModal(ctx, destinationBox);
    return destinationBox->text();
}
