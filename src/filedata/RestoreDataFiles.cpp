#include "filedata/RestoreDataFiles.h"

#include "filedata/DataFileRestore.h"
#include "frame/ProgramContext.h"
#include "options/FrmOptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace filecoms {

void RestoreDataFiles(ProgramContext &ctx)
{
    const FrmOptions &options = ctx.frmOptions();
    DataFileRestore::Inputs in;
    in.versionRow = options.gameVersion();
    in.full = options.regfull->isChecked();
    in.shareware = options.regsw->isChecked();
    in.gameFolder = options.gameFolder();
    in.programFolder = ctx.buffer().lad();
    DataFileRestore::RestoreDataFiles(in, ctx.dialogs(), ctx.files());
}

} // namespace filecoms
