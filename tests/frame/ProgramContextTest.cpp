#include "frame/Buffer.h"
#include "frame/FrmCrashed.h"
#include "support/TestProgram.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A window that counts its activations.
class CountingWindow : public QDialog, public Activatable {
public:
    explicit CountingWindow(const char *name) { setObjectName(QLatin1String(name)); }
    int activations = 0;
    void activated() override { ++activations; }
};

// A place and size as "x,y wxh".
std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A window that its caller places, or that places itself when it is
// activated.
class PlacingWindow : public CountingWindow {
public:
    explicit PlacingWindow(std::optional<QPoint> atActivation) : CountingWindow("Placed"), m_at(atActivation) {}
    void activated() override
    {
        CountingWindow::activated();
        if (m_at)
            move(*m_at);
    }

private:
    std::optional<QPoint> m_at;
};

TEST(Buffer, LadKeepsARootWithoutItsSeparatorAndScratchFieldsStartAsTheProgramHasThem)
{
    Buffer buffer;
    buffer.setLad(QStringLiteral("/"));
    EXPECT_EQ(buffer.lad(), "");
    buffer.setLad(QStringLiteral("/opt/kiv"));
    EXPECT_EQ(buffer.lad(), "/opt/kiv");
    buffer.setLad(QStringLiteral("abc"));
    EXPECT_EQ(buffer.lad(), "abc");
    EXPECT_EQ(buffer.tmp6, "Text1");
    EXPECT_EQ(buffer.programversion, "V1.40");
    EXPECT_EQ(buffer.Build, "1030");
}

TEST(ProgramContext, AModalWindowRunsItsActivationAndThatOfTheWindowUnderItWhenItCloses)
{
    TestProgram program;
    ProgramContext &ctx = program.ctx();
    CountingWindow main("Main"), first("First"), second("Second");
    ctx.activate(main);
    EXPECT_EQ(main.activations, 1);

    program.dialogs().expectModal("First", [&](QWidget &) {
        EXPECT_EQ(first.activations, 1);
        program.dialogs().expectModal("Second", [&](QWidget &) { EXPECT_EQ(second.activations, 1); });
        ctx.showModal(second);
        // Returning from the second window activates the first again, not the main window.
        EXPECT_EQ(first.activations, 2);
        EXPECT_EQ(main.activations, 1);
    });
    ctx.showModal(first);
    EXPECT_EQ(main.activations, 2);
    EXPECT_EQ(ctx.activeWindow(), &main);
}

// A window that closes itself in its activation work when told to.
class ClosingWindow : public CountingWindow {
public:
    ClosingWindow(ProgramContext &ctx, const char *name) : CountingWindow(name), m_ctx(ctx) {}
    bool closeAtOnce = false;
    void activated() override
    {
        CountingWindow::activated();
        if (closeAtOnce)
            m_ctx.closeModal(*this);
    }

private:
    ProgramContext &m_ctx;
};

TEST(ProgramContext, AWindowThatClosesInItsActivationNeverRuns)
{
    TestProgram program;
    ProgramContext &ctx = program.ctx();
    CountingWindow main("Main");
    ClosingWindow window(ctx, "Closing");
    ctx.activate(main);

    window.closeAtOnce = true;
    ctx.showModal(window); // no modal run expected
    EXPECT_EQ(window.activations, 1);
    EXPECT_EQ(main.activations, 2); // the window under it is active again
    EXPECT_FALSE(window.isVisible());

    // The mark does not outlive that opening.
    window.closeAtOnce = false;
    program.dialogs().expectModal("Closing");
    ctx.showModal(window);
    EXPECT_EQ(window.activations, 2);
}

TEST(ProgramContext, AMessageWithoutATitleShowsTheProgramTitle)
{
    TestProgram program;
    program.startFolders();
    program.dialogs()
        .expectMessage("No title of its own", "KIV For Duke Nukem 3D", Msg::Yes)
        .expectMessage("Own title", "Own", Msg::No)
        .expectMessage("Empty title", "", Msg::Ok);
    EXPECT_EQ(program.ctx().msgBox("No title of its own", Msg::YesNo), Msg::Yes);
    EXPECT_EQ(program.ctx().msgBox("Own title", Msg::YesNo, Msg::Question, "Own"), Msg::No);
    EXPECT_EQ(program.ctx().msgBox("Empty title", Msg::OkOnly, Msg::NoIcon, QStringLiteral("")), Msg::Ok);
}

