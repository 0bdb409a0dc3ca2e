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
    int step = 2;
    bool walked = false, abandoned = false;
    try {
        nof = false;
        Command1->setEnabled(false);
        step = 5;
        if (lstFoundFiles->currentItem() && lstFoundFiles->currentItem()->isSelected())
            Command1->setEnabled(true);
        step = 7;
        if (!skipseekclear)
            clearFound();
        step = 13;
        Frame1->hide();
        dirList->show();
        cmdSearch->setText(QStringLiteral("&Stop"));
        step = 16;
        if (!assistantSearching()) {
            try {
                dirList->setPath(driveRoot());
            } catch (const KivError &) {
                m_ctx.msgBox(QStringLiteral("Cannot Access that Location..."), Msg::OkOnly, Msg::Exclamation,
                             drvList->currentText());
                return;
            }
        }
        step = 24;
        const QString highlighted = dirList->highlighted();
        if (!highlighted.isEmpty()) {
            dirList->setPath(highlighted);
            return;
        }
        step = 28;
        cmdExit->setText(QStringLiteral("&Exit"));
        filList.Pattern = txtSearchSpec->text();
        step = 30;
        abandoned = walk();
        walked = true;
        step = 34;
        filList.Path = dirList->Path();
        step = 45;
        Frame1->show();
        dirList->hide();
        step = 66;
        addNoMatchRows();
        step = 68;
        endState();
    } catch (const KivError &error) {
        m_ctx.reportFault({QStringLiteral("WIN29461"),
                           QString::number(step),
                           QString::number(error.number()),
                           QStringLiteral("1"),
                           error.description(),
                           {filList.Path, walked && abandoned ? QStringLiteral("-1") : QStringLiteral("0"),
                            filList.Pattern, txtSearchSpec->text()}});
    }
}

void WinSeek::go()
{
    int step = 2;
    QString lastRow, start;
    bool walked = false, abandoned = false;
    try {
        clearFound();
        nof = false;
        Command1->setEnabled(false);
        step = 6;
        if (cmdSearch->text() == QLatin1String("&Stop")) {
            // A press while the walk runs: it ends at its next stop test.
            m_ctx.buffer().tmp1 = QStringLiteral("1");
            cmdSearch->setText(QStringLiteral("&Search"));
            m_thread.requestStop();
            endState();
            return;
        }
        step = 7;
        lastRow = QString::number(lstFoundFiles->count() - 1);
        cmdExit->setEnabled(false);
        step = 13;
        Frame1->hide();
        dirList->show();
        cmdSearch->setText(QStringLiteral("&Stop"));
        step = 16;
        try {
            dirList->setPath(driveRoot());
        } catch (const KivError &) {
            m_ctx.msgBox(QStringLiteral("Cannot Access that Location..."), Msg::OkOnly, Msg::Exclamation,
                         drvList->currentText());
            return;
        }
        step = 24;
        const QString highlighted = dirList->highlighted();
        if (!highlighted.isEmpty()) {
            dirList->setPath(highlighted);
            return;
        }
        step = 28;
        cmdExit->setText(QStringLiteral("&Exit"));
        filList.Pattern = txtSearchSpec->text();
        start = dirList->Path();
        step = 32;
        abandoned = walk();
        walked = true;
        step = 34;
        filList.Path = dirList->Path();
        Frame1->show();
        dirList->hide();
        step = 66;
        addNoMatchRows();
        step = 68;
        endState();
    } catch (const KivError &error) {
        m_ctx.reportFault(
            {QStringLiteral("WINS9461"),
             QString::number(step),
             QString::number(error.number()),
             QStringLiteral("1"),
             error.description(),
             {lastRow, filList.Pattern, start, walked && abandoned ? QStringLiteral("-1") : QStringLiteral("0")}});
    }
}

void WinSeek::cmdSearch_Click()
{
    go();
    Command1->setDefault(true);
}

void WinSeek::cmdExit_Click()
{
    m_ctx.buffer().tmp2 = QStringLiteral("1");
    m_ctx.buffer().tmp1 = QStringLiteral("CAN");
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
        m_ctx.buffer().tmp1 = QStringLiteral("1");
        m_thread.requestStop();
    }
    QDialog::closeEvent(event);
}

void WinSeek::mouseMoveEvent(QMouseEvent *event)
{
    MainWindowLinks::SubMouseMove(m_ctx);
    QDialog::mouseMoveEvent(event);
}
