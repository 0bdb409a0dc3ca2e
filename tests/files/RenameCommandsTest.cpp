// The rename command over the real main window: per kind of item, the dialogs
// it shows, what they are answered and the files afterwards.
#include "FileCommandsFixture.h"
#include "filedata/FavoriteEntry.h"
#include "files/FSearch.h"
#include "files/FrmRename.h"
#include "platform/FileSystem.h"

#include <QLineEdit>
#include <QListWidget>
#include <sys/stat.h>

namespace {

// One dialog of a run: the caption and name it shows, then what the player
// does. Each typed name but the last is refused at Ok with IVFN; an empty
// list presses Cancel, "<close>" the close box.
struct Dialog {
    const char *caption;
    const char *shown;
    QStringList typed;
};

struct Row {
    const char *label;
    bool favorites;       // the favorites view, else the explorer
    QStringList selected; // list items, relative to the view's folder; none: the tree's folder
    const char *tree;     // the tree's folder, relative (empty: the view's own folder)
    QList<Dialog> dialogs;
    const char *messageTitle; // a message after the dialogs, or null
    QStringList present, absent;
};

const QString close = QStringLiteral("<close>");

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.label;
}

class RenameKinds : public FileCommandsFixture, public ::testing::WithParamInterface<Row> {
protected:
    QString favorites() const { return p.programPath("Favorites"); }
    QString folder() const { return GetParam().favorites ? favorites() : maps; }
    QString at(const QString &relative) const
    {
        return relative.startsWith('/') ? relative : folder() + '/' + relative;
    }

    void prepare()
    {
        for (const char *entry : {"Level One", "Other"})
            FavoriteEntry::write(entry, favorites(), inMaps("E1L1.MAP"), p.ctx().buffer().programversion);
        QDir(favorites()).mkpath("Best");
        QDir(favorites()).mkpath("Other");
        start();
        QDir(maps).mkpath("sub");
        QStringList items;
        for (const QString &item : GetParam().selected)
            items << at(item);
        selectInView(GetParam().favorites, *GetParam().tree ? at(QString::fromUtf8(GetParam().tree)) : QString(), items,
                     4);
    }

    void expectDialog(const Dialog &d)
    {
        p.dialogs().expectModal("FrmRename", [d](QWidget &w) {
            auto &dialog = static_cast<FrmRename &>(w);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(d.caption));
            EXPECT_EQ(dialog.Text2->text(), QString::fromUtf8(d.shown));
            if (d.typed.isEmpty())
                dialog.Command2->click();
            for (qsizetype i = 0; i < d.typed.size(); ++i) {
                if (d.typed.at(i) == close) {
                    static_cast<QDialog &>(dialog).reject();
                    break;
                }
                dialog.Text2->setText(d.typed.at(i));
                if (i + 1 == d.typed.size() || d.typed.at(i + 1) != close)
                    dialog.Command1->click();
            }
        });
        for (qsizetype i = 0; i + 1 < d.typed.size(); ++i)
            if (d.typed.at(i + 1) != close)
                p.dialogs().expectBox(QStringLiteral("Names cannot contain the following Characters: ! ? # $ & % * | "
                                                     "\\ / < > "),
                                      "Name Error", Msg::OkOnly, Msg::Exclamation);
    }
};

TEST_P(RenameKinds, DialogsAndFiles)
{
    prepare();
    for (const Dialog &d : GetParam().dialogs)
        expectDialog(d);
    if (GetParam().messageTitle)
        p.dialogs().expectMessageContaining(QString(), QString::fromUtf8(GetParam().messageTitle));
    main().renamefile->trigger();
    p.dialogs().verify();
    for (const QString &path : GetParam().present)
        EXPECT_TRUE(FileSystem::present(at(path))) << path.toStdString();
    for (const QString &path : GetParam().absent)
        EXPECT_FALSE(FileSystem::present(at(path))) << path.toStdString();
    EXPECT_TRUE(p.ctx().buffer().tmp5.isEmpty());
}

