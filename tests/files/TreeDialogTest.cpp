// The destination folder picker over the real main window's destination box.
#include "files/FrmTreeDialog.h"
#include "mainwindow/MainWindowFixture.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class TreeDialog : public MainWindowFixture {
protected:
    TreeDialog()
    {
        QDir().mkpath(favorites + "/Best/Deep");
        box = main().TxtDestDir;
    }

    // The dialog as the player leaves it: a folder selected (or none) and a button.
    void expectTree(const QString &select, const char *button, const QString &label = QString())
    {
        p.dialogs().expectModal("FrmTreeDialog", [=](QWidget &w) {
            auto &dialog = static_cast<FrmTreeDialog &>(w);
            if (!label.isNull()) {
                EXPECT_EQ(dialog.Label1->text(), label);
            }
            if (!select.isEmpty()) {
                ASSERT_TRUE(dialog.FolderView1->SelectNode(select));
            }
            if (qstrcmp(button, "close") == 0)
                dialog.close();
            else if (qstrcmp(button, "esc") == 0)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton *>(QLatin1String(button))->click();
        });
    }

    const QString favorites = p.programPath("Favorites");
    QLineEdit *box = nullptr;
};

TEST_F(TreeDialog, OkGivesTheSelectedFolderAndCancelAndEscGiveTheCancelWord)
{
    EXPECT_EQ(box->text(), QStringLiteral("DestDir"));
    expectTree(favorites, "CmdOk", "Select Destination Folder...");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", favorites), favorites);
    EXPECT_EQ(p.ctx().frmTreeDialog().FolderView1->RootFolder(), favorites);

    expectTree(favorites + "/Best/Deep", "CmdOk");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", favorites), favorites + "/Best/Deep");

    expectTree(QString(), "CmdCancel");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", favorites), QStringLiteral("Cancel"));
    expectTree(QString(), "esc");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", favorites), QStringLiteral("Cancel"));
}

TEST_F(TreeDialog, OkWithNoFolderChosenIsCancel)
{
    expectTree(QString(), "CmdOk", "Copy/Move File(s) to:");
    FrmTreeDialog::runModal(p.ctx(), box);
    EXPECT_EQ(box->text(), QStringLiteral("Cancel"));
}

// The label carries over from one use to the next; closing the window
// through its title bar leaves the box empty and the next use starts afresh.
TEST_F(TreeDialog, TheTitleBarsCloseLeavesNothingAndUnloadsTheDialog)
{
    expectTree(favorites + "/Best", "close", "Select Destination Folder...");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", favorites), QString());

    expectTree(QString(), "CmdCancel", "Copy/Move File(s) to:");
    FrmTreeDialog::runModal(p.ctx(), box);

    p.ctx().frmTreeDialog().Label1->setText("Select Destination Folder...");
    expectTree(QString(), "CmdCancel", "Select Destination Folder...");
    FrmTreeDialog::runModal(p.ctx(), box);
}

TEST_F(TreeDialog, TheBoxHoldsTheHostsRootAndEveryPathWhole)
{
    for (const char *path : {"/", "/ab", "/home/pat/maps", "Cancel"}) {
        box->setText(QString::fromUtf8(path));
        EXPECT_EQ(box->text(), QString::fromUtf8(path));
    }
    expectTree("/", "CmdOk");
    EXPECT_EQ(PickTreeFolder(p.ctx(), box, "Select Destination Folder...", "/"), QStringLiteral("/"));
}

} // namespace
