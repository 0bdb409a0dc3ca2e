// The choices of the property-file searches: the four kinds kept exclusive,
// the day chooser with its month view, and the range lists.
#include "files/FSearch.h"

#include "files/FilterChoices.h"
#include "frame/Conversions.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void FSearch::wireChoices()
{
    for (QRadioButton *kind : {ofaf, oss, ompl, omw})
        connect(kind, &QRadioButton::toggled, this, &FSearch::kindClicked);
    connect(CmdExpand, &QPushButton::clicked, this, &FSearch::CmdExpand_Click);
    connect(mpcom, &QCalendarWidget::clicked, this, &FSearch::mpcom_DateClick);
    connect(mpcom, &QCalendarWidget::activated, this, &FSearch::mpcom_DateClick);
    connect(TxtDate, &QLineEdit::textChanged, this, &FSearch::TxtDate_Change);
    connect(mwcom1, &QComboBox::currentIndexChanged, this, &FSearch::mwcom1_Click);
    connect(mwcom2, &QComboBox::currentIndexChanged, this, &FSearch::mwcom2_Click);
    connect(mwcom3, &QComboBox::currentIndexChanged, this, &FSearch::mwcom3_Click);
    connect(sst, &QLineEdit::textEdited, this, &FSearch::sst_KeyPress);
    connect(fft, &QLineEdit::textEdited, this, &FSearch::fft_KeyPress);
}

void FSearch::kindClicked(bool checked)
{
    if (checked)
        changeopt();
}

// The first of ofaf, ompl, oss and omw that is selected stays selected.
void FSearch::changeopt()
{
    bool kept = false;
    for (QRadioButton *kind : {ofaf, ompl, oss, omw}) {
        if (kind->isChecked() && !kept)
            kept = true;
        else if (kind->isChecked())
            kind->setChecked(false);
    }
}

void FSearch::CmdExpand_Click()
{
    ompl->setChecked(true);
    if (CmdExpand->text() == QLatin1String(">>")) {
        // Opened over the controls below the date.
        const QPoint below = TxtDateFull->mapTo(this, QPoint(0, TxtDateFull->height()));
        mpcom->adjustSize();
        mpcom->move(qMax(0, qMin(below.x(), width() - mpcom->width())), below.y());
        mpcom->show();
        mpcom->raise();
        CmdExpand->setText(QStringLiteral("<<"));
    } else {
        mpcom->hide();
        CmdExpand->setText(QStringLiteral(">>"));
    }
}

void FSearch::mpcom_DateClick()
{
    TxtDate->setText(Conv::dateText(mpcom->selectedDate()));
    mpcom->hide();
    CmdExpand->setText(QStringLiteral(">>"));
}

void FSearch::TxtDate_Change()
{
    TxtDateFull->setText(FilterChoices::dateFull(Conv::parseDate(TxtDate->text())));
}

void FSearch::mwcom1_Click(int row)
{
    if (row < 0)
        return;
    mwcom2->clear();
    mwcom3->clear();
    // Filling From chooses its first item, which fills To from there.
    mwcom2->addItems(FilterChoices::levels(row));
    if (mwcom3->count() == 0)
        mwcom2_Click(0);
}

void FSearch::mwcom2_Click(int row)
{
    if (row < 0)
        return;
    omw->setChecked(true);
    mwcom3->clear();
    mwcom3->addItems(FilterChoices::levelsFrom(mwcom1->currentIndex(), row));
    mwcom3->setCurrentIndex(0);
}

void FSearch::mwcom3_Click(int row)
{
    if (row >= 0)
        omw->setChecked(true);
}

void FSearch::sst_KeyPress(const QString &)
{
    oss->setChecked(true);
}

void FSearch::fft_KeyPress(const QString &)
{
    ofaf->setChecked(true);
}
