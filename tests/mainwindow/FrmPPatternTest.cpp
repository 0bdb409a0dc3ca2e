#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmMain.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FilterDialog : public ::testing::Test {
protected:
    FilterDialog()
    {
        p.startFolders();
        main().pattern1->clear();
        main().pattern1->addItems({"All Files (*.*)", "List Only Custom Types"});
        // The filter box on its custom entry, as start-up leaves it: the
        // choice handler only places the dialog and ticks its boxes then.
        p.ctx().state().Loading = true;
        main().pattern1->setCurrentIndex(1);
        p.ctx().state().Loading = false;
        for (QCheckBox *box : d().boxes())
            box->setChecked(false);
        QObject::connect(&d(), &FrmPPattern::DoPattern, [this] { ++applied; });
    }
    FrmPPattern &d() { return p.ctx().frmPPattern(); }
    FrmMain &main() { return p.ctx().frmMain(); }

    QString ticked()
    {
        QString names;
        for (QCheckBox *box : d().boxes())
            if (box->isChecked())
                names += box->objectName() + ' ';
        return names.trimmed();
    }

    TestProgram p;
    int applied = 0;
};

TEST_F(FilterDialog, WithNothingStoredTheFirstFiveKindsAreTicked)
{
    d().TickCheckBoxes();
    EXPECT_EQ(ticked(), "smap stxt spro sdmo spcx");
}

TEST_F(FilterDialog, TheStoredValueOnlyEverTicksBoxes)
{
    p.store("Settings", "File Filter Custom", "27x");
    d().spcx->setChecked(true);
    d().TickCheckBoxes();
    EXPECT_EQ(ticked(), "stxt spcx sgrp");
}

TEST_F(FilterDialog, OkWithNoKindRefusesAndChangesNothing)
{
    p.dialogs().expectBox("You must Select at least one File Type...   ", "File Type Error", Msg::OkOnly,
                          Msg::Exclamation);
    d().show();
    d().Command1->click();
    EXPECT_TRUE(d().isVisible());
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(p.stored("Settings", "File Filter Custom", "none"), "none");
    d().hide();
}

TEST_F(FilterDialog, OkStoresTheTickedDigitsAscendingAndAppliesTheFilter)
{
    d().show();
    for (QCheckBox *box : {d().ssav, d().smap, d().sdmo})
        box->setChecked(true);
    d().Command1->click();
    EXPECT_EQ(p.stored("Settings", "File Filter Custom"), "148");
    EXPECT_EQ(p.stored("Settings", "File Filter"), "1");
    EXPECT_EQ(main().pattern1->currentIndex(), 1);
    EXPECT_EQ(applied, 2);
    EXPECT_FALSE(d().isVisible());
}

TEST_F(FilterDialog, TheKindsStandInTheProgramsOrder)
{
    QStringList shown;
    QLayout *layout = d().smap->parentWidget()->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget())
            shown << w->objectName();
    EXPECT_EQ(shown, QStringList({"sdmo", "sgrp", "smap", "spro", "sexe", "ssav", "spcx", "stxt", "Command1"}));
    EXPECT_EQ(d().spro->text(), "Prop&erties (*.kmp,kgp)");
    EXPECT_TRUE(d().Command1->isDefault());
    EXPECT_TRUE(d().windowTitle().isEmpty());
}

} // namespace
