#include "OptionsFixture.h"

#include "mainwindow/FrmIconSpacing.h"
#include "options/ToolbarCodes.h"

#include <QSpinBox>

using ToolbarCodes::Bar;

namespace {

const QString corruptOrders = QStringLiteral("The Toolbar Order Info is Corrupt - Do You Want To Reset It?");

class ToolbarOrdersTest : public OptionsTest {
protected:
    void expectCorruptQuestion(const QString &mark, Msg::Answer answer)
    {
        dialogs.expectMessageWith([mark, answer](const MessageRequest &r) {
            EXPECT_EQ(r.text, corruptOrders);
            EXPECT_TRUE(r.title.startsWith("Incorrect Data")) << r.title.toStdString();
            EXPECT_TRUE(r.title.contains(mark)) << r.title.toStdString();
            EXPECT_EQ(r.buttons, Msg::YesNo);
            EXPECT_EQ(r.icon, Msg::Critical);
            return answer;
        });
    }
    bool listsEmpty()
    {
        return page().List1->count() + page().List2->count() + page().List3->count() + page().List4->count() == 0;
    }
};

TEST_F(ToolbarOrdersTest, NoStoredOrdersShowEveryButtonInTheFirstRunOrders)
{
    main().LoadToolbarOrder();
    EXPECT_EQ(rows(page().List1),
              QStringList({"Launch Duke Nukem 3D", "View Selected Text File", "View Maps Properties", "Edit The Map",
                           "Switch View Mode", "Return to Map Directory", "Duke Game Options", "Program Options",
                           "Change Color Settings", "Perform a Search", "View Launch String History", "View Help"}));
    EXPECT_EQ(rows(page().List3), missingSmallRows);
    EXPECT_EQ(page().List2->count() + page().List4->count(), 0);
    EXPECT_EQ(ctx().buffer().sbo, "12345678A90");
    for (QListWidget *list : {page().List1, page().List2, page().List3, page().List4})
        EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(ToolbarOrdersTest, MainAvailableItemsAreSortedAndSmallOnesKeepTheirOrder)
{
    put("ToolBar Order", "4236");
    put("ToolBar Order2", "8971A0B5");
    put("SwitchBar Order", "1234");
    put("SwitchBar Order2", "5678A90");
    main().LoadToolbarOrder();
    EXPECT_EQ(rows(page().List1), mainRows4236);
    EXPECT_EQ(rows(page().List2),
              QStringList({"Change Color Settings", "Duke Game Options", "Perform a Search", "Program Options",
                           "Return to Map Directory", "Switch View Mode", "View Help", "View Launch String History"}));
    EXPECT_EQ(rows(page().List3).size(), 4);
    EXPECT_EQ(rows(page().List4), QStringList({"Rename File", "Copy File", "Move File", "Delete File",
                                               "Load Map Editor", "Add File to Favorites", "Create New Folder"}));
}

TEST_F(ToolbarOrdersTest, OnlyTheLengthsAreChecked)
{
    put("ToolBar Order", "");
    put("ToolBar Order2", "42368971A0B5");
    main().LoadToolbarOrder();
    EXPECT_EQ(page().List1->count(), 0);
    EXPECT_EQ(page().List2->count(), 12);

    put("ToolBar Order", "4236897zA0B5"); // a character that is no code
    put("ToolBar Order2", "");
    main().LoadToolbarOrder();
    EXPECT_EQ(page().List1->count(), 11);

    put("ToolBar Order", "111111111111");
    main().LoadToolbarOrder();
    EXPECT_EQ(rows(page().List1), QStringList(12, "Program Options"));
}

TEST_F(ToolbarOrdersTest, CorruptOrdersAnsweredNoLeaveEverythingAsItWas)
{
    put("ToolBar Order", "42368971A0B");
    put("SwitchBar Order", "garbage");
    page().List1->addItem("old row");
    expectCorruptQuestion("T ", Msg::No);
    main().LoadToolbarOrder();
    EXPECT_TRUE(listsEmpty());
    EXPECT_EQ(ctx().buffer().tbo, "42368971A0B");
    EXPECT_EQ(stored("ToolBar Order"), "42368971A0B");
    EXPECT_TRUE(store->writes.isEmpty());

    put("ToolBar Order", "42368971A0B5");
    put("SwitchBar Order", "12345678A9");
    expectCorruptQuestion("S ", Msg::No);
    main().LoadToolbarOrder();
    EXPECT_TRUE(listsEmpty());
}

TEST_F(ToolbarOrdersTest, CorruptOrdersAnsweredYesStoreTheResetAndFillTheListsNextTime)
{
    put("ToolBar Order", "42368971A0B");
    put("Icon Space 1", "20", "Settings");
    page().SSTab1->setCurrentIndex(0);
    expectCorruptQuestion("T ", Msg::Yes);
    main().LoadToolbarOrder();
    EXPECT_TRUE(listsEmpty());
    EXPECT_EQ(page().SSTab1->currentIndex(), 2);
    expectResetOrdersStored();
    EXPECT_TRUE(context->state().IgnoreToolbarGetSettings);
    EXPECT_FALSE(context->state().saveicons);
    EXPECT_EQ(ctx().buffer().tmp2, "");

    // The next run takes the strings in memory once.
    put("ToolBar Order", "4236");
    put("ToolBar Order2", "8971A0B5");
    main().LoadToolbarOrder();
    EXPECT_EQ(rows(page().List1), resetMainRows);
    EXPECT_EQ(rows(page().List3), resetSmallRows);
    EXPECT_FALSE(context->state().IgnoreToolbarGetSettings);
    main().LoadToolbarOrder();
    EXPECT_EQ(rows(page().List1), mainRows4236);
}

TEST_F(ToolbarOrdersTest, AnUnreadableStoreGoesToTheFaultDialog)
{
    store->failReads = true;
    dialogs.expectModal("FrmCrashed");
    main().LoadToolbarOrder();
    EXPECT_EQ(ctx().buffer().errform, "SUTB9471");
    EXPECT_EQ(ctx().buffer().errsection, "3");
    EXPECT_EQ(ctx().buffer().errno_, "75");
    EXPECT_EQ(ctx().buffer().errcontinue, "1");
}

} // namespace
