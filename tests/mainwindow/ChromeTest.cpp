// The main window's chrome as the built window carries it: the toolbar
// buttons and their frames, how the buttons answer the mouse, the panes the
// layout passes place, the splitter bars, colours, filter, tips switch and
// icon spacing. Positions are read back in twips; the tests run at 96 DPI
// (the offscreen screen), 15 twips to the pixel.
#include "MainWindowFixture.h"

#include "frame/Twips.h"
#include "mainwindow/ChromeWidgets.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "mainwindow/ToolbarWidgets.h"
#include "mainwindow/WindowColours.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <map>

namespace {

using ToolbarPlacement::positionOf;

class Chrome : public MainWindowFixture {
protected:
    // A window whose client area is whole pixels: 8895 x 6315 twips outside.
    void startAt(int width = 8895, int height = 6315)
    {
        start();
        main().setOuterGeometry(QRect(1005, 300, width, height));
        QCoreApplication::processEvents();
    }

    QToolButton *b(const char *name) { return main().button(QLatin1String(name)); }

    // A pane as placed: its place in twips and its size in pixels, to be
    // compared with pane(): a place and a size in twips, the size as the
    // whole pixels it takes.
    static QRect placed(const QWidget *w) { return QRect(positionOf(w), w->size()); }
    static QRect pane(int left, int top, int width, int height)
    {
        return QRect(QPoint(left, top), QSize(Twips::toPixels(width), Twips::toPixels(height)));
    }
    static int width(int twips) { return Twips::toPixels(twips); }

    // A line's ends in twips, as the frames put them.
    static QRect line(const QWidget *w) { return w->geometry(); }
    static QRect lineAt(const QLine &twips)
    {
        const int x1 = Twips::toPixels(twips.x1()), y1 = Twips::toPixels(twips.y1());
        const int x2 = Twips::toPixels(twips.x2()), y2 = Twips::toPixels(twips.y2());
        return QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    }

    static void send(QWidget *w, QEvent::Type type, int xPixels, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPoint at(xPixels, 2);
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void press(QWidget *w, int x = 2, Qt::MouseButton button = Qt::LeftButton)
    {
        send(w, QEvent::MouseButtonPress, x, button, button);
    }
    static void drag(QWidget *w, int x) { send(w, QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton); }
    static void release(QWidget *w, int x = 2, Qt::MouseButton button = Qt::LeftButton)
    {
        send(w, QEvent::MouseButtonRelease, x, button, Qt::NoButton);
    }

    void arrange(const char *tbo, const char *sbo, int mainSpacing, int smallSpacing, bool mainShown = true,
                 bool smallShown = true)
    {
        Buffer &buffer = p.ctx().buffer();
        buffer.tbo = QLatin1String(tbo);
        buffer.sbo = QLatin1String(sbo);
        main().mvlb->setChecked(mainShown);
        main().mvsb->setChecked(smallShown);
        FrmIconSpacing &spacing = p.ctx().frmIconSpacing();
        spacing.UpDown1->setValue(mainSpacing);
        spacing.UpDown2->setValue(smallSpacing);
        main().ArrangeToolbars();
    }

    Buffer &buffer() { return p.ctx().buffer(); }
};

// --- Toolbars ---

struct ToolbarCase {
    const char *name;
    const char *tbo, *sbo;
    int mainSpacing, smallSpacing;
    bool mainShown, smallShown;
    std::map<const char *, int> mainLeft;  // every one at top 50
    std::map<const char *, int> smallLeft; // every one at smallTop
    int smallTop;
    int windowAdjust;
};

class BuiltToolbars : public MainWindowFixture, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(BuiltToolbars, TheButtonsStandWhereOrderAndSpacingPutThem)
{
    const ToolbarCase &c = GetParam();
    start();
    Buffer &buffer = p.ctx().buffer();
    buffer.tbo = QLatin1String(c.tbo);
    buffer.sbo = QLatin1String(c.sbo);
    main().mvlb->setChecked(c.mainShown);
    main().mvsb->setChecked(c.smallShown);
    p.ctx().frmIconSpacing().UpDown1->setValue(c.mainSpacing);
    p.ctx().frmIconSpacing().UpDown2->setValue(c.smallSpacing);
    main().ArrangeToolbars();

