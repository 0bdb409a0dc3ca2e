#include "OptionSetFixture.h"

#include "frame/Twips.h"
#include <QTest>

namespace {

class PageLayoutTest : public OptionSetTest {
protected:
    // The page laid out on each tab in turn, so geometry can be compared.
    void layOut()
    {
        page().show();
        for (int i = page().taboptions->count() - 1; i >= 0; --i) {
            page().taboptions->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }
    static int centreY(const QWidget *w, const QWidget *in) { return w->mapTo(in, w->rect().center()).y(); }
};

} // namespace

TEST_F(PageLayoutTest, EachWeaponPositionStandsLevelWithItsRow)
{
    layOut();
    QListWidget *wol = page().wol;
    ASSERT_EQ(wol->count(), 10);
    QWidget *frame = wol->parentWidget();
    const QString digits = QStringLiteral("1234567890");
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        QLabel *digit = nullptr;
        for (QLabel *label : frame->findChildren<QLabel *>())
            if (label->text() == digits.at(row))
                digit = label;
        ASSERT_NE(digit, nullptr);
        const QRect rowRect = wol->visualItemRect(wol->item(row));
        const int rowCentre = wol->viewport()->mapTo(frame, rowRect.center()).y();
        EXPECT_NEAR(centreY(digit, frame), rowCentre, 1);
        // Every row shows without scrolling.
        EXPECT_TRUE(wol->viewport()->rect().contains(rowRect));
    }
}

TEST_F(PageLayoutTest, TheFileBoxesAndThePictureHaveTheirDesignedSizes)
{
    layOut();
    for (QLineEdit *box : {page().ConfigFile, page().GameCon})
        EXPECT_GE(box->width(), Twips::toPixels(5400)) << box->objectName().toStdString();
    EXPECT_EQ(page().Image1->size(), QSize(Twips::toPixels(4800), Twips::toPixels(3000)));
    EXPECT_GE(page().width(), Twips::toPixels(7515));
    EXPECT_GE(page().height(), Twips::toPixels(5490));
    EXPECT_EQ(page().minimumSize(), page().maximumSize()); // a fixed border
}

TEST_F(PageLayoutTest, AllEighteenSlotsShowAndTheChangeEditorCoversItsRow)
{
    storeSlot(18, {{"Description", "Eighteen"}});
    p.dialogs().expectModal(QStringLiteral("FrmLoadConfig"), [](QWidget &w) {
        auto &d = static_cast<FrmLoadConfig &>(w);
        d.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_GE(d.width(), Twips::toPixels(5280));
        EXPECT_GE(d.height(), Twips::toPixels(4920));
        ASSERT_EQ(d.List1->count(), 18);
        for (int row = 0; row < 18; ++row)
            EXPECT_TRUE(d.List1->viewport()->rect().contains(d.List1->visualItemRect(d.List1->item(row)))) << row;
        d.List1->setCurrentRow(17);
        d.Command2->click();
        EXPECT_TRUE(d.chg->isVisible());
        const QRect rowRect = d.List1->visualItemRect(d.List1->item(17));
        EXPECT_EQ(d.chg->geometry().topLeft(), d.List1->viewport()->mapTo(&d, rowRect.topLeft()));
        EXPECT_EQ(d.chg->height(), rowRect.height());
        QTest::keyClick(d.chg, Qt::Key_Escape);
        EXPECT_FALSE(d.chg->isVisible());
        EXPECT_TRUE(d.isVisible());
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
    });
    page().Command12->click();
}
