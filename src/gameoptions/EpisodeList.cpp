#include "gameoptions/EpisodeList.h"

#include "frame/ProgramContext.h"
#include "gameoptions/EpisodeRows.h"
#include "gameoptions/FrmDukeOptions.h"
#include "options/FrmOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

namespace EpisodeList {

void fill(ProgramContext &ctx)
{
    fill(ctx, ctx.frmDukeOptions());
}

void fill(ProgramContext &ctx, FrmDukeOptions &page)
{
    FrmOptions &options = ctx.frmOptions();
    page.List1->clear();
    page.List1->addItems(EpisodeRows::rows(options.regsw->isChecked(), options.gameVersion()));
}

} // namespace EpisodeList

void FrmDukeOptions::listRowClicked(int row)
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
