#include "OptionsFixture.h"

#include "options/ToolbarCodes.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

namespace {

class ToolbarEditorTest : public OptionsTest {
protected:
    ToolbarEditorTest()
    {
        put("ToolBar Order", "4236");
        put("ToolBar Order2", "8971A0B5");
        put("SwitchBar Order", "1234");
        put("SwitchBar Order2", "5678A90");
        QDir().mkpath(programPath("Favorites"));
        startUpLoad();
        main().OptionSetup();
        dialogs.verify();
        page().show();
        page().SSTab1->setCurrentIndex(2);
    }

    struct Pair {
        QListWidget *order, *available;
        QPushButton *add, *remove, *up, *down;
    };
    Pair pair(bool main)
    {
        FrmOptions &p = page();
        return main ? Pair{p.List1, p.List2, p.tba, p.tbr, p.tbu, p.tbd}
                    : Pair{p.List3, p.List4, p.sba, p.sbr, p.sbu, p.sbd};
    }
    // A click on a row, as the player makes it.
    static void clickRow(QListWidget *list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static int selected(const QListWidget *list)
    {
        const auto items = list->selectedItems();
        return items.isEmpty() ? -1 : list->row(items.first());
    }
    static QString buttons(const Pair &p)
    {
        QString s;
        for (QPushButton *b : {p.add, p.remove, p.up, p.down})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
};

TEST_F(ToolbarEditorTest, ButtonsFollowTheSelections)
{
    for (bool isMain : {true, false}) {
        SCOPED_TRACE(isMain ? "main" : "small");
        const Pair p = pair(isMain);
        EXPECT_EQ(buttons(p), "0000"); // opening the page
        clickRow(p.order, 1);
        EXPECT_EQ(buttons(p), "0111");
        clickRow(p.available, 2);
        EXPECT_EQ(selected(p.order), -1);
        EXPECT_EQ(buttons(p), "1000");
        clickRow(p.order, 0);
        EXPECT_EQ(selected(p.available), -1);
        EXPECT_EQ(buttons(p), "0111");
        p.order->clearSelection();
        EXPECT_EQ(buttons(p), "0000");
    }
}

TEST_F(ToolbarEditorTest, AddMovesTheItemToTheEndAndSelectsTheNextAvailableOne)
{
    const Pair p = pair(false);
    clickRow(p.available, 1); // "Copy File"
    p.add->click();
    EXPECT_EQ(rows(p.order).last(), "Copy File");
    EXPECT_EQ(rows(p.available).size(), 6);
    EXPECT_EQ(selected(p.available), 1); // the row that followed
    EXPECT_EQ(p.available->item(1)->text(), "Move File");

    clickRow(p.available, 5); // the last row
    p.add->click();
    EXPECT_EQ(rows(p.order).last(), "Create New Folder");
    EXPECT_EQ(selected(p.available), 4); // the new last row
    EXPECT_EQ(buttons(p), "1000");

    while (p.available->count() > 0)
        p.add->click();
    EXPECT_EQ(p.order->count(), 11);
    EXPECT_FALSE(p.add->isEnabled());
}

TEST_F(ToolbarEditorTest, RemoveSendsMainItemsToTheirSortedPlaceAndSmallOnesToTheEnd)
{
    Pair p = pair(true);
    clickRow(p.order, 0); // "Launch Duke Nukem 3D"
    p.remove->click();
    EXPECT_EQ(p.available->item(2)->text(), "Launch Duke Nukem 3D");
    EXPECT_EQ(selected(p.order), 0);
    EXPECT_EQ(buttons(p), "0111");

    p = pair(false);
    clickRow(p.order, 0); // "Load Default Duke Nukem"
    p.remove->click();
    EXPECT_EQ(rows(p.available).last(), "Load Default Duke Nukem");

    while (p.order->count() > 0)
        p.remove->click();
    EXPECT_EQ(buttons(p), "0000");
    EXPECT_EQ(p.available->count(), 11);
}

TEST_F(ToolbarEditorTest, UpAndDownMoveTheSelectedRowAndKeepItSelected)
{
    const Pair p = pair(true);
    const QStringList start = rows(p.order); // A, B, C, D
    clickRow(p.order, 3);
    p.up->click();
    EXPECT_EQ(rows(p.order), QStringList({start[0], start[1], start[3], start[2]}));
    EXPECT_EQ(selected(p.order), 2);
    EXPECT_EQ(buttons(p), "0111");

    clickRow(p.order, 0);
    p.up->click(); // the first row stays
    EXPECT_EQ(selected(p.order), 0);
    p.down->click();
    EXPECT_EQ(rows(p.order), QStringList({start[1], start[0], start[3], start[2]}));
    EXPECT_EQ(selected(p.order), 1);

    clickRow(p.order, 3);
    p.down->click(); // the last row stays
    EXPECT_EQ(rows(p.order), QStringList({start[1], start[0], start[3], start[2]}));
    EXPECT_EQ(selected(p.order), 3);
}

TEST_F(ToolbarEditorTest, TheLocationsTabHidesTheDefaultButtonExceptDuringTheFirstRun)
{
    page().SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(page().default_->isHidden());
    page().SSTab1->setCurrentIndex(4);
    EXPECT_FALSE(page().default_->isHidden());

    context->state().firsttimeload = true;
    page().SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(page().default_->isHidden());
    page().default_->hide();
    page().SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(page().default_->isHidden());
}

TEST_F(ToolbarEditorTest, MovingTheMouseOverTheTabsHidesTheMainWindowsHoverFrame)
{
    main().hl1->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page().SSTab1->tabBar(), &move);
    EXPECT_TRUE(main().hl1->isHidden());
}

TEST_F(ToolbarEditorTest, EditedListsAreStoredByTheOkAction)
{
    readyPage();
    const Pair p = pair(false);
    clickRow(p.order, 0);
    p.remove->click();
    clickRow(p.available, 0); // "Rename File"
    p.add->click();
    page().ok->click();
    EXPECT_EQ(stored("SwitchBar Order"), "2345");
    EXPECT_EQ(stored("SwitchBar Order2"), "678A901");
}

} // namespace
