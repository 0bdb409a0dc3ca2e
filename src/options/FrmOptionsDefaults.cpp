// The options page's reset to defaults.
#include "options/FrmOptions.h"

#include "frame/OptionControls.h"
#include "frame/ProgramOptionKeys.h"
#include "frame/SettingsKeys.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "options/ToolbarCodes.h"
#include "platform/KivError.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using OptionControls::boxValue;
using OptionControls::setBoxValue;

void FrmOptions::wireDefaults()
{
    FrmMain &main = m_ctx.frmMain();
    connect(default_, &QPushButton::clicked, this, &FrmOptions::default_Click);
    connect(main.mnudap, &QAction::triggered, this, &FrmOptions::mnudap_Click);
    connect(main.mnudtp, &QAction::triggered, this, &FrmOptions::mnudtp_Click);
}

void FrmOptions::default_Click()
{
    // The menu opens at the pointer over the button; a press from the
    // keyboard, with the pointer anywhere else, opens it under the button.
    QPoint at = QCursor::pos();
    if (!default_->rect().contains(default_->mapFromGlobal(at)))
        at = default_->mapToGlobal(default_->rect().bottomLeft() + QPoint(0, 1));
    m_ctx.frmMain().mnuoptionsd->popup(at);
}

// "All pages" and "This page" of the popup; the reactions of the boxes ask
// nothing while "DEF" stands in tmp5.
void FrmOptions::mnudap_Click()
{
    m_ctx.buffer().tmp5 = ModeWord::DEF;
    m_ctx.state().defaultall = true;
    icondefaults();
    m_ctx.buffer().tmp5.clear();
    m_ctx.state().defaultall = false;
}

void FrmOptions::mnudtp_Click()
{
    m_ctx.buffer().tmp5 = ModeWord::DEF;
    icondefaults();
    m_ctx.buffer().tmp5.clear();
}

void FrmOptions::icondefaults()
{
    Buffer &buffer = m_ctx.buffer();
    int step = 0;
    try {
        runGuarded([&] {
            const int tab = SSTab1->currentIndex();
            step = 3;
            // A stored reset resets nothing else.
            if (!resetToolbarOrders(step, tab)) {
                step = 26;
                if (tab == 0 || m_ctx.state().defaultall)
                    resetGeneralTab(step);
                step = 35;
                if (tab == 3 || m_ctx.state().defaultall)
                    resetSoundTab(step);
                step = 39;
                if (tab == 4 || m_ctx.state().defaultall)
                    resetAdvancedTab(step);
            }

            step = 57;
            if (buffer.tmp2 != ModeWord::skiptooltwice) {
                step = 58;
                m_ctx.mainWindow().LoadToolbarOrder();
            }
            step = 59;
            buffer.tmp2.clear();
            step = 60;
            m_ctx.state().saveicons = false;
        });
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("OPID5031"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = e.description()});
    } catch (const std::exception &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("OPID5031"),
                                      .step = QString::number(step),
                                      .number = QStringLiteral("0"),
                                      .mayContinue = QStringLiteral("1"),
                                      .description = QString::fromLocal8Bit(e.what())});
    }
}

bool FrmOptions::resetToolbarOrders(int &step, int tab)
{
    Buffer &buffer = m_ctx.buffer();
    if (tab != 2 && !m_ctx.state().saveicons && !m_ctx.state().defaultall)
        return false;
    step = 4;
    m_ctx.state().IgnoreToolbarGetSettings = true;
    step = 6;
    buffer.tbo = ToolbarCodes::resetMainOrder;
    buffer.sbo = ToolbarCodes::resetSmallOrder;
    buffer.tbo2.clear();
    buffer.sbo2.clear();
    step = 10;
    FrmIconSpacing &spacing = m_ctx.frmIconSpacing();
    spacing.UpDown1->setValue(48);
    step = 11;
    spacing.UpDown2->setValue(1);
    step = 18;
    if (!m_ctx.state().saveicons)
        return false;
    namespace K = ProgramOptionKeys;
    step = 19;
    m_ctx.writeSetting(K::section, K::toolBarOrder.name, buffer.tbo);
    step = 20;
    m_ctx.writeSetting(K::section, K::toolBarOrder2.name, buffer.tbo2);
    step = 21;
    m_ctx.writeSetting(K::section, K::switchBarOrder.name, buffer.sbo);
    step = 22;
    m_ctx.writeSetting(K::section, K::switchBarOrder2.name, buffer.sbo2);
    step = 23;
    m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::iconSpace1.name, QString::number(spacing.UpDown1->value()));
    step = 24;
    m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::iconSpace2.name, QString::number(spacing.UpDown2->value()));
    step = 25;
    m_ctx.state().saveicons = false;
    return true;
}

void FrmOptions::resetGeneralTab(int &step)
{
    step = 27;
    setBoxValue(exital, 0);
    step = 28;
    setBoxValue(det, 1);
    step = 29;
    setBoxValue(emp, 1);
    step = 30;
    setBoxValue(dskeys1, 0);
    step = 31;
    setBoxValue(dskeys2, 0);
    step = 32;
    setBoxValue(pass, 1);
    step = 33;
    b2->setChecked(true);
    step = 34;
    setBoxValue(ChKCheckUpdate, 1);
}

void FrmOptions::resetSoundTab(int &step)
{
    step = 36;
    setBoxValue(ChkSetBlaster, 0);
    step = 37;
    TxtSetBlaster->setText(QString());
    step = 38;
    setBoxValue(ChkSVGA, 0);
}

void FrmOptions::resetAdvancedTab(int &step)
{
    step = 40;
    cmd->setText(QStringLiteral("-MAP"));
    step = 41;
    saf->setText(QString());
    step = 42;
    setBoxValue(sem, 1);
    step = 43;
    sbf->setText(QString());
    step = 44;
    saf->setText(QString());
    step = 45;
    setBoxValue(sld, 1);
    step = 46;
    setBoxValue(batchpause, 1);
    step = 47;
    setBoxValue(sbos, 0);
    step = 48;
    setBoxValue(smpne, 1);
    step = 49;
    // The SVGA patch needs the batch file, so it keeps it.
    if (boxValue(ChkSVGA) == 0)
        setBoxValue(usp, 0);
    step = 50;
    setBoxValue(ChkShellSetup, 0);
    step = 51;
    setBoxValue(uspflme, 0);
    step = 52;
    setBoxValue(cpdl, 0);
    step = 53;
    setBoxValue(reopenkiv, 0);
    step = 54;
    setBoxValue(batchpause, 1);
    step = 56;
    setBoxValue(chkGroupLoad, 1);
}
