#include "frame/FrmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmAbout::FrmAbout(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("  About"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    layout->addWidget(Label1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

void FrmAbout::activated()
{
    Label1->setText(QStringLiteral("KIV ") + m_ctx.buffer().programversion + QStringLiteral("  build ") +
                    m_ctx.buffer().Build);
}