    EXPECT_EQ(main().WindowAdjust, c.windowAdjust);
    for (const auto &[name, left] : c.mainLeft) {
        const QToolButton *button = main().button(QLatin1String(name));
        EXPECT_EQ(positionOf(button), QPoint(left, 50)) << name;
        EXPECT_EQ(!button->isHidden(), c.mainShown) << name;
    }
    for (const auto &[name, left] : c.smallLeft) {
        const QToolButton *button = main().button(QLatin1String(name));
        EXPECT_EQ(positionOf(button), QPoint(left, c.smallTop)) << name;
        EXPECT_EQ(!button->isHidden(), c.smallShown) << name;
    }
    // Buttons the strings do not name are hidden.
    int shown = 0;
    for (const CommandTable::Button &entry : CommandTable::buttons())
        shown += main().button(entry.name)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, (c.mainShown ? int(c.mainLeft.size()) : 0) + (c.smallShown ? int(c.smallLeft.size()) : 0));
    EXPECT_EQ(!main().Line3->isHidden(), c.mainShown);
    EXPECT_EQ(!main().Line2[0]->isHidden(), c.mainShown);
    EXPECT_EQ(main().Line3->geometry(), QRect(0, 42, 1572, 1)); // 0 to 23570 at 630
}

INSTANTIATE_TEST_SUITE_P(Orders, BuiltToolbars,
                         ::testing::Values(
                             // The first run's spacings: steps of 790 and 840.
                             ToolbarCase{"first_run",
                                         "42368971A0B5",
                                         "12345678A90",
                                         48,
                                         1,
                                         true,
                                         true,
                                         {{"Image4", 50},
                                          {"Image2", 840},
                                          {"Image3", 1630},
                                          {"Image6", 2420},
                                          {"Image8", 3210},
                                          {"Image9", 4000},
                                          {"Image7", 4790},
                                          {"Image1", 5580},
                                          {"Image10", 6370},
                                          {"Image0", 7160},
                                          {"image11", 7950},
                                          {"Image5", 8740}},
                                         {{"sw1", 80},
                                          {"sw2", 920},
                                          {"sw3", 1760},
                                          {"sw4", 2600},
                                          {"sw5", 3440},
                                          {"sw6", 4280},
                                          {"sw7", 5120},
                                          {"sw8", 5960},
                                          {"sw11", 6800},
                                          {"sw9", 7640},
                                          {"sw10", 8480}},
                                         700,
                                         300},
                             // Steps of 600 and 1820; a character that names no button still takes
                             // a step, and a repeated code ends at its later place.
                             ToolbarCase{"unknown_and_repeated_codes",
                                         "1a1B",
                                         "B3",
                                         10,
                                         99,
                                         true,
                                         true,
                                         {{"Image1", 1250}, {"image11", 1850}},
                                         {{"sw3", 1900}},
                                         700,
                                         300},
                             // Without the main toolbar the small one moves up to 100; the hidden
                             // buttons' places are still worked out (steps of 835 and 1550).
                             ToolbarCase{"main_toolbar_hidden",
                                         "42",
                                         "21",
                                         57,
                                         72,
                                         false,
                                         true,
                                         {{"Image4", 50}, {"Image2", 885}},
                                         {{"sw2", 80}, {"sw1", 1630}},
                                         100,
                                         900}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Chrome, WhileTheOptionsApplyTheirDefaultsTheToolbarsStayAsTheyAre)
{
    start();
    arrange("42", "12", 48, 1);
    buffer().tmp5 = QStringLiteral("DEF");
    arrange("24", "", 10, 10, false, false);
    EXPECT_EQ(positionOf(b("Image4")), QPoint(50, 50));
    EXPECT_FALSE(b("Image4")->isHidden());
    EXPECT_FALSE(b("sw1")->isHidden());
    EXPECT_EQ(main().WindowAdjust, 300);
}

TEST_F(Chrome, AllFramesModeFramesEveryShownMainButton)
{
    p.store("Program Options", "Display Border", "3");
    start();
    arrange("42", "1", 48, 1);
    // Image4 at 50, Image2 at 840: a 520-twip square from each corner.
    EXPECT_FALSE(main().ha1[4]->isHidden());
    EXPECT_EQ(line(main().ha1[4]), lineAt(QLine(50, 50, 570, 50)));
    EXPECT_EQ(line(main().ha2[4]), lineAt(QLine(50, 50, 50, 570)));
    EXPECT_EQ(line(main().ha3[2]), lineAt(QLine(1360, 50, 1360, 570)));
    EXPECT_EQ(line(main().ha4[2]), lineAt(QLine(840, 570, 1360, 570)));
    for (int i : {0, 1, 3, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(main().ha1[i]->isHidden()) << i;
    // The hover marks the button but draws no frame of its own.
    hover(b("Image2"));
    EXPECT_EQ(buffer().hl, QStringLiteral("2"));
    EXPECT_TRUE(main().hl1->isHidden());
    // With the main toolbar hidden no frame is left.
    arrange("42", "1", 48, 1, false);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(main().ha1[i]->isHidden() && main().ha4[i]->isHidden()) << i;
}

TEST_F(Chrome, HoverModeFollowsTheMouseAndGoesAtAPressOrOverTheBackground)
{
    p.store("Program Options", "Display Border", "2");
    start();
    arrange("42368971A0B5", "1", 48, 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(main().ha1[i]->isHidden()) << i;
    hover(b("Image10"));
    EXPECT_EQ(buffer().hl, QStringLiteral("10"));
    // Image10 is the ninth button: left 50 + 8 x 790.
    for (QWidget *l : {main().hl1, main().hl2, main().hl3, main().hl4})
        EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(line(main().hl1), lineAt(QLine(6370, 50, 6890, 50)));
    EXPECT_EQ(line(main().hl2), lineAt(QLine(6370, 50, 6370, 570)));
    EXPECT_EQ(line(main().hl3), lineAt(QLine(6370, 570, 6890, 570)));
    EXPECT_EQ(line(main().hl4), lineAt(QLine(6890, 50, 6890, 570)));
    hover(b("image11"));
    EXPECT_EQ(buffer().hl, QStringLiteral("11"));
    EXPECT_EQ(line(main().hl1), lineAt(QLine(7950, 50, 8470, 50))); // moved along to image11
    // The window's own background takes it away.
    hover(main().client, QPoint(2, 60));
    EXPECT_TRUE(main().hl1->isHidden());
    // A press takes it away and shows the pressed look; no frame while held.
    hover(b("Image1"));
    EXPECT_FALSE(main().hl1->isHidden());
    press(b("Image1"), 2, Qt::RightButton);
    EXPECT_TRUE(main().hl1->isHidden());
    EXPECT_TRUE(b("Image1")->isDown());
    send(b("Image1"), QEvent::MouseMove, 3, Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(main().hl1->isHidden());
    release(b("Image1"), 2, Qt::RightButton);
    EXPECT_FALSE(b("Image1")->isDown());
    hover(b("Image1"));
    EXPECT_FALSE(main().hl1->isHidden());
    // A small button has no frame.
    main().SubMouseMove();
    hover(b("sw1"));
    EXPECT_TRUE(main().hl1->isHidden());
}

TEST_F(Chrome, NoFramesModeDrawsNoFrameButStillMarksTheButton)
{
    p.store("Program Options", "Display Border", "1");
    start();
    arrange("42", "1", 48, 1);
    hover(b("Image4"));
    EXPECT_EQ(buffer().hl, QStringLiteral("4"));
    EXPECT_TRUE(main().hl1->isHidden());
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(main().ha1[i]->isHidden()) << i;
}

TEST_F(Chrome, TheLaunchButtonsTipNamesWhatItLoadsAlsoWithTipsOff)
{
    start();
    main().mnushowtooltips->trigger(); // off
    const std::pair<const char *, const char *> rows[] = {
        {"E1L1.map", "Load Map"},        {"DEMO1.dmo", "Load Demo"}, {"setup.exe", "Load Program"},
        {"game.xxx", "Load Duke Nukem"}, {"E1L1.MAP", ""},           {"readme.txt", ""},
    };
    for (const auto &[file, tip] : rows) {
        main().umfi->setText(QLatin1String(file));
        hover(b("Image4"));
        EXPECT_EQ(b("Image4")->toolTip(), QLatin1String(tip)) << file;
    }
    main().mnushowtooltips->trigger(); // on again
    main().umfi->setText(QStringLiteral("E1L1.MAP"));
    hover(b("Image4"));
    EXPECT_EQ(b("Image4")->toolTip(), QStringLiteral("Launch Selected File"));
}

TEST_F(Chrome, TheHelpButtonsHoverBuildsTheLaunchStringAndThePlainGameButtonsItsOwn)
{
    start();
    click(main().ListView1, inMaps("E1L1.MAP"));
    main().ls->setText(QString());
    hover(b("Image5"));
    EXPECT_EQ(main().ls->text(), main().statusText());
    EXPECT_TRUE(main().ls->text().startsWith(QStringLiteral("DUKE3D.EXE"))) << main().ls->text().toStdString();

    main().SRecord(); // record on: " /r"
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(b("sw1"), &enter);
    EXPECT_EQ(main().LoadDefaultLS, QStringLiteral("DUKE3D.EXE /r"));
}

TEST_F(Chrome, AReleaseDrivenButtonLooksPressedUntilItsRelease)
{
    start();
    // The maps button in favorites mode only takes its pressed look back.
    main().switchViewMode();
    ASSERT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    press(b("Image9"), 2, Qt::MiddleButton);
    EXPECT_TRUE(b("Image9")->isDown());
    release(b("Image9"), 2, Qt::MiddleButton);
    EXPECT_FALSE(b("Image9")->isDown());
    EXPECT_EQ(main().buttonvalue, 0);
}

// --- Layout passes ---

TEST_F(Chrome, TheExplorerPassPlacesThePanesFromTheSplitAndTheBarsShown)
{
    buffer().splitpos = QStringLiteral("3550");
    startAt();
    buffer().splitpos = QStringLiteral("3550");
    main().ResizeExpWindows();
    // H 6315 with the status bar and both toolbars: 6315 - 770 - 400 - 900 high.
    EXPECT_EQ(placed(main().FolderTree1), pane(30, 1030, 3470, 4245));
    EXPECT_EQ(placed(main().splitbar), pane(3490, 1020, 90, 4235));
    EXPECT_EQ(placed(main().ListView1), pane(3570, 1040, 5185, 3885)); // W - s - 160 wide
    EXPECT_EQ(positionOf(main().pattern1), QPoint(3570, 6315 - 950 - 400));
    EXPECT_EQ(main().WindowAdjust, 400);
    EXPECT_FALSE(main().StatusBar1->isHidden());
    EXPECT_EQ(p.stored("Settings", "Window Top"), "300");
    EXPECT_EQ(p.stored("Settings", "Window Left"), "1005");
    EXPECT_EQ(p.stored("Settings", "Window Width"), "8895");
    EXPECT_EQ(p.stored("Settings", "Window Height"), "6315");
    EXPECT_EQ(p.stored("Settings", "Split Bar"), "3550");

    // Everything hidden: the tree starts at 130 and keeps 100 for the status bar's place.
    main().mvlb->trigger();
    main().mvsb->trigger();
    main().vls->trigger();
    EXPECT_EQ(placed(main().FolderTree1), pane(30, 130, 3470, 5445));
    EXPECT_EQ(main().WindowAdjust, 0); // the favorites pass ran last
    EXPECT_TRUE(main().StatusBar1->isHidden());
    EXPECT_EQ(p.stored("Settings", "View Status Bar"), "False");
}

TEST_F(Chrome, TheFavoritesPassKeepsItsOwnMarginsAndSplit)
{
    startAt();
    buffer().posfav = QStringLiteral("3250");
    main().switchViewMode();
    ASSERT_EQ(p.ctx().state().viewmode, QStringLiteral("2"));
    EXPECT_EQ(placed(main().FavTree1), pane(50, 1030, 3170, 4225));   // H - 890 - 300 - 900 high
    EXPECT_EQ(placed(main().posfav), pane(3220, 1020, 90, 4115));     // H - 1000 - 300 - 900
    EXPECT_EQ(placed(main().FavFile1), pane(3300, 1030, 5425, 4225)); // W - p - 220 wide
    EXPECT_EQ(p.stored("Settings", "PosFav"), "3250");
    // The explorer pass that the switch also runs left the explorer's room.
    EXPECT_EQ(main().WindowAdjust, 400);
    main().ResizeFavWindows();
    EXPECT_EQ(main().WindowAdjust, 300);
}

TEST_F(Chrome, ASplitTooFarRightIsClampedAndThePanesCatchUpNextPass)
{
    startAt(7905);
    buffer().splitpos = QStringLiteral("7500");
    main().ResizeExpWindows();
    EXPECT_EQ(buffer().splitpos, QStringLiteral("7305")); // W - 600
    EXPECT_EQ(positionOf(main().splitbar).x(), 7305);
    EXPECT_EQ(main().ListView1->width(), width(440));
    EXPECT_EQ(positionOf(main().ListView1).x(), 7520);
    EXPECT_EQ(p.stored("Settings", "Split Bar"), "7305");
    main().ResizeExpWindows();
    EXPECT_EQ(positionOf(main().splitbar).x(), 7245);
    EXPECT_EQ(positionOf(main().ListView1).x(), 7325);

    buffer().posfav = QStringLiteral("7500");
    main().ResizeFavWindows();
    EXPECT_EQ(buffer().posfav, QStringLiteral("7305"));
    EXPECT_EQ(positionOf(main().posfav).x(), 7305);
    EXPECT_EQ(p.stored("Settings", "PosFav"), "7305");
}

// A pass runs at every resize: it writes only the stored values that differ.
TEST_F(Chrome, APassWritesOnlyWhatChanged)
{
    startAt();
    main().ResizeExpWindows();
    main().ResizeFavWindows();
    p.recording().writes.clear();
    main().ResizeExpWindows();
    main().ResizeFavWindows();
    EXPECT_TRUE(p.recording().writes.isEmpty()) << p.recording().writes.first().key.toStdString();

    buffer().splitpos = QStringLiteral("4000");
    main().ResizeExpWindows();
    ASSERT_EQ(p.recording().writes.size(), 1);
    EXPECT_EQ(p.recording().writes.at(0).key, QStringLiteral("Split Bar"));
    EXPECT_EQ(p.recording().writes.at(0).value, QStringLiteral("4000"));
}

TEST_F(Chrome, TheWindowKeepsItsMinimumSize)
{
    startAt();
    main().resize(50, 50);
    QCoreApplication::processEvents();
    main().ResizeExpWindows();
    // The smallest whole pixels at or above 4880 x 4600.
    EXPECT_EQ(main().outerGeometry().size(), QSize(4890, 4605));
    EXPECT_EQ(p.stored("Settings", "Window Width"), "4890");
    EXPECT_EQ(p.stored("Settings", "Window Height"), "4605");
}

TEST_F(Chrome, NoPassRunsWhileStartingOrMinimized)
{
    startAt();
    p.store("Settings", "Window Width", "1");
    p.ctx().state().Loading = true;
    main().ResizeExpWindows();
    main().ResizeFavWindows();
    p.ctx().state().Loading = false;
    EXPECT_EQ(p.stored("Settings", "Window Width"), "1");
}

TEST_F(Chrome, TheWindowsSizeComesBackAsItWasStored)
{
    startAt(10005, 7515);
    EXPECT_EQ(main().outerGeometry(), QRect(1005, 300, 10005, 7515));
    main().ResizeExpWindows();
    EXPECT_EQ(p.stored("Settings", "Window Width"), "10005");
    EXPECT_EQ(p.stored("Settings", "Window Height"), "7515");
}

// --- Splitter bars ---

TEST_F(Chrome, TheBarFollowsADragOutsideTheDeadZoneAndWithinItsBounds)
{
    startAt();
    buffer().splitpos = QStringLiteral("3550");
    main().ResizeExpWindows();
    SplitterBar *bar = main().splitbar;
    ASSERT_EQ(positionOf(bar).x(), 3490);
    press(bar, 3);
    drag(bar, 3); // 45 twips in: 5 from the bar's place, inside the dead zone
    EXPECT_EQ(positionOf(bar).x(), 3490);
    EXPECT_EQ(buffer().splitpos, QStringLiteral("3550"));
    drag(bar, 4); // 60 in: 20 further
    EXPECT_EQ(positionOf(bar).x(), 3510);
    EXPECT_EQ(buffer().splitpos, QStringLiteral("3510"));
    drag(bar, 470); // far right: past W - 1400 = 7495, the bar stays
    EXPECT_EQ(positionOf(bar).x(), 3510);
    drag(bar, 267); // 3510 + 4005 - 40 = 7475: still inside
    EXPECT_EQ(positionOf(bar).x(), 7475);
    send(bar, QEvent::MouseMove, 3, Qt::NoButton, Qt::NoButton); // no button held: nothing
    EXPECT_EQ(positionOf(bar).x(), 7475);
    release(bar, 3);
    // The drop: the split plus where in the bar it was let go, then the pass.
    EXPECT_EQ(buffer().splitpos, QStringLiteral("7495")); // 7520, kept 1400 from the edge
    EXPECT_EQ(p.stored("Settings", "Split Bar"), "7495");
    EXPECT_EQ(positionOf(bar).x(), 7435);
}

TEST_F(Chrome, APlainClickOnABarChangesNothing)
{
    startAt();
    buffer().splitpos = QStringLiteral("3550");
    main().ResizeExpWindows();
    press(main().splitbar, 4);
    release(main().splitbar, 4);
    EXPECT_EQ(buffer().splitpos, QStringLiteral("3550"));
    EXPECT_EQ(positionOf(main().splitbar).x(), 3490);

    buffer().posfav = QStringLiteral("3250");
    main().switchViewMode();
    press(main().posfav, 4);
    release(main().posfav, 4);
    EXPECT_EQ(buffer().posfav, QStringLiteral("3250"));
    EXPECT_EQ(positionOf(main().posfav).x(), 3220);
}

TEST_F(Chrome, TheFavoritesBarDropsWhereTheBarIsAndLeavesTheExplorerSplit)
{
    startAt();
    buffer().splitpos = QStringLiteral("3550");
    buffer().posfav = QStringLiteral("3250");
    main().switchViewMode();
    SplitterBar *bar = main().posfav;
    press(bar, 4);
    drag(bar, 40); // 3220 + 600 - 40
    EXPECT_EQ(positionOf(bar).x(), 3780);
    release(bar, 40);
    EXPECT_EQ(buffer().posfav, QStringLiteral("3780"));
    EXPECT_EQ(p.stored("Settings", "PosFav"), "3780");
    EXPECT_EQ(positionOf(bar).x(), 3750);
    EXPECT_EQ(buffer().splitpos, QStringLiteral("3550"));
}

// --- Colours, filter, tips, icon spacing ---

TEST_F(Chrome, StoredColoursColourTheirModeAndABadOneIsSkipped)
{
    p.store("Settings", "Explorer Window", "255"); // red
    p.store("Settings", "Explorer Text", "green");
    p.store("Settings", "Favorites Program", "65280"); // green
    start();
    main().SetDefaults();
    main().loadcolors();
    main().DoColor();
    EXPECT_EQ(main().ListView1->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(main().FolderTree1->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(main().pattern1->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The text colour stays the list's own, the system window text.
    EXPECT_EQ(FrmColor::textOf(main().ListView1, 0), WindowColours::SysWindowText);
    main().switchViewMode();
    EXPECT_EQ(main().client->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(main().posfav->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The menu bar keeps its own colours.
    EXPECT_NE(main().menuBar()->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(Chrome, TheColourButtonAndItemOpenTheColourDialog)
{
    start();
    int shown = 0;
    auto check = [&](QWidget &) {
        ++shown;
        EXPECT_EQ(p.ctx().frmColor().Combo1->currentIndex(), 1);
        EXPECT_EQ(p.ctx().frmColor().Combo2->currentIndex(), 1);
        EXPECT_EQ(buffer().tmp1, QStringLiteral("text"));
    };
    p.dialogs().expectModal("FrmColor", check);
    main().Image10->click();
    p.dialogs().expectModal("FrmColor", check);
    main().textcolor->trigger();
    EXPECT_EQ(shown, 2);
}

TEST_F(Chrome, TheFilterBoxChoosesAllFilesOrTheCustomKinds)
{
    p.store("Settings", "File Filter Custom", "12");
    start();
    main().pattern1->setCurrentIndex(0);
    EXPECT_EQ(p.stored("Settings", "File Filter"), "0");
    EXPECT_EQ(main().pattern1->toolTip(), QStringLiteral("(*.*)"));
    EXPECT_EQ(main().ListView1->FilePattern(), QStringLiteral("*.*"));
    EXPECT_EQ(main().FilterFile, QStringLiteral("*.*;"));

    // The custom entry opens the dialog near the window's bottom right
    // corner, by the WindowAdjust the explorer pass left (400).
    startAt();
    main().ResizeExpWindows();
    p.dialogs().expectModal("FrmPPattern", [&](QWidget &dialog) {
        EXPECT_EQ(dialog.pos(),
                  QPoint(Twips::toPixels(1005 + 8895 - 400 - 2500), Twips::toPixels(300 + 6315 - 400 - 1900)));
        EXPECT_TRUE(p.ctx().frmPPattern().smap->isChecked());
        EXPECT_TRUE(p.ctx().frmPPattern().stxt->isChecked());
        p.ctx().frmPPattern().Command1->click();
    });
    main().pattern1->setCurrentIndex(1);
    EXPECT_EQ(p.stored("Settings", "File Filter"), "1");
    EXPECT_EQ(main().ListView1->FilePattern(), QStringLiteral("*.map;*.txt"));
    EXPECT_EQ(main().pattern1->toolTip(), QStringLiteral("(*.map) ; (*.txt) ; "));
    // Matched without regard to case.
    waitForItems(main().ListView1, 3);
    EXPECT_EQ(listedNames(main().ListView1), QStringList({"E1L1.MAP", "my level.map", "readme.txt"}));
}

// A stored custom value with no digit from 1 to 8 (an edited store): the
// box's tooltip is emptied, not left as the last choice set it.
TEST_F(Chrome, ACustomValueOfNoKindEmptiesTheTooltip)
{
    p.store("Settings", "File Filter Custom", "09x");
    start();
    main().pattern1->setCurrentIndex(0);
    ASSERT_EQ(main().pattern1->toolTip(), QStringLiteral("(*.*)"));
    p.ctx().state().Loading = true; // no dialog shows
    main().pattern1->setCurrentIndex(1);
    p.ctx().state().Loading = false;
    main().DoPattern();
    EXPECT_EQ(main().pattern1->toolTip(), QString());
    EXPECT_EQ(main().FilterFile, QString());
    EXPECT_EQ(main().ListView1->FilePattern(), QString());
}

TEST_F(Chrome, WhileStartingTheCustomEntryOnlyTicksTheBoxes)
{
    start();
    p.ctx().state().Loading = true;
    main().pattern1->setCurrentIndex(1); // no dialog shows
    p.ctx().state().Loading = false;
    EXPECT_EQ(p.stored("Settings", "File Filter"), "1");
    QString ticked;
    for (QCheckBox *box : p.ctx().frmPPattern().boxes())
        ticked += box->isChecked() ? '1' : '0';
    EXPECT_EQ(ticked, QStringLiteral("11111000"));
}

TEST_F(Chrome, TheTipsMenuItemMovesTheBoxAndStoresTheSwitch)
{
    start(); // a returning player who turned the tips off
    ASSERT_FALSE(main().mnutipsstartup->isChecked());
    main().mnutipsstartup->trigger();
    EXPECT_TRUE(p.ctx().frmTips().chkLoadTipsAtStartup->isChecked());
    EXPECT_TRUE(main().mnutipsstartup->isChecked());
    EXPECT_EQ(p.stored("Settings", "Show Startup Tips"), "1");
    main().mnutipsstartup->trigger();
    EXPECT_FALSE(p.ctx().frmTips().chkLoadTipsAtStartup->isChecked());
    EXPECT_FALSE(main().mnutipsstartup->isChecked());
    EXPECT_EQ(p.stored("Settings", "Show Startup Tips"), "0");
}

TEST_F(Chrome, TheIconSpacingDialogOpensOnTheSpacingsAndMovesTheButtons)
{
    start();
    arrange("42", "12", 48, 1);
    p.dialogs().expectModal("FrmIconSpacing", [&](QWidget &) {
        FrmIconSpacing &d = p.ctx().frmIconSpacing();
        EXPECT_EQ(d.Text1->text(), QStringLiteral("48"));
        EXPECT_EQ(d.bu2->text(), QStringLiteral("1"));
        d.UpDown1->setValue(10);
        EXPECT_EQ(positionOf(b("Image2")), QPoint(650, 50)); // a step of 600
        d.Command1->click();
    });
    main().iconspace->trigger();
    EXPECT_EQ(p.stored("Settings", "Icon Space 1"), "10");
}

} // namespace
