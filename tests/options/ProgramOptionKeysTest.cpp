// The key list of "Program Options": every key Ok writes is read back by the
// loader under the same spelling, and a value written comes back onto the
// page.
#include "frame/ProgramOptionKeys.h"
#include "frame/StartUp.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "support/FakeGameFolder.h"
#include "support/KeyLists.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace K = ProgramOptionKeys;

// One key: how the player sets a value other than its missing one, and the
// text Ok stores for it. Keys nothing reads back have no setter.
struct Row {
    const SettingKey *key;
    std::function<void(FrmOptions &)> set;
    QString stored;
    bool readBack = true;
};

class ProgramOptionKeysTest : public ::testing::Test {
protected:
    ProgramOptionKeysTest() : game(p.scratch("Duke3D"))
    {
        game.withProgram().withConfig({"[Setup]"}).withFile("GAME.CON");
        QDir().mkpath(p.programPath("Favorites"));
        QDir().mkpath(p.scratch("Favs"));
        QDir().mkpath(p.scratch("Maps"));
        // The system keys can be switched, so the system-key boxes stay ticked.
        p.system().systemKeys = true;
        p.system().record = VersionRecord{true, 10, 0, 2};
        start();
    }

    // Start-up as far as the options: the folders, the stored options and the
    // toolbar orders.
    void start()
    {
        StartUp::findFolders(p.ctx());
        p.ctx().frmMain(); // the options are loaded into a made main window
        p.ctx().state().Loading = true;
        p.ctx().mainWindow().loadoptionreg();
        p.ctx().mainWindow().LoadToolbarOrder();
        p.ctx().state().Loading = false;
    }

    QList<Row> rows()
    {
        const auto tick = [](QCheckBox *FrmOptions::*box, bool on) {
            return [box, on](FrmOptions &page) { (page.*box)->setChecked(on); };
        };
        const auto type = [](QLineEdit *FrmOptions::*box, const QString &text) {
            return [box, text](FrmOptions &page) { (page.*box)->setText(text); };
        };
        const QString program = game.file("Duke3D.exe");
        // The order of the rows is the order Ok writes; the batch file box
        // comes first among the setters, as the exit and SVGA boxes need it.
        return {
            {&K::exitAfterLaunch, tick(&FrmOptions::exital, true), "1"},
            {&K::duke3DDir, nullptr, p.scratch("Duke3D"), false},
            {&K::version, [](FrmOptions &page) { page.cvno->setCurrentIndex(3); }, "3"},
            {&K::passSwitch, tick(&FrmOptions::pass, false), "0"},
            {&K::mapProperties, tick(&FrmOptions::emp, false), "0"},
            {&K::detectScreenShots, tick(&FrmOptions::det, false), "0"},
            {&K::keykillOption, tick(&FrmOptions::dskeys1, true), "1"},
            {&K::keykillOptionBuild, tick(&FrmOptions::dskeys2, true), "1"},
            {&K::enableSvgaMode, tick(&FrmOptions::ChkSVGA, true), "1"},
            {&K::updateCheck, tick(&FrmOptions::ChKCheckUpdate, false), "0"},
            {&K::displayBorder, [](FrmOptions &page) { page.b3->setChecked(true); }, "3"},
            {&K::registration, [](FrmOptions &page) { page.regsw->setChecked(true); }, "0"},
            {&K::duke3DFull, type(&FrmOptions::pdf, program), program},
            {&K::editorFull, type(&FrmOptions::medf, "/usr/bin/mapeditor"), "/usr/bin/mapeditor"},
            {&K::pcxViewerFull, type(&FrmOptions::pvdf, "/usr/bin/pcxviewer"), "/usr/bin/pcxviewer"},
            {&K::mapsDir, type(&FrmOptions::md, p.scratch("Maps")), p.scratch("Maps")},
            {&K::viewFull, type(&FrmOptions::npdf, "/usr/bin/textviewer"), "/usr/bin/textviewer"},
            {&K::kivFavFile, type(&FrmOptions::TxtFavFileToUse, p.scratch("Favs")), p.scratch("Favs")},
            {&K::browser, type(&FrmOptions::TxtBrowser, "/usr/bin/browser"), "/usr/bin/browser"},
            {&K::loadDemoDialog, tick(&FrmOptions::sld, true), "1"},
            {&K::editMapDialog, tick(&FrmOptions::sem, true), "1"},
            {&K::showPropertiesNotEnabled, tick(&FrmOptions::smpne, false), "0"},
            {&K::switchAfterName, type(&FrmOptions::saf, "-after"), "-after"},
            {&K::switchBeforeName, type(&FrmOptions::sbf, "-before"), "-before"},
            {&K::buildOpeningScreen, tick(&FrmOptions::sbos, false), "0"},
            {&K::shellSetup, tick(&FrmOptions::ChkShellSetup, false), "0"},
            {&K::useShellProgram, tick(&FrmOptions::usp, true), "1"},
            {&K::pauseAfter, tick(&FrmOptions::cpdl, false), "0"},
            {&K::reopenKiv, tick(&FrmOptions::reopenkiv, false), "0"},
            {&K::editorShellProgram, tick(&FrmOptions::uspflme, true), "1"},
            {&K::batchFilePause, tick(&FrmOptions::batchpause, false), "0"},
            {&K::userMapCommand, type(&FrmOptions::cmd, "-MAPX"), " -MAPX"},
            {&K::loadGroup, tick(&FrmOptions::chkGroupLoad, false), "0"},
            {&K::setBlasterEnable, tick(&FrmOptions::ChkSetBlaster, true), "1"},
            {&K::setblasterCommand, type(&FrmOptions::TxtSetBlaster, "SET BLASTER=A220 I5"), "SET BLASTER=A220 I5"},
            {&K::svgaSupport, nullptr, "1"}, // the SVGA box's second key
            {&K::form, nullptr, "1", false},
            // The first item of each toolbar goes back to its available list.
            {&K::toolBarOrder, [](FrmOptions &page) { moveFirstBack(page.List1, page.tbr); }, "2368971A0B5"},
            {&K::toolBarOrder2, nullptr, "4"},
            {&K::switchBarOrder, [](FrmOptions &page) { moveFirstBack(page.List3, page.sbr); }, "2345678A90"},
            {&K::switchBarOrder2, nullptr, "1"},
        };
    }

