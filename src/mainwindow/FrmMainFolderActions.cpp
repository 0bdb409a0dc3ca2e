// The maps-folder and search buttons of the main toolbar: each acts on the
// mouse button that was released over it.
#include "mainwindow/FrmMain.h"

#include "files/FSearch.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptionKeys.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmDiag.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

void FrmMain::image9mouseup()
{
    int step = 0;
    try {
        Image9->setDown(false);
        if (m_ctx.state().viewmode == QLatin1String("2"))
            return;
        const FrmOptions &options = m_ctx.frmOptions();
        const QString maps = QDir::cleanPath(options.md->text());
        const QString game = QDir::cleanPath(options.gameFolder());
        // The right button goes to the game folder, so that is the folder it
        // must find; any other button tests the maps folder.
        const QString target = buttonvalue == 2 ? game : maps;
        if (PathHelpers::FileExists(target)) {
            ls->setText(QStringLiteral(">>>>>> PLEASE WAIT... SCANNING FOLDER"));
            if (buttonvalue == 0 || buttonvalue == 1 || buttonvalue == 2)
                FolderTree1->SelectNode(target);
            umfi->setText(QString());
            umdf.clear();
            umdi->setText(FolderTree1->SelectedNodePath());
            FolderTree1->setSelectedNodeExpanded(true);
            ls->setText(QString());
            return;
        }
        step = 105;
        if (m_ctx.state().Loading) {
            FolderTree1->hide();
            ListView1->hide();
            pattern1->hide();
        }
        m_ctx.msgBox(QStringLiteral("The Maps Folder or Duke Nukem Path Specified  ") + QStringLiteral("\r\n") +
                         QStringLiteral("in the Program Options Page does not Exist..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Cannot Move to Maps Folder"));
        FolderTree1->show();
        ListView1->show();
        pattern1->show();
    } catch (const KivError &) {
        m_ctx.msgBox(QStringLiteral("There was an Error moving to the Maps Folder..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Error ") + Conv::numText(step));
        if (FolderTree1->hasSelectedNode())
            umdi->setText(FolderTree1->SelectedNodePath());
    }
}

void FrmMain::image0mouseup()
{
    int step = 0;
    try {
        step = 1;
        Image0->setDown(false);
        step = 2;
        SubMouseMove();
        step = 10;
        if (buttonvalue != 0 && buttonvalue != 1) {
            step = 80;
            if (buttonvalue == 2)
                m_ctx.fSearch().command5click();
            return;
        }
        step = 14;
        FSearch &search = m_ctx.fSearch();
        search.ofaf->setChecked(true);
        search.List1->clear();
        search.List2->clear();
        m_ctx.buffer().tmp1.clear();
        step = 16;
        FrmOptions &options = m_ctx.frmOptions();
        step = 18;
        if (!OptionControls::ticked(options.emp) && OptionControls::boxValue(options.smpne) != 0) {
            step = 20;
            FrmDiag &notice = m_ctx.frmDiag();
            notice.setMessage(QStringLiteral("The `Map Properties` Feature is not Currently Enabled. The") +
                              QStringLiteral("\r\n") +
                              QStringLiteral("Search Page Relies on This Function to Work Correctly...") +
                              QStringLiteral("\r\n\r\n") +
                              QStringLiteral("You Can Enable this Feature in The Program Options Page."));
            notice.placeBelowMessage();
            step = 34;
            m_ctx.showModal(notice);
            if (m_ctx.programEnded())
                return;
            step = 36;
            if (notice.dsa->isChecked()) {
                step = 37;
                m_ctx.writeSetting(ProgramOptionKeys::section, ProgramOptionKeys::showPropertiesNotEnabled.name,
                                   QStringLiteral("0"));
                step = 39;
                OptionControls::setBoxValue(options.smpne, 0);
            }
        }
        step = 55;
        m_ctx.showModal(search);
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("Cannot Open Windows Search Page..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Error ") + Conv::numText(error.number()) + QLatin1Char(':') +
                         Conv::numText(step));
    }
}
