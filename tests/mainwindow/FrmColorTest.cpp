#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmMain.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowColours;

namespace {

class ColourDialog : public ::testing::Test {
protected:
    ColourDialog()
    {
        p.startFolders();
        p.ctx().state().viewmode = "1";
        d().setTargets({&program, &splitbar, &tree, &list, &filter}, {&program, &posfav, &favTree, &favList, nullptr});
    }
    FrmColor &d() { return p.ctx().frmColor(); }
    FrmMain &main() { return p.ctx().frmMain(); }

    void whileOpen(const std::function<void()> &act)
    {
        p.dialogs().expectModal("FrmColor", [&](QWidget &) { act(); });
        d().openDialog();
        p.dialogs().verify();
    }

    TestProgram p;
    // Stand-ins for the main window's client area, bars, trees, lists and filter box.
    QWidget program, splitbar, tree, list, filter, posfav, favTree, favList;
};

TEST_F(ColourDialog, DefaultThenOkStoresWhiteGreyAndTheSystemTextColour)
{
    whileOpen([&] {
        d().cmdDefault->click();
        EXPECT_EQ(d().Combo1->currentIndex(), 0);
        EXPECT_EQ(d().c1->property("kivBackColour").toInt(), LightGrey);
        d().cmdOk->click();
    });
    const char *expected[][2] = {
        {"Explorer Program", "12632256"},  {"Explorer Window", "16777215"},  {"Explorer Text", "-2147483640"},
        {"Favorites Program", "12632256"}, {"Favorites Window", "16777215"}, {"Favorites Text", "-2147483640"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(p.stored("Settings", key), value) << key;
    EXPECT_FALSE(d().isVisible());
    // Ok applies the explorer colours at once, and only those.
    EXPECT_EQ(FrmColor::backOf(&list, -1), White);
    EXPECT_EQ(FrmColor::textOf(&filter, -1), SysWindowText);
    EXPECT_EQ(FrmColor::backOf(&splitbar, -1), LightGrey);
    EXPECT_EQ(FrmColor::backOf(&favList, -1), -1);
}

TEST_F(ColourDialog, ABadStoredValueIsSkippedAndTheOthersStillLoad)
{
    d().setColour(ExplorerWindow, rgb(1, 2, 3));
    p.store("Settings", "Explorer Program", "255");
    p.store("Settings", "Explorer Window", "white");
    p.store("Settings", "Explorer Text", "65280");
    p.store("Settings", "Favorites Program", "-2147483633");
    p.store("Settings", "Favorites Window", "16711680");
    d().loadcolors();
    EXPECT_EQ(d().colour(ExplorerProgram), 255);
    EXPECT_EQ(d().colour(ExplorerWindow), rgb(1, 2, 3));
    EXPECT_EQ(d().colour(ExplorerText), rgb(0, 255, 0));
    EXPECT_EQ(d().colour(FavoritesProgram), SysButtonFace);
    EXPECT_EQ(d().colour(FavoritesWindow), rgb(0, 0, 255));
    EXPECT_EQ(d().colour(FavoritesText), SysWindowText); // never stored: the built-in colour
    // loadcolors ends by applying the current mode's colours.
    EXPECT_EQ(FrmColor::backOf(&tree, -1), rgb(1, 2, 3));
    EXPECT_EQ(FrmColor::backOf(&program, -1), 255);
    EXPECT_EQ(tree.palette().color(QPalette::Base), QColor(1, 2, 3));
}

TEST_F(ColourDialog, OpeningShowsTheWindowBackgroundsAndReloadsTheStore)
{
    p.store("Settings", "Favorites Window", "255");
    whileOpen([&] {
        EXPECT_EQ(p.ctx().buffer().tmp1, "text");
        EXPECT_EQ(d().Combo1->currentIndex(), 1);
        EXPECT_EQ(d().Combo2->currentIndex(), 1);
        EXPECT_EQ(d().c3->property("kivBackColour").toInt(), 255);
        EXPECT_EQ(d().c1->property("kivBackColour").toInt(), SysWindow);
        // A chosen colour stays a sample until Ok; Cancel leaves the window and the store alone.
        p.dialogs().expectColour(rgb(0, 0, 128));
        d().c3->click();
        EXPECT_EQ(d().colour(FavoritesWindow), rgb(0, 0, 128));
        d().cmdCancel->click();
    });
    EXPECT_EQ(p.stored("Settings", "Favorites Window"), "255");
    // The next opening shows the stored colour again.
    whileOpen([&] { EXPECT_EQ(d().colour(FavoritesWindow), 255); });
}

TEST_F(ColourDialog, ACancelledPickerChangesNothing)
{
    whileOpen([&] {
        d().Combo1->setCurrentIndex(2);
        p.dialogs().expectColour(-1);
        d().c1->click();
        EXPECT_EQ(d().colour(ExplorerText), SysWindowText);
    });
}

TEST_F(ColourDialog, APressOnASampleChoosesItsItem)
{
    whileOpen([&] {
        d().ExpWindow->show(); // laid out for the press
        QWidget *rows = d().ExpWindow->viewport();
        QTest::mousePress(rows, Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_EQ(d().Combo1->currentIndex(), 2);
        QTest::mousePress(rows, Qt::LeftButton, {}, QPoint(10, rows->height() - 5));
        EXPECT_EQ(d().Combo1->currentIndex(), 1);
        QTest::mousePress(d().ExpForm, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(d().Combo1->currentIndex(), 0);
        EXPECT_EQ(d().Combo2->currentIndex(), 1);
    });
}

TEST_F(ColourDialog, EachModeShowsItsOwnColours)
{
    d().setColour(ExplorerProgram, rgb(10, 0, 0));
    d().setColour(FavoritesProgram, rgb(0, 20, 0));
    d().setColour(FavoritesText, rgb(0, 0, 30));
    p.ctx().state().viewmode = "2";
    d().DoColor();
    EXPECT_EQ(FrmColor::backOf(&program, -1), rgb(0, 20, 0));
    EXPECT_EQ(FrmColor::backOf(&posfav, -1), rgb(0, 20, 0));
    EXPECT_EQ(FrmColor::textOf(&favList, -1), rgb(0, 0, 30));
    EXPECT_EQ(FrmColor::backOf(&splitbar, -1), -1);
    p.ctx().state().viewmode = "1";
    d().DoColor();
    EXPECT_EQ(FrmColor::backOf(&program, -1), rgb(10, 0, 0));
    EXPECT_EQ(FrmColor::textOf(&favList, -1), rgb(0, 0, 30));
}

TEST_F(ColourDialog, SetDefaultsTakesTheExplorerColoursTheMainWindowHas)
{
    d().setColour(ExplorerProgram, rgb(9, 9, 9));
    d().setColour(FavoritesProgram, rgb(8, 8, 8));
    d().SetDefaults();
    EXPECT_EQ(d().colour(ExplorerProgram), SysButtonFace);
    EXPECT_EQ(d().colour(ExplorerWindow), SysWindow);
    EXPECT_EQ(d().colour(ExplorerText), SysWindowText);
    EXPECT_EQ(d().colour(FavoritesProgram), rgb(8, 8, 8));

    d().setColour(ExplorerWindow, rgb(1, 1, 1));
    d().DoColor();
    d().setColour(ExplorerWindow, rgb(2, 2, 2));
    d().SetDefaults();
    EXPECT_EQ(d().colour(ExplorerWindow), rgb(1, 1, 1));
}

TEST_F(ColourDialog, SystemColoursComeFromThisDesktopsPalette)
{
    const QPalette desktop = QApplication::palette();
    EXPECT_EQ(FrmColor::toQColor(SysButtonFace), desktop.color(QPalette::Button));
    EXPECT_EQ(FrmColor::toQColor(SysWindow), desktop.color(QPalette::Base));
    EXPECT_EQ(FrmColor::toQColor(SysWindowText), desktop.color(QPalette::Text));
    EXPECT_EQ(FrmColor::toQColor(rgb(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
}

TEST_F(ColourDialog, TheChoosersNameTheProgramsItems)
{
    EXPECT_EQ(d().windowTitle(), "Select Window Colors");
    const QStringList explorer = {"Program Background", "Window Background ", "Window Text Color"};
    const QStringList favorites = {"Program Background", "Window Background", "Window Text Color"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d().Combo1->itemText(i), explorer.at(i));
        EXPECT_EQ(d().Combo2->itemText(i), favorites.at(i));
    }
    EXPECT_TRUE(d().cmdDefault->isDefault());
}

} // namespace