TEST(ProgramContext, AFaultReportLeavesTheFieldsItDoesNotWriteAndShowsTheFaultDialog)
{
    TestProgram program;
    program.startFolders();
    ProgramContext &ctx = program.ctx();
    ctx.buffer().errsection = "12";
    ctx.buffer().errno_ = "53";
    FaultReport report;
    report.location = "FOOP1234";
    report.number = "76";
    report.context = {"first", "second"};
    QString shownCode;
    program.dialogs().expectModal("FrmCrashed",
                                  [&](QWidget &w) { shownCode = static_cast<FrmCrashed &>(w).lbled->text(); });
    ctx.reportFault(report);
    EXPECT_EQ(ctx.buffer().errform, "FOOP1234");
    EXPECT_EQ(ctx.buffer().errsection, "12");
    EXPECT_EQ(ctx.buffer().errno_, "76");
    EXPECT_EQ(ctx.frmCrashed().ProStatus[0], "first");
    EXPECT_EQ(ctx.frmCrashed().ProStatus[1], "second");
    EXPECT_EQ(ctx.frmCrashed().ProStatus[2], "");
    EXPECT_EQ(shownCode, "FOOP-1234-12-76-1019100");
    EXPECT_TRUE(ctx.state().PremExit);
}

// A window that places itself (a move before it is shown, or in its
// activation work) opens whole on its owner's screen, moved as little as it
// takes; one larger than the screen shows its top-left corner, title bar
// first. The first row is "ScreenShots Detected" as a player met it: 509
// pixels tall, placed 38 pixels above the screen, its list's top and its
// View button out of reach.
TEST(ProgramContext, AWindowThatPlacesItselfOpensWholeOnTheScreen)
{
    TestProgram program;
    ProgramContext &ctx = program.ctx();
    CountingWindow main("Main");
    main.setGeometry(100, 100, 400, 300);
    main.show();
    ctx.activate(main);
    const QRect room = main.screen()->availableGeometry();
    ASSERT_GE(room.height(), 509 + 20) << "the screen holds the tallest window of the table";

    struct Placement {
        const char *name;
        QSize size;
        QPoint at;
        QPoint opened;
        bool inActivation = false; // placed by its own activation work
    };
    const QPoint whole = room.topLeft() + QPoint(40, 60);
    const QSize larger = room.size() + QSize(100, 100);
    const Placement placements[] = {
        {"above the screen's top", {520, 509}, {room.left() + 200, room.top() - 38}, {room.left() + 200, room.top()}},
        {"left of the screen", {300, 200}, {room.left() - 50, room.top() + 90}, {room.left(), room.top() + 90}},
        {"past the right edge",
         {300, 200},
         {room.right() - 99, room.top() + 90},
         {room.right() + 1 - 300, room.top() + 90}},
        {"past the bottom edge",
         {300, 200},
         {room.left() + 7, room.bottom() - 19},
         {room.left() + 7, room.bottom() + 1 - 200}},
        {"past a corner", {300, 200}, room.bottomRight(), room.bottomRight() + QPoint(1, 1) - QPoint(300, 200)},
        {"whole already", {300, 200}, whole, whole},
        {"larger than the screen", larger, room.topLeft() + QPoint(-30, 20), room.topLeft()},
        {"above the screen by its activation work",
         {520, 509},
         {room.left() + 200, room.top() - 38},
         {room.left() + 200, room.top()},
         true},
    };
    for (const Placement &c : placements) {
        SCOPED_TRACE(c.name);
        PlacingWindow window(c.inActivation ? std::optional<QPoint>(c.at) : std::nullopt);
        window.setFixedSize(c.size);
        if (!c.inActivation)
            window.move(c.at);
        QRect opened;
        program.dialogs().expectModal("Placed", [&](QWidget &w) { opened = w.frameGeometry(); });
        ctx.showModal(window);
        EXPECT_EQ(text(opened), text(QRect(c.opened, c.size)));
    }
}

TEST(ProgramContext, PathsUnderTheProgramFolderAreBuiltFromLad)
{
    TestProgram program;
    program.startFolders();
    EXPECT_EQ(program.ctx().buffer().lad(), program.programFolder());
    EXPECT_EQ(program.ctx().programPath("Help/index.htm"), program.programFolder() + "/Help/index.htm");
    program.ctx().buffer().setLad("/");
    EXPECT_EQ(program.ctx().programPath("Error.log"), "/Error.log");
}

} // namespace
