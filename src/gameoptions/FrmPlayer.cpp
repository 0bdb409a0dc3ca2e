#include "gameoptions/FrmPlayer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

FrmPlayer::FrmPlayer(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmPlayer"));
    auto *layout = new QVBoxLayout(this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(10);
    newplayer = new QCheckBox(QStringLiteral("&Enabled"), this);
    newplayer->setObjectName(QStringLiteral("newplayer"));
    layout->addWidget(Text1);
    layout->addWidget(newplayer);
    Q_UNUSED(m_ctx);
}
