#include "frame/Buffer.h"
#include "frame/FrmCrashed.h"
#include "support/TestProgram.h"

#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A window that counts its activations.
class CountingWindow : public QDialog, public Activatable {
public:
    explicit CountingWindow(const char *name) { setObjectName(QLatin1String(name)); }
    int activations = 0;
    void activated() override { ++activations; }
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
