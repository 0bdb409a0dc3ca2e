#include "gameoptions/EpisodeList.h"

#include "frame/ProgramContext.h"
#include "gameoptions/EpisodeRows.h"
#include "gameoptions/FrmDukeOptions.h"
#include "options/FrmOptions.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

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
