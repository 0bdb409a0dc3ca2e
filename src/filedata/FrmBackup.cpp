#include "filedata/FrmBackup.h"

FrmBackup::FrmBackup(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBackup"));
    setWindowTitle(QStringLiteral(" Backup Duke Nukem Data Files"));
}

void FrmBackup::ok()
{
    Q_UNUSED(m_ctx);
}
