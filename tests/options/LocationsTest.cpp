#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileAssociations.h"
#include "support/FakeGameFolder.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString FilterA = QStringLiteral("Programs (*.exe)|*.exe|All Files (*.*)|*.*");
const QString FilterB = QStringLiteral("Programs (*.Exe)|*.exe|All Files (*.*)|*.*");
const QString WarningTitle = QStringLiteral("Changing Duke Program Location");
const QString BrowseWarning =
    QStringLiteral("It is HIGHLY Recommended Not to Change the Duke3D Path once it has been Entered...\r\n"
                   "If you changing to a Duke Nukem Program in another Folder, you Should Rename the Current\r\n"
                   "Duke Folder to Another Name and Rename the New Duke3D Folder to The Current Folder.\r\n\r\n"
                   "If You Change the Current Location to Another Folder, Any Folder Paths that are \r\n"
                   "Contained in any Saved Duke Options Settings such as Game.con Files Will Still \r\n"
                   "Point to the old Location and you will have to Manually Reset Them.");
const QString DefaultWarning =
    QStringLiteral("It is Recommended Not to Change the Duke3D Path once it has been Entered...\r\n"
                   "If you Entering an Different Duke Nukem Program, you Should Rename the Current\r\n"
                   "Duke Folder to Another Name and Rename the New Duke3D Folder to The Current Folder.\r\n\r\n"
                   "If You Change the Current Location to Another Folder, Any Folder Paths that are \r\n"
                   "Contained in any Saved Duke Options Settings such as Game.con Files Will Still \r\n"
                   "Point to the old Location and you will have to Manually Reset Them.");
const QString ViewerQuestion = QStringLiteral("Cannot find a Capable Program. Do you wish to Download a Free Viewer?");
const QString NewLocationTitle = QStringLiteral("New Duke Nukem Location");
const QString BackupTitle = QStringLiteral("Backup Data");
const QString BuildNotice =
    QStringLiteral("Note: This Feature Should be Left Blank if you are Using the Build Editor...");

