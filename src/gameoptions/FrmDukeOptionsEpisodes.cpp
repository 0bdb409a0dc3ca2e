// The episode tab of the game options page: which episode and level a game
// starts with.

#include "frame/Conversions.h"
#include "gameoptions/EpisodeRows.h"
#include "gameoptions/FrmDukeOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

void FrmDukeOptions::Optdefault_Click(bool on)
{
    if (on)
        setEpisodeFieldsEnabled(false);
}

void FrmDukeOptions::optepisode_Click(bool on)
{
    if (on)
        setEpisodeFieldsEnabled(true);
}

void FrmDukeOptions::setEpisodeFieldsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lelt, leet, lels, lees, skillcde, sll})
        w->setEnabled(enabled);
}

void FrmDukeOptions::numberBox_Change(QLineEdit *box, QScrollBar *spinner)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    const double number = Conv::leadingNumber(text);
    if (number < 1 || number > 99) {
        m_ctx.msgBox(QStringLiteral("Value Must be between 1 - 99"), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Invalid Entry"));
        box->setText(QStringLiteral("1"));
        return;
    }
    // The box holds its number only: a typed "3x" becomes "3", so that no
    // reader of the box (screenshots, store, switches) meets a non-number.
    const qint16 whole = Conv::roundToInt16(number);
    const QString plain = QString::number(whole);
    if (text != plain) {
        box->setText(plain);
        return;
    }
    spinner->setValue(whole);
    disshot();
}

void FrmDukeOptions::settleNumberBox(QLineEdit *box, QScrollBar *spinner)
{
    // A box the player left empty takes its spinner's number back.
    if (box->text().trimmed().isEmpty())
        box->setText(QString::number(spinner->value()));
}

void FrmDukeOptions::lees_Change(int value)
{
    leet->setText(QString::number(value));
    disshot();
}

void FrmDukeOptions::lels_Change(int value)
{
    lelt->setText(QString::number(value));
    disshot();
}

void FrmDukeOptions::List1_RowChange(int row)
{
    if (row >= 0)
        List1_Click(row);
}

void FrmDukeOptions::List1_ItemClick(QListWidgetItem *item)
{
    List1_Click(List1->row(item));
}

void FrmDukeOptions::List1_Click(int row)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lelt, leet, lels, lees, sll, skillcde})
        w->setEnabled(true);
    optepisode->setChecked(true);
    const EpisodeRows::Level chosen = EpisodeRows::levelAt(row, List1->count());
    if (chosen.episode == 0) {
        showPlaceholder();
        return;
    }
    leet->setText(QString::number(chosen.episode));
    lelt->setText(QString::number(chosen.level));
    HScroll1->setValue(0);
    disshot();
}
