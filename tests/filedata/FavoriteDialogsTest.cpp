// The two add-entry dialogs over the real main window: the explorer view's
// FrmAddFav and the favorites view's FrmAnfe.

#include "filedata/Favorites.h"
#include "filedata/FrmAddFav.h"
#include "filedata/FrmAnfe.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FileBytes.h"

#include <QLineEdit>

namespace {

class FavoriteDialogs : public MainWindowFixture {
protected:
    QString favorites(const QString &name = QString()) const
    {
        return name.isEmpty() ? p.programPath("Favorites") : QDir(p.programPath("Favorites")).filePath(name);
    }
    QByteArray entryFor(const QString &target)
    {
        return "<< Favorites Data File " + p.ctx().buffer().programversion.toLatin1() + "... Do Not Edit\r\n" +
               target.toLatin1() + "\r\n" + QByteArray::number(QFileInfo(target).size()).prepend(' ') + "\r\n";
    }
};

} // namespace

TEST_F(FavoriteDialogs, AddToFavoritesNamesTheEntryAfterTheFileAndRefusesAnEmptyName)
{
    start();
    QDir().mkpath(favorites("Maps I like"));
    click(main().ListView1, inMaps("E1L1.MAP"));
    p.dialogs().expectModal("FrmAddFav", [&](QWidget &w) {
        auto &dialog = static_cast<FrmAddFav &>(w);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add E1L1.MAP To Favorites"));
        EXPECT_EQ(dialog.TxtEntryname->text(), QStringLiteral("E1L1.MAP"));
        EXPECT_EQ(dialog.TxtEntryname->selectedText(), QStringLiteral("E1L1.MAP"));
        dialog.TxtEntryname->clear();
        p.dialogs().expectBox("You Must Enter An Entry Name...", "Favorites Error", Msg::OkOnly, Msg::Exclamation);
        dialog.Command1->click();
        // A refused character: no message, no file, the dialog stays.
        dialog.TxtEntryname->setText("Best?");
        dialog.Command1->click();
        EXPECT_TRUE(QDir(favorites()).entryList({"*.kfe"}).isEmpty());
        dialog.FolderView1->SelectNode(favorites("Maps I like"));
        dialog.TxtEntryname->setText("First level");
        QTest::keyClick(dialog.TxtEntryname, Qt::Key_Return);
    });
    main().mnuaddfav->trigger();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(favorites("Maps I like/First level.kfe")), entryFor(inMaps("E1L1.MAP")));

    // Cancel writes nothing; Ok at once names the entry after the file, in the favorites folder.
    p.dialogs().expectModal("FrmAddFav", [](QWidget &w) { static_cast<FrmAddFav &>(w).Command2->click(); });
    main().mnuaddfav->trigger();
    p.dialogs().expectModal("FrmAddFav", [](QWidget &w) { static_cast<FrmAddFav &>(w).Command1->click(); });
    main().mnuaddfav->trigger();
    EXPECT_EQ(QDir(favorites()).entryList({"*.kfe"}), QStringList{"E1L1.MAP.kfe"});
}