// One row a run: label, view, list items (none: the tree's folder), the tree's
// folder, the dialogs, a message after them, what is there and not afterwards.
// clang-format off
const Row rows[] = {
    {"a file", false, {"readme.txt"}, "", {{"Rename File", "readme.txt", {"notes.txt"}}}, nullptr,
     {"notes.txt"}, {"readme.txt"}},
    {"files in list order, the second left as it is", false, {"E1L1.MAP", "DEMO1.DMO"}, "",
     {{"Rename File", "DEMO1.DMO", {"DEMO2.DMO"}}, {"Rename File", "E1L1.MAP", {"E1L1.MAP"}}}, nullptr,
     {"DEMO2.DMO", "E1L1.MAP"}, {"DEMO1.DMO"}},
    {"Cancel ends the whole run", false, {"E1L1.MAP", "DEMO1.DMO"}, "",
     {{"Rename File", "DEMO1.DMO", {}}}, nullptr, {"DEMO1.DMO", "E1L1.MAP"}, {}},
    {"the close box is Cancel", false, {"E1L1.MAP", "DEMO1.DMO"}, "",
     {{"Rename File", "DEMO1.DMO", {"DEMO2.DMO", close}}}, nullptr, {"DEMO1.DMO", "E1L1.MAP"}, {"DEMO2.DMO"}},
    {"refused names keep the dialog open", false, {"readme.txt"}, "",
     {{"Rename File", "readme.txt", {"read?me.txt", ".", "..", "read me.txt"}}}, nullptr, {"read me.txt"},
     {"readme.txt"}},
    {"blanks change nothing", false, {"readme.txt"}, "", {{"Rename File", "readme.txt", {"   "}}}, nullptr,
     {"readme.txt"}, {"   "}},
    {"a name already there is refused, not replaced", false, {"readme.txt"}, "",
     {{"Rename File", "readme.txt", {"notes.zip"}}}, "Rename Error", {"readme.txt", "notes.zip"}, {}},
    // The DOS game sees one file for two names that differ in letter case
    // only; the item's own name in other letters is no clash.
    {"a name there in other letters is refused", false, {"readme.txt"}, "",
     {{"Rename File", "readme.txt", {"NOTES.ZIP"}}}, "Rename Error", {"readme.txt", "notes.zip"}, {"NOTES.ZIP"}},
    {"a file's own name in other letters", false, {"readme.txt"}, "",
     {{"Rename File", "readme.txt", {"README.TXT"}}}, nullptr, {"README.TXT"}, {"readme.txt"}},
    {"a folder to a name there in other letters", false, {}, "sub",
     {{"Rename Folder", "sub", {"e1l1.map"}}}, "Rename Error", {"sub", "E1L1.MAP"}, {"e1l1.map"}},
    {"a folder's own name in other letters", false, {}, "sub", {{"Rename Folder", "sub", {"SUB"}}}, nullptr,
     {"SUB"}, {"sub"}},
    {"an entry to a name there in other letters", true, {"Level One.kfe"}, "",
     {{"Rename Entry", "Level One", {"OTHER"}}}, "Rename Error", {"Level One.kfe", "Other.kfe"}, {"OTHER.kfe"}},
    {"an entry's own name in other letters", true, {"Level One.kfe"}, "",
     {{"Rename Entry", "Level One", {"LEVEL ONE"}}}, nullptr, {"LEVEL ONE.kfe"}, {"Level One.kfe"}},
    {"a favorites folder to a name there in other letters", true, {}, "Best",
     {{"Rename Folder", "Best", {"OTHER"}}}, "Rename Error", {"Best", "Other"}, {"OTHER"}},
    {"a favorites folder's own name in other letters", true, {}, "Best", {{"Rename Folder", "Best", {"BEST"}}},
     nullptr, {"BEST"}, {"Best"}},
    {"a folder", false, {}, "sub", {{"Rename Folder", "sub", {"levels"}}}, nullptr, {"levels"}, {"sub"}},
    {"the root", false, {}, "/", {}, "Rename Error", {"/"}, {}},
    {"an entry keeps its ending", true, {"Level One.kfe"}, "", {{"Rename Entry", "Level One", {"Best Level"}}},
     nullptr, {"Best Level.kfe"}, {"Level One.kfe", "Best Level"}},
    {"a favorites folder", true, {}, "Best", {{"Rename Folder", "Best", {"Top"}}}, nullptr, {"Top"}, {"Best"}},
    {"a favorites folder never goes into one of the new name", true, {}, "Best",
     {{"Rename Folder", "Best", {"Other"}}}, "Rename Error", {"Best"}, {"Other/Best"}},
    {"the favorites folder itself", true, {}, "", {}, "Rename Error", {""}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rename, RenameKinds, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::to_string(info.index); });

class RenameCommand : public MainWindowFixture {};

