// The properties dialog's buttons: the save (PropsOK) and the ways out, the
// file's properties sheet, the help page and the player modes' Auto Detect.
#include "filedata/FrmProperties.h"

#include "filedata/PlayerModes.h"
#include "files/FSearch.h"
#include "frame/Conversions.h"
#include "frame/Help.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FileView.h"
#include "mainwindow/MainSelection.h"
#include "mainwindow/MainViews.h"
#include "options/FrmOptions.h"
#include "platform/Desktop.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

bool FrmProperties::PropsOK()
{
    if (OptionControls::boxValue(m_ctx.frmOptions().emp) != 1)
        return false;
    ra->setText(QString::number(vscroll1->value()));
    if (cmbdoptions->currentIndex() < 0)
        cmbdoptions->setCurrentIndex(0);
    if (!m_ctx.launchCycle().RanDuke) {
        const int rating = vscroll1->value();
        if (rating < 1 || rating > 10) {
            m_ctx.msgBox(QStringLiteral("Map Rating Value must be between 1 and 10."), Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("Invalid entry"));
            return false;
        }
    }
    const PropertyRecord values = record();
    for (;;) {
        const PropertyFile::SaveResult saved =
            PropertyFile::save(m_ctx.selection().PropertyFileName, values, m_ctx.buffer().programversion);
        if (saved.ok)
            break;
        const MessageRequest ask = PropertyFile::saveFailedMessage(m_ctx.selection().PropertyFileName);
        // During a launch a file that cannot be written is told, and the
        // launch goes on: there is no dialog to go back to.
        if (m_ctx.launchCycle().DukeLoading) {
            m_ctx.msgBox(ask.text, Msg::OkOnly, ask.icon, ask.title);
            return false;
        }
        if (m_ctx.msgBox(ask.text, ask.buttons, ask.icon, ask.title) != Msg::Retry) {
            hide();
            return false;
        }
    }
    hide();
    return true;
}

// What OK and Cancel share: the mode word goes, and the search window comes
// back when it was open.
void FrmProperties::leave()
{
    Buffer &buffer = m_ctx.buffer();
    buffer.tmp6.clear();
    if (buffer.sfvis == QLatin1String("1"))
        m_ctx.fSearch().showAgain();
}

void FrmProperties::ok_Click()
{
    PropsOK();
    if (m_ctx.buffer().tmp6 == ModeWord::NORMALPROPS) {
        // The file whose properties these were is selected again in the list.
        FileView &list = *m_ctx.views().ListView1;
        for (int i = 0; i < list.ItemCount(); ++i) {
            if (PathHelpers::GetFileName(list.itemPath(i))
                    .compare(m_ctx.selection().umfi->text(), Qt::CaseInsensitive) == 0) {
                list.selectPath(list.itemPath(i));
                break;
            }
        }
    } else {
        m_ctx.selection().ls->setText(QString());
        m_ctx.selection().umfi->setText(QString());
        m_ctx.mainWindow().mapdoptions();
        m_ctx.frmDukeOptions().MakeCommandLine();
        if (m_ctx.programEnded())
            return;
        m_ctx.mainWindow().MakeLaunchString();
    }
    leave();
    m_ctx.views().ListView1->RefreshView();
}

void FrmProperties::cancel_Click()
{
    hide();
    leave();
}

void FrmProperties::Command2_Click()
{
    PathHelpers::ShowFileProperties(m_ctx.desktop(), m_ctx.selection().umdf);
}

void FrmProperties::Command3_Click()
{
    const QString page = Help::helpPage(m_ctx, QStringLiteral("help/properties.htm"));
    if (!QFileInfo(page).isFile()) {
        m_ctx.msgBox(QStringLiteral("Cannot find the Help File... You may have to Reinstall KIV."), Msg::OkOnly,
                     Msg::Exclamation, page);
        return;
    }
    Help::openByAssociation(m_ctx, page);
}

// Auto Detect: the player modes from the map's text file. A mode the file
// does not decide stays unticked.
void FrmProperties::Command1_Click()
{
    for (QCheckBox *box : {Check1, Check2, Check3})
        box->setChecked(false);
    const QString file = PlayerModes::textFile(m_ctx.selection().umdf);
    const QString shown = PlayerModes::shownName(m_ctx.selection().umfi->text());
    QString text;
    try {
        text = Conv::readText8(file);
    } catch (const KivError &error) {
        if (error.number() == ErrNo::FileNotFound || error.number() == ErrNo::PathNotFound)
            m_ctx.msgBox(QStringLiteral("Could Not Find The Text File: ") + shown, Msg::OkOnly, Msg::Exclamation,
                         QStringLiteral("No Info File Found"));
        else
            m_ctx.msgBox(QStringLiteral("Could Not Read The Text File: ") + shown + QStringLiteral("\r\n") +
                             error.description(),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error ") + Conv::numText(error.number()));
        return;
    }
    const PlayerModes modes = PlayerModes::detect(text);
    Check3->setChecked(modes.singlePlayer.value_or(false));
    Check2->setChecked(modes.dukeMatch.value_or(false));
    Check1->setChecked(modes.cooperative.value_or(false));
    const QString undecided = modes.undecidedMessage();
    if (!undecided.isEmpty())
        m_ctx.msgBox(undecided, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Cannot Complete"));
}
