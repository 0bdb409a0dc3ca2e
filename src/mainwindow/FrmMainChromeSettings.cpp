// The window's colours, the explorer list's file-type filter, the tips
// switch and the icon spacing, each held by its own dialog.
#include "mainwindow/FrmMain.h"

#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "mainwindow/ChromeSupport.h"
#include "mainwindow/ChromeWidgets.h"
#include "mainwindow/FileFilter.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmColor.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmPPattern.h"
#include "mainwindow/FrmTips.h"
#include "platform/KivError.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

// The colour dialog holds the colours; it colours the widgets named here.
// The form target is the client area, so the menu bar keeps its colours.
FrmColor &FrmMain::colours()
{
    FrmColor &dialog = m_ctx.frmColor();
    if (!m_coloursWired) {
        dialog.setTargets({client, splitbar, FolderTree1, ListView1, pattern1},
                          {client, posfav, FavTree1, FavFile1, nullptr});
        m_coloursWired = true;
    }
    return dialog;
}

void FrmMain::SetDefaults()
{
    colours().SetDefaults();
}

void FrmMain::loadcolors()
{
    colours().loadcolors();
}

void FrmMain::DoColor()
{
    colours().DoColor();
}

// "Set KIV Window Colors" and the colour button.
void FrmMain::colourCommand()
{
    colours().openDialog();
}

FrmPPattern &FrmMain::filterDialog()
{
    FrmPPattern &dialog = m_ctx.frmPPattern();
    if (!m_filterWired) {
        connect(&dialog, &FrmPPattern::DoPattern, this, &FrmMain::DoPattern);
        m_filterWired = true;
    }
    return dialog;
}

void FrmMain::TickCheckBoxes()
{
    filterDialog().TickCheckBoxes();
}

void FrmMain::updatepattern()
{
    filterDialog().updatepattern();
}

void FrmMain::DoPattern()
{
    try {
        const FileFilter::Applied applied = FileFilter::DoPattern(
            pattern1->currentIndex(), m_ctx.readSetting(SettingsKeys::section, SettingsKeys::fileFilterCustom.name,
                                                        SettingsKeys::fileFilterCustom.missing));
        FilterFile = applied.FilterFile;
        FilterDisplay = applied.FilterDisplay;
        if (applied.tooltip)
            pattern1->setToolTip(*applied.tooltip);
        ListView1->setFilePattern(applied.FilePattern);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("DOPA7431"),
                           .step = QStringLiteral("1"),
                           .number = QString::number(error.number())});
    }
}

// A choice in the filter box, by the player or by start-up.
void FrmMain::pattern1Click(int index)
{
    if (index < 0)
        return;
    int step = 1;
    try {
        m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::fileFilter.name, QString::number(index));
        if (index == 0) {
            step = 2;
            pattern1->setToolTip(FileFilter::allFilesTip);
            DoPattern();
            return;
        }
        step = 3;
        TickCheckBoxes();
        step = 4;
        FrmPPattern &dialog = filterDialog();
        const QRect outer = outerGeometry();
        // Near the window's corner; showModal keeps it whole on the screen, as
        // its Ok is its only way out.
        ChromeSupport::moveToTwips(
            dialog, FileFilter::dialogPosition(outer.top(), outer.left(), outer.height(), outer.width(), WindowAdjust));
        if (m_ctx.state().Loading)
            return;
        step = 5;
        m_ctx.showModal(dialog);
    } catch (const KivError &) {
        m_ctx.msgBox(QStringLiteral("Unknown Error Displaying File Filters..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step));
    }
}

// "Display Tips During Startup": its check mark has flipped already; the
// tips window's box follows it, and its reaction stores the switch too.
void FrmMain::tipsAtStartupCommand()
{
    const bool on = mnutipsstartup->isChecked();
    m_ctx.frmTips().chkLoadTipsAtStartup->setChecked(on);
    mnutipsstartup->setChecked(on);
    ChromeSupport::writeSettings(
        m_ctx, SettingsKeys::section,
        {{SettingsKeys::showStartupTips.name, on ? QStringLiteral("1") : QStringLiteral("0")}});
}

void FrmMain::iconSpacingCommand()
{
    m_ctx.frmIconSpacing().openDialog();
}