TEST_F(RenameCommand, FiftyOneFilesAreRefusedAndFiftyAreAskedInListOrder)
{
    start();
    const QString many = inMaps("many");
    for (int i = 0; i < 51; ++i)
        touch(many + QStringLiteral("/f%1.map").arg(i, 2, 10, QLatin1Char('0')));
    main().FolderTree1->SelectNode(many);
    waitForItems(main().ListView1, 51);
    main().ListView1->selectAll();
    p.dialogs().expectBox("You can Only Rename a Maximum of 50 Files at a time", "Error", Msg::OkOnly,
                          Msg::Exclamation);
    main().sw5->click();
    p.dialogs().verify();

    const QModelIndex last = main().ListView1->model()->index(50, 0, main().ListView1->rootIndex());
    main().ListView1->selectionModel()->select(last, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ASSERT_EQ(main().ListView1->SelectedCount(), 50);
    QStringList shown;
    for (int i = 0; i < 50; ++i)
        p.dialogs().expectModal("FrmRename", [&shown](QWidget &w) {
            shown << static_cast<FrmRename &>(w).Text2->text();
            static_cast<FrmRename &>(w).Command1->click();
        });
    main().rcrm->trigger();
    ASSERT_EQ(shown.size(), 50);
    EXPECT_EQ(shown.first(), QStringLiteral("f00.map"));
    EXPECT_EQ(shown.last(), QStringLiteral("f49.map"));
}

TEST_F(RenameCommand, AMountedFileSystemIsRefusedLikeADrive)
{
    if (!FileSystem::isMountPoint("/dev/shm"))
        GTEST_SKIP() << "/dev/shm is no mount point here";
    start();
    ASSERT_TRUE(main().FolderTree1->SelectNode("/dev/shm"));
    p.dialogs().expectBox("You Cannot use KIV to Rename a Drive Label or System/Virtual Folder...", "Rename Error",
                          Msg::OkOnly, Msg::Exclamation);
    main().sw5->click();
    EXPECT_TRUE(QFileInfo("/dev/shm").isDir());
    EXPECT_FALSE(FileSystem::isMountPoint(maps));
}

// The operation's own writes to the name box are no edit; the player's are,
// even when typed back to the name shown.
TEST_F(RenameCommand, TheGuardWordTellsTheOperationsWritesFromThePlayers)
{
    start();
    click(main().ListView1, inMaps("readme.txt"));
    p.dialogs().expectModal("FrmRename", [this](QWidget &w) {
        auto &dialog = static_cast<FrmRename &>(w);
        EXPECT_TRUE(dialog.flags.NameNotChanged);
        EXPECT_FALSE(dialog.flags.RenameFail);
        EXPECT_TRUE(p.ctx().buffer().tmp5.isEmpty());
        EXPECT_EQ(dialog.IVFN, QStringLiteral("Names cannot contain the following Characters: ! ? # $ & % * | "
                                              "\\ / < > "));
        dialog.Text2->setText("x");
        dialog.Text2->setText("readme.txt");
        EXPECT_FALSE(dialog.flags.NameNotChanged);
        dialog.Command1->click();
    });
    main().sw5->click();
    EXPECT_TRUE(QFile::exists(inMaps("readme.txt")));
    EXPECT_EQ(p.ctx().frmRename().Text2->text(), QString()); // emptied at the end
}

TEST_F(RenameCommand, RenamingTheSelectedFileEmptiesTheLaunchLineThatNamedIt)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    ASSERT_EQ(main().umfi->text(), QStringLiteral("E1L1.MAP"));
    ASSERT_FALSE(main().ls->text().isEmpty());
    p.dialogs().expectModal("FrmRename", [](QWidget &w) {
        static_cast<FrmRename &>(w).Text2->setText("FIRST.MAP");
        static_cast<FrmRename &>(w).Command1->click();
    });
    main().sw5->click();
    EXPECT_TRUE(QFile::exists(inMaps("FIRST.MAP")));
    EXPECT_EQ(main().umfi->text(), QString());
    EXPECT_EQ(main().ls->text(), QString());
}

TEST_F(RenameCommand, TheDialogDisablesTheSearchResultsWhileItIsUpAndTheSearchShows)
{
    start();
    click(main().ListView1, inMaps("readme.txt"));
    FSearch &search = p.ctx().fSearch();
    search.show();
    search.List1->setEnabled(true);
    p.dialogs().expectModal("FrmRename", [&search](QWidget &w) {
        EXPECT_FALSE(search.List1->isEnabled());
        static_cast<FrmRename &>(w).Command2->click();
    });
    main().sw5->click();
    // Once the dialog is gone, the results can be clicked again.
    EXPECT_TRUE(search.List1->isEnabled());

    // Hidden, it is left alone.
    search.hide();
    search.List1->setEnabled(true);
    p.dialogs().expectModal("FrmRename", [](QWidget &w) { static_cast<FrmRename &>(w).Command2->click(); });
    main().sw5->click();
    EXPECT_TRUE(search.List1->isEnabled());
}

TEST_F(RenameCommand, CheckValidNameRefusesItsSixCharacters)
{
    FrmRename &dialog = p.ctx().frmRename();
    dialog.Text2->setText("a$b");
    p.dialogs().expectBox("That Name Contains Invalid Characters...", "Naming Error", Msg::OkOnly, Msg::Exclamation);
    EXPECT_FALSE(dialog.CheckValidName());
    EXPECT_FALSE(dialog.ValidName);
    dialog.Text2->setText("a!b?#&%|");
    EXPECT_TRUE(dialog.CheckValidName());
}

} // namespace
