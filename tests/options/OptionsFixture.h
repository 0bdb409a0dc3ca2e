#pragma once

#include "app/ProgramWindows.h"
#include "frame/ProgramContext.h"
#include "frame/StartUp.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/IniSettingsStore.h"
#include "support/FakeGameFolder.h"
#include "support/Fakes.h"
#include "support/RecordingSettingsStore.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Toolbar list rows, written out as the player reads them (the toolbar
// orders named after each constant).
const QStringList resetMainRows = {
    "Launch Duke Nukem 3D",  "View Selected Text File", "View Maps Properties",       "Edit The Map",
    "Switch View Mode",      "Return to Map Directory", "Duke Game Options",          "Program Options",
    "Change Color Settings", "Perform a Search",        "View Launch String History", "View Help"};
const QStringList resetSmallRows = {"Load Default Duke Nukem",
                                    "Load Setup",
                                    "Record a Demo",
                                    "Change Player Name",
                                    "Load Map Editor",
                                    "Rename File",
                                    "Copy File",
                                    "Move File",
                                    "Delete File",
                                    "Create New Folder",
                                    "Add File to Favorites"};
const QStringList missingSmallRows = {"Load Default Duke Nukem",
                                      "Load Setup",
                                      "Record a Demo",
                                      "Change Player Name",
                                      "Rename File",
                                      "Copy File",
                                      "Move File",
                                      "Delete File",
                                      "Load Map Editor",
                                      "Add File to Favorites",
                                      "Create New Folder"};
const QStringList mainRows4236 = {"Launch Duke Nukem 3D", "View Selected Text File", "View Maps Properties",
                                  "Edit The Map"};
const QStringList smallRows5678A90 = {"Rename File",      "Copy File",       "Move File",
                                      "Delete File",      "Load Map Editor", "Add File to Favorites",
                                      "Create New Folder"};

// One run of the program for the options page: a temporary program folder,
// a settings file behind a store that records its writes, scripted dialogs
// and fakes for the world outside.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("Kiv"));
        QDir(root.path()).mkpath(QStringLiteral("scratch"));
        ini = std::make_unique<IniSettingsStore>(root.filePath(QStringLiteral("settings/kiv.ini")));
        store = std::make_unique<RecordingSettingsStore>(*ini);
        files = std::make_unique<HostFileOperations>(dialogs, root.filePath(QStringLiteral("settings/Operations")));
        system.program = root.filePath(QStringLiteral("Kiv/kiv"));
        system.windows = root.filePath(QStringLiteral("scratch"));
        system.record = VersionRecord{true, 10, 0, 2};
        context = std::make_unique<ProgramContext>(
            Services{*store, dialogs, *files, processes, system, desktop, programExit}, ProgramWindows::make);
        StartUp::findFolders(*context);
    }

    ~OptionsTest() override { context.reset(); }

    ProgramContext &ctx() { return *context; }
    FrmMain &main() { return context->frmMain(); }
    FrmOptions &page() { return context->frmOptions(); }

    QString programFolder() const { return root.filePath(QStringLiteral("Kiv")); }
    QString programPath(const QString &name) const { return QDir(programFolder()).filePath(name); }
    QString scratch(const QString &name) const { return root.filePath(QStringLiteral("scratch/") + name); }

    // A value in the store before the program reads it, and what it holds.
    void put(const QString &key, const QString &value, const QString &section = QStringLiteral("Program Options"))
    {
        ini->write(QStringLiteral("KIV"), section, key, value);
    }
    QString stored(const QString &key, const QString &section = QStringLiteral("Program Options"),
                   const QString &missing = QStringLiteral("<missing>"))
    {
        return ini->read(QStringLiteral("KIV"), section, key, missing);
    }

    // A game folder with its program, configuration and CON file, the game
    // options pointing at them as a set-up game's do; returns the program's path.
    QString makeGame(const QString &folder = QStringLiteral("Duke3D"))
    {
        FakeGameFolder game(scratch(folder));
        game.withProgram().withConfig({QStringLiteral("[Setup]")}).withFile(QStringLiteral("GAME.CON"));
        context->frmDukeOptions().ConfigFile->setText(game.file(QStringLiteral("DUKE3D.CFG")));
        context->frmDukeOptions().GameCon->setText(game.file(QStringLiteral("GAME.CON")));
        return game.file(QStringLiteral("Duke3D.exe"));
    }
    QString makeFolder(const QString &name)
    {
        QDir().mkpath(scratch(name));
        return scratch(name);
    }
    // The reset toolbar orders and icon spacings are in the store.
    void expectResetOrdersStored()
    {
        EXPECT_EQ(stored("ToolBar Order"), "42368971A0B5");
        EXPECT_EQ(stored("ToolBar Order2"), "");
        EXPECT_EQ(stored("SwitchBar Order"), "1234A567809");
        EXPECT_EQ(stored("SwitchBar Order2"), "");
        EXPECT_EQ(stored("Icon Space 1", "Settings"), "48");
        EXPECT_EQ(stored("Icon Space 2", "Settings"), "1");
    }
    void makeNolfb() { QFile(programPath(QStringLiteral("NOLFB.COM"))).open(QIODevice::WriteOnly); }

    // The page as a player leaves it ready to be confirmed.
    void readyPage()
    {
        page().pdf->setText(makeGame());
        page().TxtFavFileToUse->setText(makeFolder(QStringLiteral("Favorites")));
    }

    // The stored options loaded as start-up loads them; later loads then
    // change only what differs, as in a run of the program.
    void startUpLoad()
    {
        context->state().Loading = true;
        context->mainWindow().loadoptionreg();
        context->state().Loading = false;
    }

    static int box(const QCheckBox *b)
    {
        return b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::PartiallyChecked ? 2 : 0;
    }
    // The player's mouse pressed and released over a check box's click area.
    static void mouseClick(QCheckBox *b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        QTest::mouseClick(b, Qt::LeftButton, {},
                          b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, b).center());
    }
    // The space bar pressed and released on a check box.
    static void spaceBar(QCheckBox *b) { QTest::keyClick(b, Qt::Key_Space); }
    static QStringList rows(const QListWidget *list)
    {
        QStringList r;
        for (int i = 0; i < list->count(); ++i)
            r << list->item(i)->text();
        return r;
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    std::unique_ptr<IniSettingsStore> ini;
    std::unique_ptr<RecordingSettingsStore> store;
    std::unique_ptr<HostFileOperations> files;
    FakeProcessStarter processes;
    FakeSystemInfo system;
    FakeDesktop desktop;
    FakeProgramExit programExit;
    std::unique_ptr<ProgramContext> context;
};