// An environment variable set for one test.
class EnvOverride {
public:
    EnvOverride(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvOverride()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

class Locations : public ::testing::Test {
protected:
    Locations() : game(p.scratch(QStringLiteral("Duke3D")))
    {
        p.startFolders();
        game.withProgram(QStringLiteral("DUKE3D.EXE"))
            .withConfig({QStringLiteral("SetupVersion = \"1.3D\"")})
            .withGroupFile(30000000);
    }
    ~Locations() override { QDir::setCurrent(QDir::tempPath()); }

    FrmOptions &page() { return p.ctx().frmOptions(); }
    FrmMain &main() { return p.ctx().frmMain(); }
    QLineEdit *box(const char *name) { return page().findChild<QLineEdit *>(QLatin1String(name)); }
    // A program file the tests can point at.
    QString makeProgram(const QString &relative)
    {
        FakeGameFolder folder(QFileInfo(p.scratch(relative)).absolutePath());
        folder.withProgram(QFileInfo(relative).fileName());
        return p.scratch(relative);
    }
    void hover(QWidget *widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    void focus(QWidget *widget, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason)
    {
        QFocusEvent event(type, reason);
        QCoreApplication::sendEvent(widget, &event);
    }

    TestProgram p;
    FakeGameFolder game;
};

// --- Box rules ---

struct RuleCase {
    const char *box;
    const char *input;
    const char *expected;
};

class LocationBoxRules : public Locations, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LocationBoxRules, KeepTheTextInShape)
{
    const RuleCase &c = GetParam();
    QLineEdit *target = box(c.box);
    ASSERT_NE(target, nullptr) << c.box;
    target->setText(QString::fromLatin1(c.input));
    EXPECT_EQ(target->text(), QString::fromLatin1(c.expected)) << c.box << " given \"" << c.input << "\"";
}

INSTANTIATE_TEST_SUITE_P(Boxes, LocationBoxRules,
                         ::testing::Values(RuleCase{"md", "/maps/", "/maps"}, RuleCase{"md", "/maps//", "/maps"},
                                           RuleCase{"md", "/", ""}, RuleCase{"md", " /maps ", " /maps "},
                                           RuleCase{"med", " / ", ""}, RuleCase{"med", "/tools", "/tools"},
                                           RuleCase{"med", " /tools\t", "/tools"}, RuleCase{"med", "ABC", "ABC"},
                                           RuleCase{"pvd", " / ", ""}, RuleCase{"pvd", " /view ", "/view"},
                                           RuleCase{"pvdf", "/view/view.exe\" ", "/view/view.exe"},
                                           RuleCase{"pvdf", "/view/view.exe\"\"", "/view/view.exe"},
                                           RuleCase{"pvdf", " x\" \" ", "x"},
                                           RuleCase{"pvdf", "/my view/a b", "/my view/a b"},
                                           RuleCase{"medf", " /tools/BUILD.EXE/ ", " /tools/BUILD.EXE/ "}));

// Every host path starts with a separator: typed, it stays until the box is
// left, and only then does a trailing one go.
TEST_F(Locations, AMapsFolderCanBeTypedAndLosesItsTrailingSeparatorWhenLeft)
{
    QTest::keyClicks(page().md, QStringLiteral("/home/pat/maps/"));
    EXPECT_EQ(page().md->text(), QStringLiteral("/home/pat/maps/"));
    focus(page().md, QEvent::FocusOut);
    EXPECT_EQ(page().md->text(), QStringLiteral("/home/pat/maps"));

    page().md->clear();
    QTest::keyClicks(page().md, QStringLiteral("//"));
    focus(page().md, QEvent::FocusOut);
    EXPECT_EQ(page().md->text(), QString()); // the root without its separator
}

TEST_F(Locations, ToolBoxesDeriveTheirFoldersOnlyWhileLoading)
{
    page().medf->setText(QStringLiteral("/tools/build/BUILD.EXE"));
    page().npdf->setText(QStringLiteral("/text/view"));
    page().pvdf->setText(QStringLiteral("/pics/view"));
    EXPECT_EQ(page().med->text(), QString());
    EXPECT_EQ(page().npd->text(), QString());
    EXPECT_EQ(page().pvd->text(), QString());

    p.ctx().state().Loading = true;
    page().medf->setText(QStringLiteral("/tools2/build/BUILD.EXE"));
    page().npdf->setText(QStringLiteral("/text2/view"));
    page().pvdf->setText(QStringLiteral(" /pics2/view\" "));
    EXPECT_EQ(page().med->text(), QStringLiteral("/tools2/build"));
    EXPECT_EQ(page().npd->text(), QStringLiteral("/text2"));
    EXPECT_EQ(page().pvd->text(), QStringLiteral("/pics2"));
    EXPECT_EQ(page().pvdf->text(), QStringLiteral("/pics2/view"));
}

TEST_F(Locations, HoveringABoxShowsItsWholeText)
{
    for (QLineEdit *target : {page().md, page().medf, page().npdf, page().pvdf, page().sbf}) {
        target->setText(QStringLiteral("/a/long/path/for/") + target->objectName());
        hover(target);
        EXPECT_EQ(target->toolTip(), target->text()) << target->objectName().toStdString();
    }
}

TEST_F(Locations, EnteringAMapEditorArgumentBoxShowsTheNoticeEachTime)
{
    p.dialogs().expectBox(BuildNotice, ProgramContext::programTitle(), Msg::OkOnly, Msg::Information);
    p.dialogs().expectMessage(BuildNotice, ProgramContext::programTitle());
    p.dialogs().expectMessage(BuildNotice, ProgramContext::programTitle());
    focus(page().sbf, QEvent::FocusIn);
    focus(page().sbf, QEvent::FocusOut);
    focus(page().sbf, QEvent::FocusIn, Qt::MouseFocusReason);
    // Coming back from the notice's own window is no new entry.
    focus(page().sbf, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    focus(page().saf, QEvent::FocusIn, Qt::BacktabFocusReason);
}

// --- Browsing ---

TEST_F(Locations, GameProgramBrowseChangesTheLocationOnlyWhenOneIsChosen)
{
    page().pdf->setText(QStringLiteral("/old/DUKE3D.EXE"));
    page().pd->setText(QStringLiteral("/old"));

    // Cancel on the warning: no dialog.
    p.dialogs().expectBox(BrowseWarning, WarningTitle, Msg::OkCancel, Msg::Exclamation, Msg::Cancel);
    page().Command21->click();
    // OK on the warning, Cancel in the dialog: the next OK must not end the program.
    p.dialogs().expectMessage(BrowseWarning, WarningTitle, Msg::Ok);
    p.dialogs().expectOpenFile(QStringLiteral("Select the Duke3D Program file"), QString());
    page().Command21->click();
    EXPECT_EQ(page().pdf->text(), QStringLiteral("/old/DUKE3D.EXE"));
    EXPECT_FALSE(page().ChangeDukeLoc);

    // A chosen program is written and detected.
    const QString program = game.file(QStringLiteral("DUKE3D.EXE"));
    p.dialogs().expectMessage(BrowseWarning, WarningTitle, Msg::Ok);
    p.dialogs().expectOpenFile(QStringLiteral("Select the Duke3D Program file"), program, [](const FileRequest &r) {
        EXPECT_EQ(r.filter, FilterA);
        EXPECT_EQ(r.startFolder, QStringLiteral("/old"));
        EXPECT_EQ(r.fileName, QStringLiteral("Duke3D.exe"));
    });
    p.dialogs().expectMessage(QStringLiteral("Do you wish to Change the Config File and Game.con file locations\r\n"
                                             "in The Duke Nukem Options Page to point to this New Duke3D Folder"),
                              NewLocationTitle, Msg::No);
    p.dialogs().expectMessage(QStringLiteral("Do You Want to Backup The Data Files of This Duke Nukem Version"),
                              BackupTitle, Msg::No);
    page().Command21->click();
    EXPECT_EQ(page().pdf->text(), program);
    EXPECT_EQ(page().pd->text(), game.path());
    EXPECT_EQ(page().cvno->currentIndex(), 3);
    EXPECT_TRUE(page().regfull->isChecked());
    EXPECT_TRUE(page().ChangeDukeLoc);
}

TEST_F(Locations, GameProgramBrowseOffersTheProgramAsItIsNamedOnDisk)
{
    // Where letter case counts, "Duke3D.exe" would name no file of a game
    // folder holding DUKE3D.EXE, and the dialog could not open it.
    page().pd->setText(game.path());
    p.ctx().state().firsttimeload = true;
    QString offered;
    p.dialogs().expectOpenFile(QStringLiteral("Select the Duke3D Program file"), QString(),
                               [&](const FileRequest &r) { offered = r.fileName; });
    page().Command21->click();
    EXPECT_EQ(offered, QStringLiteral("DUKE3D.EXE"));
}

TEST_F(Locations, GameProgramBrowseInTheFirstRunNeitherWarnsNorMarksAChange)
{
    p.ctx().state().firsttimeload = true;
    p.dialogs().expectOpenFile(QStringLiteral("Select the Duke3D Program file"),
                               game.file(QStringLiteral("DUKE3D.EXE")));
    page().Command21->click();
    EXPECT_EQ(page().pd->text(), game.path());
    EXPECT_FALSE(page().ChangeDukeLoc);
}

TEST_F(Locations, AChosenFileThatDoesNotExistIsRefused)
{
    page().npdf->setText(QStringLiteral("/kept"));
    p.dialogs().expectOpenFile(QStringLiteral("Select the Text Viewer Program file"), p.scratch("nothing.exe"));
    p.dialogs().expectBox(QStringLiteral("     That File does not Exist...    "), QStringLiteral("File Error"),
                          Msg::OkOnly, Msg::Exclamation);
    page().Command19->click();
    EXPECT_EQ(page().npdf->text(), QStringLiteral("/kept"));
}

TEST_F(Locations, TheFileDialogKeepsWhatABrowseDoesNotSet)
{
    const QString viewer = makeProgram(QStringLiteral("text/view"));
    const QString pictures = makeProgram(QStringLiteral("pics/show"));
    const QString browser = makeProgram(QStringLiteral("web/browse"));
    const QString windows = p.ctx().buffer().WinDir;
    page().npd->setText(p.scratch(QStringLiteral("text")));

    p.dialogs().expectOpenFile(QStringLiteral("Select the Text Viewer Program file"), viewer,
                               [&](const FileRequest &r) {
                                   EXPECT_EQ(r.filter, FilterB);
                                   EXPECT_EQ(r.startFolder, p.scratch(QStringLiteral("text")));
                                   EXPECT_EQ(r.fileName, QString());
                               });
    page().Command19->click();
    EXPECT_EQ(page().npdf->text(), viewer);

    p.dialogs().expectOpenFile(QStringLiteral("Select the ScreenShot Viewer"), pictures, [&](const FileRequest &r) {
        EXPECT_EQ(r.filter, FilterA);
        EXPECT_EQ(r.startFolder, windows);
        EXPECT_EQ(r.fileName, viewer); // the file chosen last time
    });
    page().Command3->click();
    EXPECT_EQ(page().pvdf->text(), pictures);

    p.dialogs().expectOpenFile(QStringLiteral("Select the Map Editor Program"), QString(), [&](const FileRequest &r) {
        EXPECT_EQ(r.startFolder, windows); // kept from the viewer's browse
        EXPECT_EQ(r.fileName, QString());
    });
    page().Command7->click();
    EXPECT_EQ(page().medf->text(), QString());

    p.dialogs().expectOpenFile(QStringLiteral("Select the Browser to Use..."), browser, [&](const FileRequest &r) {
        EXPECT_EQ(r.startFolder, p.programFolder());
        EXPECT_EQ(r.fileName, QString()); // kept from the map editor's browse
    });
    page().Command10->click();
    EXPECT_EQ(page().TxtBrowser->text(), browser);
}

TEST_F(Locations, FolderBrowsesWriteThePickersAnswer)
{
    page().md->setText(QStringLiteral("/kept"));
    p.dialogs().expectFolder(QStringLiteral("Select the Destination Folder..."), QString());
    page().Command20->click();
    EXPECT_EQ(page().md->text(), QStringLiteral("/kept"));

    p.dialogs().expectFolder(QStringLiteral("Select the Destination Folder..."), QStringLiteral("/"));
    page().Command20->click();
    EXPECT_EQ(page().md->text(), QString()); // the root without its separator
    EXPECT_EQ(p.ctx().selection().TxtDestDir->text(), QStringLiteral("/"));

    p.dialogs().expectFolder(QStringLiteral("Select the Default Favorites Start Folder..."), QStringLiteral("/"));
    page().Command11->click();
    EXPECT_EQ(page().TxtFavFileToUse->text(), QStringLiteral("/"));

    p.dialogs().expectFolder(QStringLiteral("Select the Destination Folder..."), game.path());
    page().Command20->click();
    EXPECT_EQ(page().md->text(), game.path());
}

// --- Defaults ---

TEST_F(Locations, GameProgramDefaultLooksInTheHomeFolder)
{
    const QString home = p.scratch(QStringLiteral("home"));
    QDir().mkpath(home);
    EnvOverride homeVariable("HOME", home.toLocal8Bit());
    const QString shown = home + QStringLiteral("/Duke3D/Duke3D.exe");

    p.dialogs().expectBox(DefaultWarning, WarningTitle, Msg::OkCancel, Msg::Exclamation, Msg::Cancel);
    page().Command18->click();
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));

    p.ctx().buffer().tmp1 = QStringLiteral("x");
    p.dialogs().expectMessage(DefaultWarning, WarningTitle, Msg::Ok);
    p.dialogs().expectBox(
        QStringLiteral("The Default Location does not Exist... You must choose the Location Manually"), shown,
        Msg::OkOnly, Msg::Information);
    page().Command18->click();
    EXPECT_EQ(page().pdf->text(), QString());
    EXPECT_EQ(p.ctx().buffer().tmp1, QStringLiteral("0"));

    // Found without regard to case, and detected; the first run asks nothing.
    FakeGameFolder installed(home + QStringLiteral("/duke3d"));
    installed.withProgram(QStringLiteral("DUKE3D.EXE")).withConfig({"SetupVersion = \"1.4\""}).withGroupFile(11000000);
    p.ctx().state().firsttimeload = true;
    page().Command18->click();
    EXPECT_EQ(page().pdf->text(), installed.file(QStringLiteral("DUKE3D.EXE")));
    EXPECT_EQ(page().pd->text(), installed.path());
    EXPECT_EQ(page().PF->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(page().cvno->currentIndex(), 4);
    EXPECT_TRUE(page().regsw->isChecked());
    EXPECT_FALSE(page().ChangeDukeLoc);
}

TEST_F(Locations, MapsFolderDefaultIsTheGameFolderOrTheProgramFolder)
{
    p.dialogs().expectBox(QStringLiteral("You must specify the Duke3D.exe Program first."),
                          QStringLiteral("Cannot Process"), Msg::OkOnly, Msg::Exclamation);
    page().Command16->click();
    EXPECT_EQ(page().md->text(), QString());

    page().pd->setText(game.path());
    page().Command16->click();
    EXPECT_EQ(page().md->text(), game.path());
    EXPECT_EQ(QDir::currentPath(), game.path());

    page().pd->setText(p.scratch(QStringLiteral("gone")));
    page().Command16->click(); // no message
    EXPECT_EQ(page().md->text(), p.programFolder());
}

// The Default buttons of the viewers find this desktop's own programs; the
// PATH holds only what a test puts in its "bin" folder.
class LocationDefaults : public Locations {
protected:
    LocationDefaults() { QDir().mkpath(p.scratch(QStringLiteral("bin"))); }

    EnvOverride searchPath{"PATH", p.scratch(QStringLiteral("bin")).toLocal8Bit()};
};

TEST_F(LocationDefaults, TextViewerIsTheDesktopsTextProgramElseACommonEditor)
{
    // Nothing found: the message, and the boxes keep the player's choice.
    page().npd->setText(QStringLiteral("/old"));
    page().npdf->setText(QStringLiteral("/old/viewer"));
    p.dialogs().expectBox(QStringLiteral("Notepad.exe could not be found."), QStringLiteral("Load Error"), Msg::OkOnly,
                          Msg::Exclamation);
    page().cmdgetwindir->click();
    EXPECT_EQ(page().npd->text(), QStringLiteral("/old"));
    EXPECT_EQ(page().npdf->text(), QStringLiteral("/old/viewer"));

    const QString mousepad = makeProgram(QStringLiteral("bin/mousepad"));
    page().cmdgetwindir->click();
    EXPECT_EQ(page().npdf->text(), mousepad);
    EXPECT_EQ(page().npd->text(), p.scratch(QStringLiteral("bin")));

    const QString editor = makeProgram(QStringLiteral("apps/editor"));
    p.associations().classes.insert(QStringLiteral(".txt"), QStringLiteral("text/plain"));
    p.associations().commands.insert(QStringLiteral("text/plain"), QLatin1Char('"') + editor + QStringLiteral("\" %U"));
    page().cmdgetwindir->click();
    EXPECT_EQ(page().npdf->text(), editor);
    EXPECT_EQ(page().npd->text(), p.scratch(QStringLiteral("apps")));
}

TEST_F(Locations, MapEditorDefaultFindsBuildInTheGameFolder)
{
    p.dialogs().expectBox(QStringLiteral("You must set the Duke3D.exe program Location first"),
                          QStringLiteral("Cannot Process"), Msg::OkOnly, Msg::Information);
    page().command22->click();

    page().pdf->setText(game.file(QStringLiteral("DUKE3D.EXE")));
    page().pd->setText(game.path());
    page().med->setText(QStringLiteral("/old"));
    p.dialogs().expectBox(QStringLiteral("  No Default Map Editor Found..."), game.file(QStringLiteral("BUILD.EXE")),
                          Msg::OkOnly, Msg::Exclamation);
    page().command22->click();
    EXPECT_EQ(page().medf->text(), QStringLiteral("None Found"));
    EXPECT_EQ(page().med->text(), QString());

    game.withFile(QStringLiteral("build.exe"));
    page().command22->click();
    EXPECT_EQ(page().medf->text(), game.file(QStringLiteral("build.exe")));
    EXPECT_EQ(page().med->text(), game.path());
}

struct ViewerCase {
    const char *name;
    const char *fileClass; // "" for no association
    const char *command;   // "" for no open command
    const char *tga;       // the program of TGA pictures under the scratch folder, "" for none
    const char *onPath;    // a program in the PATH's folder, "" for none
    const char *expected;  // pvdf after the lookup, when one is found ("@" names the scratch folder)
    const char *code;      // the question's code, when nothing is found
};

class LocationViewerDefault : public LocationDefaults, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(LocationViewerDefault, TakesTheAssociatedProgram)
{
    const ViewerCase &c = GetParam();
    if (*c.fileClass) {
        p.associations().classes.insert(QStringLiteral(".pcx"), QString::fromLatin1(c.fileClass));
        if (*c.command)
            p.associations().commands.insert(QString::fromLatin1(c.fileClass), QString::fromLatin1(c.command));
    }
    if (*c.tga) {
        p.associations().classes.insert(QStringLiteral(".tga"), QStringLiteral("image/x-tga"));
        p.associations().commands.insert(QStringLiteral("image/x-tga"), QLatin1Char('"') +
                                                                            makeProgram(QLatin1String(c.tga)) +
                                                                            QStringLiteral("\" %U"));
    }
    if (*c.onPath)
        makeProgram(QStringLiteral("bin/") + QLatin1String(c.onPath));
    page().pvd->setText(QStringLiteral("/old"));
    if (c.code)
        p.dialogs().expectBox(ViewerQuestion, QStringLiteral("No Program Found: Code") + QLatin1String(c.code),
                              Msg::YesNo, Msg::Exclamation, Msg::No);

    page().Command4->click();

    if (c.code) {
        EXPECT_EQ(page().pvdf->text(), QStringLiteral("None Found")) << c.name;
        EXPECT_EQ(page().pvd->text(), QString()) << c.name;
        EXPECT_EQ(p.ctx().state().InternetSite, QString()) << c.name;
    } else {
        const QString expected = QString::fromLatin1(c.expected).replace(QLatin1Char('@'), p.scratch());
        EXPECT_EQ(page().pvdf->text(), expected) << c.name;
        EXPECT_EQ(page().pvd->text(), QStringLiteral("/old")) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Associations, LocationViewerDefault,
    ::testing::Values(
        ViewerCase{"quoted", "pcxfile", "\"C:\\Apps\\Pic.exe\" \"%1\"", "", "", "C:\\Apps\\Pic.exe", nullptr},
        ViewerCase{"unquoted", "pcxfile", "C:\\Apps\\Pic.exe %1", "", "", "C:\\Apps\\Pic.exe", nullptr},
        ViewerCase{"desktop", "image/x-pcx", "\"/usr/bin/eog\" %U", "", "", "/usr/bin/eog", nullptr},
        ViewerCase{"no program in the command", "pcxfile", "rundll32 shimgvw.dll", "", "gimp", nullptr, "NF1"},
        ViewerCase{"no command, the TGA program", "pcxfile", "", "apps/tgaview", "gimp", "@/apps/tgaview", nullptr},
        ViewerCase{"no command, a viewer on the PATH", "pcxfile", "", "", "gimp", "@/bin/gimp", nullptr},
        ViewerCase{"nothing at all", "", "", "", "", nullptr, "NFAL"}));

TEST_F(LocationDefaults, ViewerDownloadOffersTheScreenshotsPage)
{
    p.dialogs().expectMessage(ViewerQuestion, QStringLiteral("No Program Found: CodeNFAL"), Msg::Yes);
    page().Command4->click();
    EXPECT_EQ(page().pvdf->text(), QStringLiteral("None Found"));
    EXPECT_EQ(p.ctx().state().InternetSite, QStringLiteral("screenshots"));
    EXPECT_EQ(p.desktop().openedUrls, QStringList{QStringLiteral("http://www.vantrel.com/kiv/download.htm")});
}

TEST_F(Locations, FavoritesDefaultIsInTheProgramFolder)
{
    page().Command12->click();
    EXPECT_EQ(page().TxtFavFileToUse->text(), p.programPath(QStringLiteral("Favorites")));
}

TEST_F(Locations, BrowserDefaultTakesTheLongNameOfTheAssociatedProgram)
{
    FakeGameFolder(p.scratch(QStringLiteral("Program Files/Internet Explorer"))).withFile("IExplore.exe");
    p.associations().classes.insert(QStringLiteral(".htm"), QStringLiteral("htmlfile"));
    p.associations().commands.insert(
        QStringLiteral("htmlfile"),
        QStringLiteral("\"%1/PROGRAM FILES/internet explorer/iexplore.exe\" -nohome").arg(p.scratch()));
    page().Command13->click();
    EXPECT_EQ(page().TxtBrowser->text(), p.scratch(QStringLiteral("Program Files/Internet Explorer/IExplore.exe")));
    EXPECT_EQ(page().LongName, page().TxtBrowser->text());
}

TEST_F(Locations, BrowserDefaultNamesWhatWasMissing)
{
    struct Case {
        const char *fileClass;
        const char *command;
        const char *code;
    };
    const Case cases[] = {{"", "", "NF3"},
                          {"htmlfile", "", "NS2"},
                          {"htmlfile", "browser --new-window", "ND8"},
                          {"htmlfile", "\"/no/such/browser\" %u", "ND1"}};
    for (const Case &c : cases) {
        p.associations().classes.clear();
        p.associations().commands.clear();
        if (*c.fileClass)
            p.associations().classes.insert(QStringLiteral(".htm"), QString::fromLatin1(c.fileClass));
        if (*c.command)
            p.associations().commands.insert(QString::fromLatin1(c.fileClass), QString::fromLatin1(c.command));
        page().Command13->click();
        EXPECT_EQ(page().TxtBrowser->text(),
                  QStringLiteral("Cannot Determine your Web Browser. (Code %1)").arg(QLatin1String(c.code)));
    }

    // The first run keeps the box as it was.
    p.ctx().state().firsttimeload = true;
    page().TxtBrowser->setText(QStringLiteral("kept"));
    page().lookUpDefaultBrowser();
    EXPECT_EQ(page().TxtBrowser->text(), QStringLiteral("kept"));

    // The desktop's opener stands in for the system's own browser.
    p.desktop().opener = makeProgram(QStringLiteral("bin/xdg-open"));
    page().lookUpDefaultBrowser();
    EXPECT_EQ(page().TxtBrowser->text(), p.desktop().opener);
}

TEST_F(Locations, AssociationKeysAnswerOnlyForTheClassesRoot)
{
    p.associations().classes.insert(QStringLiteral(".pcx"), QStringLiteral("pcxfile"));
    p.associations().commands.insert(QStringLiteral("pcxfile"), QStringLiteral("view.exe %1"));
    EXPECT_EQ(page().regQuery_A_Key(HkeyClassesRoot, ".pcx", "").toString(), QStringLiteral("pcxfile"));
    EXPECT_EQ(page().regQuery_A_Key(HkeyClassesRoot, "pcxfile\\shell\\open\\command", "").toString(),
              QStringLiteral("view.exe %1"));
    EXPECT_EQ(page().regQuery_A_Key(HkeyClassesRoot, ".gif", "").toString(), QString());
    EXPECT_EQ(page().regQuery_A_Key(HkeyClassesRoot, ".pcx", "Content Type").toString(), QString());
    EXPECT_EQ(page().regQuery_A_Key(0x80000001u, ".pcx", "").toString(), QString());
    EXPECT_EQ(page().regQuery_A_Key(HkeyClassesRoot, "pcxfile\\DefaultIcon", "").toString(), QString());
}

// --- The whole tab against a game folder on disk ---

TEST_F(Locations, TheTabFillsFromARealGameFolder)
{
    game.withFile(QStringLiteral("Build.Exe"));
    p.ctx().state().firsttimeload = true;

    p.dialogs().expectOpenFile(QStringLiteral("Select the Duke3D Program file"),
                               game.file(QStringLiteral("DUKE3D.EXE")));
    page().Command21->click();
    page().Command16->click();
    page().command22->click();
    page().Command12->click();
    page().SubUpdatePaths(); // as the page's OK does

    EXPECT_EQ(page().pdf->text(), game.file(QStringLiteral("DUKE3D.EXE")));
    EXPECT_EQ(page().pd->text(), game.path());
    EXPECT_EQ(page().PF->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(page().shortpdf->text(), QStringLiteral("DUKE3D.EXE"));
    EXPECT_EQ(page().md->text(), game.path());
    EXPECT_EQ(page().medf->text(), game.file(QStringLiteral("Build.Exe")));
    EXPECT_EQ(page().med->text(), game.path());
    EXPECT_EQ(page().TxtFavFileToUse->text(), p.programPath(QStringLiteral("Favorites")));
    EXPECT_EQ(page().cvno->currentIndex(), 3);
    EXPECT_TRUE(page().regfull->isChecked());
    EXPECT_EQ(p.ctx().frmDukeOptions().ConfigFile->text(), game.file(QStringLiteral("DUKE3D.CFG")));
}

} // namespace
