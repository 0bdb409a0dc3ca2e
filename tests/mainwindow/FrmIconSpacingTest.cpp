#include "mainwindow/FrmIconSpacing.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class IconSpacing : public ::testing::Test {
protected:
    IconSpacing()
    {
        p.startFolders();
        d().UpDown1->setValue(57);
        d().UpDown2->setValue(72);
    }
    FrmIconSpacing &d() { return p.ctx().frmIconSpacing(); }

    // Opens the dialog and acts on it while it is shown.
    void whileOpen(const std::function<void()> &act)
    {
        p.dialogs().expectModal("FrmIconSpacing", [&](QWidget &w) {
            w.show();
            act();
        });
        d().openDialog();
        p.dialogs().verify();
    }

    static void leave(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    TestProgram p;
};

enum class Box { Main, Small };
enum class How { Enter, Leave };

struct CheckCase {
    const char *name;
    Box box;
    How how;
    const char *typed;
    const char *message; // empty: no message
    const char *title;
    const char *boxAfter;
    int spacing;
};

class IconSpacingChecks : public IconSpacing, public ::testing::WithParamInterface<CheckCase> {};

// The main spacing starts at 57, the small one at 72.
TEST_P(IconSpacingChecks, KeepTheSpacingBetween1And99)
{
    const CheckCase &c = GetParam();
    QLineEdit *box = c.box == Box::Main ? d().Text1 : d().Text2;
    QSpinBox *spinner = c.box == Box::Main ? d().UpDown1 : d().UpDown2;
    whileOpen([&] {
        if (*c.message)
            p.dialogs().expectMessage(c.message, c.title);
        box->setText(c.typed);
        if (c.how == How::Enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            leave(box);
        EXPECT_EQ(box->text(), c.boxAfter);
        EXPECT_EQ(spinner->value(), c.spacing);
    });
}

INSTANTIATE_TEST_SUITE_P(Boxes, IconSpacingChecks,
                         ::testing::Values(CheckCase{"main_enter_0", Box::Main, How::Enter, "0",
                                                     "Value must be Between 1-99", "ToolBar Error", "57", 57},
                                           CheckCase{"main_enter_150", Box::Main, How::Enter, "150",
                                                     "Value Must be Between 1-99", "ToolBar Error", "57", 57},
                                           CheckCase{"main_enter_text", Box::Main, How::Enter, "ab",
                                                     "Value must be Between 1-99", "ToolBar Error", "57", 57},
                                           CheckCase{"main_enter_20", Box::Main, How::Enter, "20", "", "", "20", 20},
                                           CheckCase{"main_enter_half", Box::Main, How::Enter, "2.5", "", "", "2", 2},
                                           CheckCase{"main_leave_0", Box::Main, How::Leave, "0",
                                                     "Value must be Greater than 0", "ToolBar Error", "10", 10},
                                           CheckCase{"main_leave_150", Box::Main, How::Leave, "150",
                                                     "Value must be Less than 100", "ToolBar Error", "99", 99},
                                           CheckCase{"main_leave_33", Box::Main, How::Leave, "33", "", "", "33", 33},
                                           CheckCase{"small_enter_0", Box::Small, How::Enter, "0",
                                                     "Value must be Between 1-99", "ToolBar Error", "72", 72},
                                           CheckCase{"small_enter_100", Box::Small, How::Enter, "100",
                                                     "Value must be Between 1-99", "ToolBar Error", "72", 72},
                                           CheckCase{"small_enter_5", Box::Small, How::Enter, "5", "", "", "5", 5},
                                           CheckCase{"small_leave_0", Box::Small, How::Leave, "",
                                                     "Value must be Greater than 0", "SwitchBar Error", "10", 10},
                                           CheckCase{"small_leave_100", Box::Small, How::Leave, "100",
                                                     "Value cannot be greater than 100", "SwitchBar Error", "99", 99},
                                           CheckCase{"small_leave_99", Box::Small, How::Leave, "99", "", "", "99", 99}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(IconSpacing, TheSmallBoxChecksWhatItHeldBeforeEveryKey)
{
    whileOpen([&] {
        d().Text2->setText("");
        // The refusal comes before the digit, which then goes in after the value put back.
        p.dialogs().expectMessage("Value must be Between 1-99", "ToolBar Error");
        QTest::keyClick(d().Text2, Qt::Key_5);
        EXPECT_EQ(d().Text2->text(), "725");
        EXPECT_EQ(d().UpDown2->value(), 72);
    });
}

TEST_F(IconSpacing, TheMainBoxChecksNothingUntilEnterNorWhileStarting)
{
    whileOpen([&] {
        d().Text1->setText("");
        QTest::keyClicks(d().Text1, "0");
        EXPECT_EQ(d().Text1->text(), "0");
        p.ctx().state().Loading = true;
        QTest::keyClick(d().Text1, Qt::Key_Return);
        p.ctx().state().Loading = false;
        EXPECT_EQ(d().UpDown1->value(), 57);
    });
}

TEST_F(IconSpacing, CancelBringsBackTheOpeningValuesAndStoresNothing)
{
    whileOpen([&] {
        d().UpDown1->setValue(20);
        d().UpDown2->setValue(5);
        EXPECT_EQ(d().Text1->text(), "20");
        d().Command2->click();
    });
    EXPECT_EQ(d().UpDown1->value(), 57);
    EXPECT_EQ(d().UpDown2->value(), 72);
    EXPECT_EQ(d().Text1->text(), "57");
    EXPECT_EQ(p.stored("Settings", "Icon Space 1", "none"), "none");
    EXPECT_FALSE(d().isVisible());
}

TEST_F(IconSpacing, OkStoresBothSpacings)
{
    whileOpen([&] {
        d().UpDown1->setValue(20);
        d().UpDown2->setValue(5);
        d().Command1->click();
    });
    EXPECT_EQ(p.stored("Settings", "Icon Space 1"), "20");
    EXPECT_EQ(p.stored("Settings", "Icon Space 2"), "5");
    EXPECT_EQ(d().bu1->text(), "57");
}

TEST_F(IconSpacing, TheArrowsStepTheSpacingWithinItsBounds)
{
    whileOpen([&] {
        QSpinBox *spin = d().UpDown1;
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
        ASSERT_TRUE(up.isValid());
        QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
        EXPECT_EQ(spin->value(), 58);
        EXPECT_EQ(d().Text1->text(), "58");
        spin->setValue(150);
        EXPECT_EQ(d().Text1->text(), "99");
        d().UpDown2->setValue(0);
        EXPECT_EQ(d().Text2->text(), "1");
    });
}

TEST_F(IconSpacing, TheWindowIsTheProgramsOwn)
{
    EXPECT_EQ(d().windowTitle(), "  Set Icon Spacing");
    EXPECT_EQ(d().Label1->text(), "Main ToolBar:");
    EXPECT_EQ(d().Label2->text(), "Small ToolBar");
    EXPECT_EQ(d().Text1->maxLength(), 3);
    EXPECT_EQ(d().Text2->maxLength(), 3);
    EXPECT_TRUE(d().bu1->isHidden());
}

} // namespace
