// The engine's two runs: go2 for the Search Assistant, go behind the
// finder's Start; and the finder's buttons and lists.
#include "files/WinSeek.h"

#include "files/FSearch.h"
#include "files/FolderSource.h"
#include "files/MainWindowLinks.h"
#include "files/SeekFolderList.h"
#include "frame/ProgramContext.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void WinSeek::go2()
{
    if (m_thread.running())
        return;
    RunSteps run;
    try {
        nof = false;
        Command1->setEnabled(false);
        run.step = 5;
        if (lstFoundFiles->currentItem() && lstFoundFiles->currentItem()->isSelected())
            Command1->setEnabled(true);
        run.step = 7;
        if (!skipseekclear)
            clearFound();
        walkSteps(run, !assistantSearching());
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("WIN29461"),
                           .step = QString::number(run.step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .description = error.description(),
                           .context = {filList.Path, run.result(), filList.Pattern, txtSearchSpec->text()}});
    }
}

void WinSeek::go()
{
    RunSteps run;
    QString lastRow;
    try {
        clearFound();
        nof = false;
        Command1->setEnabled(false);
        run.step = 6;
        if (cmdSearch->text() == QLatin1String("&Stop")) {
            // A press while the walk runs: it ends at its next stop test.
            m_ctx.buffer().tmp1 = ModeWord::walkStops;
            cmdSearch->setText(QStringLiteral("&Search"));
            m_thread.requestStop();
            endState();
            return;
        }
        run.step = 7;
        lastRow = QString::number(lstFoundFiles->count() - 1);
        cmdExit->setEnabled(false);
        walkSteps(run, true);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("WINS9461"),
                           .step = QString::number(run.step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .description = error.description(),
                           .context = {lastRow, filList.Pattern, run.start, run.result()}});
    }
}

// The steps both runs share: the folder list in the found list's place, the
// walk from the drive's root or from the folder the caller chose, and the
// found list's end state.
void WinSeek::walkSteps(RunSteps &run, bool fromDriveRoot)
{
    run.step = 13;
    Frame1->hide();
    dirList->show();
    cmdSearch->setText(QStringLiteral("&Stop"));
    run.step = 16;
    if (fromDriveRoot) {
        try {
            dirList->setPath(driveRoot());
        } catch (const KivError &) {
            m_ctx.msgBox(QStringLiteral("Cannot Access that Location..."), Msg::OkOnly, Msg::Exclamation,
                         drvList->currentText());
            return;
        }
    }
    run.step = 24;
    const QString highlighted = dirList->highlighted();
    if (!highlighted.isEmpty()) {
        dirList->setPath(highlighted);
        return;
    }
    run.step = 28;
    cmdExit->setText(QStringLiteral("&Exit"));
    filList.Pattern = txtSearchSpec->text();
    run.start = dirList->Path();
    run.step = 32;
    run.abandoned = walk();
    run.walked = true;
    run.step = 34;
    filList.Path = dirList->Path();
    Frame1->show();
    dirList->hide();
    run.step = 66;
    addNoMatchRows();
    run.step = 68;
    endState();
}

void WinSeek::cmdSearch_Click()
{
    go();
    Command1->setDefault(true);
}

void WinSeek::cmdExit_Click()
{
    m_ctx.buffer().tmp2 = ModeWord::finderExit;
    m_ctx.buffer().tmp1 = ModeWord::CAN;
    clearFound();
    hide();
    m_ctx.unloadWinSeek();
}

void WinSeek::takeProgram(bool keepRows)
{
    const QListWidgetItem *item = lstFoundFiles->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString row = item->text();
    const PathRules &rules = PathRules::host();
    FrmOptions &options = m_ctx.frmOptions();
    options.pdf->setText(row);
    options.PF->setText(rules.fileName(row));
    options.pd->setText(rules.folder(row));
    if (!keepRows)
        clearFound();
    hide();
}

void WinSeek::Command1_Click()
{
    takeProgram(false);
}

void WinSeek::Command2_Click()
{
    hide();
    clearFound();
}

void WinSeek::lstFoundFiles_Click()
{
    Command1->setDefault(true);
    if (nof) {
        lstFoundFiles->clearSelection();
        lstFoundFiles->setCurrentItem(nullptr);
        Command1->setEnabled(false);
        return;
    }
    Command1->setEnabled(lstFoundFiles->currentItem() && lstFoundFiles->currentItem()->isSelected());
}

void WinSeek::lstFoundFiles_DblClick()
{
    if (!nof)
        takeProgram(true);
}

void WinSeek::dirList_DblClick()
{
    const QString folder = dirList->highlighted();
    if (folder.isEmpty())
        return;
    try {
        dirList->showListing(folder, HostFolderSource().list(folder, SeekPattern()).subfolders);
    } catch (const KivError &) {
        // A folder that cannot be read: the list stays where it was.
    }
}

void WinSeek::closeEvent(QCloseEvent *event)
{
    // The close box: no walk runs on a closed window.
    if (m_thread.running()) {
        m_ctx.buffer().tmp1 = ModeWord::walkStops;
        m_thread.requestStop();
    }
    QDialog::closeEvent(event);
}

void WinSeek::mouseMoveEvent(QMouseEvent *event)
{
    MainWindowLinks::SubMouseMove(m_ctx);
    QDialog::mouseMoveEvent(event);
}
