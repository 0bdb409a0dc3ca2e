#include "launcher/FrmDemoDiag.h"

#include "frame/OptionControls.h"
#include "frame/ProgramOptionKeys.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

FrmDemoDiag::FrmDemoDiag(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmDemoDiag"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
    Image1->setFixedSize(32, 32);
    Label1 = new QLabel(QStringLiteral("When The Game has Loaded, Keep Hitting a Key Until  You Reach The Menu Screen "
                                       "and The Demo Will Play."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("NOTE: Duke Demos Only Play On The Same Game Version It Was Recorded From. If "
                                       "The Demo Does Not Play, It Was Likely Recorded With a Different Version of "
                                       "Duke Nukem 3D From What you Have."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    dsa = new QCheckBox(QStringLiteral("Don`t &Show This Again"), this);
    dsa->setObjectName(QStringLiteral("dsa"));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Label2, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);
    layout->addWidget(dsa, 3, 0, 1, 2);
    layout->addWidget(Command1, 3, 2, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(Twips::toPixels(4890));
    // A fixed window, as tall as its texts need at that width.
    setFixedSize(Twips::toPixels(4890), std::max(Twips::toPixels(2400) - Twips::toPixels(390),
                                                 layout->totalHeightForWidth(Twips::toPixels(4890))));

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void FrmDemoDiag::offer(ProgramContext &ctx)
{
    FrmOptions &options = ctx.frmOptions();
    if (!OptionControls::ticked(options.sld))
        return;
    QPointer<FrmDemoDiag> notice = &ctx.frmDemoDiag();
    ctx.showModal(*notice);
    const bool dontShow = notice && !notice->m_discarded && notice->dsa->isChecked();
    if (dontShow)
        OptionControls::setBoxValue(options.sld, 0);
    ctx.writeSetting(ProgramOptionKeys::section, ProgramOptionKeys::loadDemoDialog.name,
                     QString::number(OptionControls::boxValue(options.sld)));
}

void FrmDemoDiag::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted()) {
        m_discarded = true;
        m_ctx.unloadDemoDiag();
    }
}
