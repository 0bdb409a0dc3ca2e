#include "gameoptions/FrmDukeOptions.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

FrmDukeOptions::FrmDukeOptions(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmDukeOptions"));
    setWindowTitle(QStringLiteral("Duke Nukem Options"));
    auto *layout = new QVBoxLayout(this);
    ConfigFile = new QLineEdit(this);
    ConfigFile->setObjectName(QStringLiteral("ConfigFile"));
    GameCon = new QLineEdit(this);
    GameCon->setObjectName(QStringLiteral("GameCon"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    layout->addWidget(ConfigFile);
    layout->addWidget(GameCon);
    layout->addWidget(List1);
}

FrmDukeOptions::~FrmDukeOptions() = default;

void FrmDukeOptions::activated() {}

void FrmDukeOptions::LoadDOFromReg() {}

void FrmDukeOptions::defaults() {}

void FrmDukeOptions::SubSaveSettings() {}

void FrmDukeOptions::MakeCommandLine()
{
    Q_UNUSED(m_ctx);
}