    static void moveFirstBack(QListWidget *order, QPushButton *remove)
    {
        order->setCurrentRow(0);
        remove->click();
    }

    // The section's values as the settings file holds them.
    QStringList storedValues()
    {
        QStringList values;
        for (const SettingKey *key : K::all)
            values << p.stored(K::section, key->name, QStringLiteral("<missing>"));
        return values;
    }

    TestProgram p;
    FakeGameFolder game;
};

TEST_F(ProgramOptionKeysTest, EveryKeyOkWritesIsReadBackByTheLoader)
{
    const QList<Row> table = rows();
    QList<const SettingKey *> tableKeys;
    for (const Row &row : table)
        tableKeys << row.key;
    ASSERT_EQ(keyNames(tableKeys), keyNames(K::all)) << "every key of the list has its row, in Ok's order";

    // Set as the loader sets them, so the boxes' reactions keep their notices.
    FrmOptions &page = p.ctx().frmOptions();
    p.ctx().state().Loading = true;
    page.usp->setChecked(true);
    for (const Row &row : table)
        if (row.set)
            row.set(page);
    p.ctx().state().Loading = false;
    FrmDukeOptions &gameOptions = p.ctx().frmDukeOptions();
    gameOptions.ConfigFile->setText(game.file("DUKE3D.CFG"));
    gameOptions.GameCon->setText(game.file("GAME.CON"));
    p.recording().writes.clear();
    page.ok1();
    ASSERT_EQ(p.exit().ends, 0);

    // Ok writes every key of the list, in its order and spelling (after the
    // two icon spacings of "Settings").
    EXPECT_EQ(p.recording().keysWritten(K::section), keyNames(K::all));
    for (const Row &row : table) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(p.stored(K::section, row.key->name), row.stored);
        if (row.readBack) {
            EXPECT_NE(row.stored, row.key->missing) << "a value the loader would also give a missing key";
        }
    }
    const QStringList written = storedValues();

    // The next start reads every key back under the spelling it was written
    // with, and Ok then stores the same values again.
    p.restart();
    p.recording().reads.clear();
    start();
    const QStringList read = p.recording().keysRead(K::section);
    for (const Row &row : table) {
        SCOPED_TRACE(row.key->name.toStdString());
        EXPECT_EQ(read.contains(row.key->name), row.readBack);
    }
    for (const QString &key : read)
        EXPECT_TRUE(keyNames(K::all).contains(key)) << key.toStdString() << " is read but not in the key list";
    p.ctx().frmDukeOptions().ConfigFile->setText(game.file("DUKE3D.CFG"));
    p.ctx().frmDukeOptions().GameCon->setText(game.file("GAME.CON"));
    p.ctx().frmOptions().ok1();
    EXPECT_EQ(oneLine(storedValues()), oneLine(written));
}

} // namespace