TEST_F(FavoriteDialogs, ANewEntryTakesAPickedFileAndItsNameInTheFolderOfTheFavoritesTree)
{
    QDir().mkpath(favorites("Demos"));
    start();
    main().switchViewMode(); // the favorites view
    main().FavTree1->SelectNode(favorites("Demos"));
    p.dialogs().expectModal("FrmAnfe", [&](QWidget &w) {
        auto &dialog = static_cast<FrmAnfe &>(w);
        EXPECT_EQ(dialog.FolderView1->SelectedNodePath(), favorites("Demos"));
        EXPECT_TRUE(dialog.Target->text().isEmpty() && dialog.EName->text().isEmpty());
        p.dialogs().expectBox("You must Select the Source File First...", "No File Entered", Msg::OkOnly,
                              Msg::Exclamation);
        dialog.Command4->click();
        p.dialogs().expectOpenFile("Select Source File", inMaps("gone.dmo"));
        p.dialogs().expectBox("The Chosen File Does not Exist...", "File Not Found", Msg::OkOnly, Msg::Exclamation);
        dialog.Command3->click();
        EXPECT_TRUE(dialog.Target->text().isEmpty());
        p.dialogs().expectOpenFile("Select Source File", inMaps("Old.kfe"));
        touch(inMaps("Old.kfe"), "an entry");
        dialog.Command3->click();
        dialog.Command4->click();
        p.dialogs().expectBox("You Cannot Create a Favorites Entry using another Favorites Entry...",
                              "Illegal Favorites Entry", Msg::OkOnly, Msg::Exclamation);
        dialog.Command1->click();

        p.dialogs().expectOpenFile("Select Source File", inMaps("DEMO1.DMO"),
                                   [&](const FileRequest &r) { EXPECT_EQ(r.startFolder, maps); });
        dialog.Command3->click();
        EXPECT_EQ(dialog.Target->toolTip(), inMaps("DEMO1.DMO"));
        dialog.EName->setText("   ");
        p.dialogs().expectBox("You Must Enter a Entry Name...", "Imcomplete", Msg::OkOnly, Msg::Exclamation);
        dialog.Command1->click();
        dialog.EName->setText("A & B");
        dialog.Command1->click(); // refused without a word
        dialog.Command4->click();
        EXPECT_EQ(dialog.EName->text(), QStringLiteral("DEMO1.DMO"));
        dialog.Command1->click();
    });
    main().mnuaddfav->trigger();
    p.dialogs().verify();
    EXPECT_EQ(fileBytes(favorites("Demos/DEMO1.DMO.kfe")), entryFor(inMaps("DEMO1.DMO")));
    EXPECT_TRUE(QDir(favorites()).entryList({"*.kfe"}).isEmpty());
}

// An entry added for a file of any letters makes that file the selection
// again; a path no entry can keep is refused with its characters named.
TEST_F(FavoriteDialogs, AnEntryForAFileOfAnyLettersLeadsBackToIt)
{
    const QString omega = p.scratch(QStringLiteral("\u042e\u043b\u044f/\u03a9mega.MAP"));
    const QString pats = p.scratch(QStringLiteral("\u042e\u043b\u044f/Pat\u2019s Map.map"));
    const QString twoLines = p.scratch(QStringLiteral("\u042e\u043b\u044f/two\nlines.map"));
    for (const QString &file : {omega, pats, twoLines})
        touch(file, "a map");
    start();
    main().switchViewMode(); // the favorites view
    for (const QString &target : {omega, pats}) {
        SCOPED_TRACE(target.toStdString());
        p.dialogs().expectModal("FrmAnfe", [&](QWidget &w) {
            auto &dialog = static_cast<FrmAnfe &>(w);
            p.dialogs().expectOpenFile("Select Source File", target);
            dialog.Command3->click();
            dialog.Command4->click();
            dialog.Command1->click();
        });
        main().mnuaddfav->trigger();
        p.dialogs().verify();
        Favorites::ReadFavEntry(p.ctx(), favorites(QFileInfo(target).fileName() + QStringLiteral(".kfe")));
        p.dialogs().verify();
        EXPECT_EQ(main().umdf, target);
        EXPECT_EQ(main().umfi->text(), QFileInfo(target).fileName());
    }

    p.dialogs().expectModal("FrmAnfe", [&](QWidget &w) {
        auto &dialog = static_cast<FrmAnfe &>(w);
        p.dialogs().expectOpenFile("Select Source File", twoLines);
        dialog.Command3->click();
        dialog.EName->setText("Two lines");
        p.dialogs().expectBox("The Path of this File holds Characters a Favorites Entry cannot keep: U+000A\r\n"
                              "Rename the File or its Folder and try again.",
                              "Favorites Error", Msg::OkOnly, Msg::Exclamation);
        dialog.Command1->click();
        dialog.Command2->click();
    });
    main().mnuaddfav->trigger();
    p.dialogs().verify();
    EXPECT_EQ(QDir(favorites()).entryList({"*.kfe"}).size(), 2);
}
