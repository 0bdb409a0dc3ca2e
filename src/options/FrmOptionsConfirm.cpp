// The options page's OK and Cancel actions.
#include "frame/MainWindow.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"

#include "frame/OptionControls.h"
#include "frame/ProgramOptionKeys.h"
#include "frame/SettingsKeys.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmIconSpacing.h"
#include "options/ToolbarCodes.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using OptionControls::boxValue;
using ToolbarCodes::Bar;

namespace {

QStringList rows(const QListWidget *list)
{
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions << list->item(i)->text();
    return captions;
}

// The stored form of a path: trimmed. The host's file system tells letter
// case apart, so the path keeps its case.
QString storedPath(const QLineEdit *box)
{
    return box->text().trimmed();
}

} // namespace

void FrmOptions::wireConfirmation()
{
    connect(Command9, &QPushButton::clicked, this, &FrmOptions::Command9_Click);
    connect(ok, &QPushButton::clicked, this, &FrmOptions::ok1);
    connect(Command2, &QPushButton::clicked, this, &FrmOptions::cancelPage);
}

void FrmOptions::reject()
{
    cancelPage();
}

void FrmOptions::ok1()
{
    int step = 0;
    // Confirming the first run's page; the confirmation ends that mode.
    const bool firstRun = m_ctx.state().firsttimeload;
    try {
        runGuarded([&] {
            if (!okChecks(step))
                return;
            okCompletePaths(step);
            okStoreOptions(step);
            if (okCloseOrQuit(step))
                return;
            okStoreToolbarOrders(step, firstRun);
        });
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("OPOK9471"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .description = e.description()});
    } catch (const std::exception &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("OPOK9471"),
                                      .step = QString::number(step),
                                      .number = QStringLiteral("0"),
                                      .description = QString::fromLocal8Bit(e.what())});
    }
}

// A refusal names what is wrong; nothing is stored and the page stays.
void FrmOptions::okRefuse(const QString &text, const QString &title, int tab)
{
    m_ctx.msgBox(text, Msg::OkOnly, Msg::Exclamation, title);
    if (tab >= 0)
        SSTab1->setCurrentIndex(tab);
}

bool FrmOptions::okChecks(int &step)
{
    step = 1;
    m_ctx.mainWindow().EpisodeList();
    cmd->setText(QLatin1Char(' ') + cmd->text().trimmed());

    step = 3;
    if (pdf->text().size() < 4) {
        step = 4;
        okRefuse(QStringLiteral("You Must Enter The Duke3D Program Location Before You can Continue."),
                 QStringLiteral("Incomplete Setup"), 1);
        step = 5;
        return false;
    }
    step = 8;
    // What is checked is what is stored: the path trimmed.
    if (!storedPath(TxtFavFileToUse).isEmpty() && !FileSystem::exists(storedPath(TxtFavFileToUse))) {
        okRefuse(QStringLiteral("The Path to the `Defaults Favorites folder` is Invalid..."),
                 QStringLiteral("Options Error"), 1);
        return false;
    }
    step = 9;
    if (boxValue(ChkSetBlaster) == 1 && TxtSetBlaster->text().isEmpty() && !m_ctx.state().Loading) {
        okRefuse(QStringLiteral("   The `Enable SetBlaster Command` in the `Sound and Screen` \r\n   Section has "
                                "been Activated but the Command box is blank...\r\n\r\nEither disable the "
                                "Option or enter the desired command into the Box."),
                 QStringLiteral("No Command Set"), -1);
        return false;
    }
    step = 10;
    if (pdf->text().trimmed().isEmpty() || !FileSystem::exists(pdf->text().trimmed())) {
        okRefuse(QStringLiteral("The Duke Nukem Path is not Valid..."), pdf->text(), -1);
        return false;
    }
    return true;
}

void FrmOptions::okCompletePaths(int &step)
{
    step = 11;
    if (md->text().trimmed().isEmpty())
        md->setText(m_ctx.buffer().lad());
    // An empty favorites root would leave the favorites nowhere.
    if (TxtFavFileToUse->text().trimmed().isEmpty())
        TxtFavFileToUse->setText(m_ctx.programPath(QStringLiteral("Favorites")));
    step = 12;
    SubUpdatePaths();
    m_ctx.state().firsttimeload = false;
}

void FrmOptions::okStoreOptions(int &step)
{
    namespace K = ProgramOptionKeys;
    step = 20;
    const auto box = [this](const SettingKey &key, const QCheckBox *control) {
        m_ctx.writeSetting(K::section, key.name, QString::number(boxValue(control)));
    };
    const auto text = [this](const SettingKey &key, const QString &value) {
        m_ctx.writeSetting(K::section, key.name, value);
    };
    box(K::exitAfterLaunch, exital);
    text(K::duke3DDir, pd->text());
    text(K::version, QString::number(cvno->currentIndex()));
    box(K::passSwitch, pass);
    box(K::mapProperties, emp);
    box(K::detectScreenShots, det);
    box(K::keykillOption, dskeys1);
    box(K::keykillOptionBuild, dskeys2);
    box(K::enableSvgaMode, ChkSVGA);
    box(K::updateCheck, ChKCheckUpdate);
    step = 21;
    QString border = QStringLiteral("1");
    if (b2->isChecked())
        border = QStringLiteral("2");
    if (b3->isChecked())
        border = QStringLiteral("3");
    text(K::displayBorder, border);
    text(K::registration, regfull->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    step = 22;
    text(K::duke3DFull, storedPath(pdf));
    text(K::editorFull, storedPath(medf));
    text(K::pcxViewerFull, storedPath(pvdf));
    text(K::mapsDir, storedPath(md));
    text(K::viewFull, storedPath(npdf));
    text(K::kivFavFile, storedPath(TxtFavFileToUse));
    text(K::browser, storedPath(TxtBrowser));
    step = 23;
    box(K::loadDemoDialog, sld);
    box(K::editMapDialog, sem);
    box(K::showPropertiesNotEnabled, smpne);
    text(K::switchAfterName, saf->text());
    text(K::switchBeforeName, sbf->text());
    box(K::buildOpeningScreen, sbos);
    box(K::shellSetup, ChkShellSetup);
    box(K::useShellProgram, usp);
    box(K::pauseAfter, cpdl);
    box(K::reopenKiv, reopenkiv);
    box(K::editorShellProgram, uspflme);
    box(K::batchFilePause, batchpause);
    text(K::userMapCommand, cmd->text());
    box(K::loadGroup, chkGroupLoad);
    step = 24;
    box(K::setBlasterEnable, ChkSetBlaster);
    text(K::setblasterCommand, TxtSetBlaster->text());
    box(K::svgaSupport, ChkSVGA);
    step = 25;
    FrmIconSpacing &spacing = m_ctx.frmIconSpacing();
    m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::iconSpace1.name, QString::number(spacing.UpDown1->value()));
    m_ctx.writeSetting(SettingsKeys::section, SettingsKeys::iconSpace2.name, QString::number(spacing.UpDown2->value()));
}

bool FrmOptions::okCloseOrQuit(int &step)
{
    step = 26;
    hide();
    setWindowTitle(QStringLiteral("Program Options"));

    step = 27;
    if (!ChangeDukeLoc)
        return false;
    m_ctx.msgBox(QStringLiteral("KIV will now quit so you can reload it with the new Duke Nukem Location..."),
                 Msg::OkOnly, Msg::Information, QStringLiteral("Location changed"));
    m_ctx.state().PremExit = true;
    m_ctx.mainWindow().unloadMainWindow();
    if (!m_ctx.programEnded())
        m_ctx.endProgram();
    return true;
}

void FrmOptions::okStoreToolbarOrders(int &step, bool firstRun)
{
    Buffer &buffer = m_ctx.buffer();
    step = 30;
    if (List1->count() + List2->count() != ToolbarCodes::itemCount(Bar::Main)) {
        step = 31;
        m_ctx.mainWindow().LoadToolbarOrder();
    }
    step = 32;
    if (List3->count() + List4->count() != ToolbarCodes::itemCount(Bar::Small))
        m_ctx.mainWindow().LoadToolbarOrder();

    step = 38;
    const QString mainOrder = ToolbarCodes::encode(Bar::Main, rows(List1));
    const QString mainAvailable = ToolbarCodes::encode(Bar::Main, rows(List2));
    const QString smallOrder = ToolbarCodes::encode(Bar::Small, rows(List3));
    const QString smallAvailable = ToolbarCodes::encode(Bar::Small, rows(List4));
    step = 58;
    buffer.tbo = mainOrder;
    buffer.tbo2 = mainAvailable;
    buffer.sbo = smallOrder;
    buffer.sbo2 = smallAvailable;

    step = 60;
    const ToolbarCodes::Orders orders{buffer.tbo, buffer.tbo2, buffer.sbo, buffer.sbo2};
    if (ToolbarCodes::check(orders) == ToolbarCodes::Check::Good) {
        step = 74;
        namespace K = ProgramOptionKeys;
        m_ctx.writeSetting(K::section, K::form.name, QStringLiteral("1"));
        m_ctx.writeSetting(K::section, K::toolBarOrder.name, mainOrder);
        m_ctx.writeSetting(K::section, K::toolBarOrder2.name, mainAvailable);
        m_ctx.writeSetting(K::section, K::switchBarOrder.name, smallOrder);
        m_ctx.writeSetting(K::section, K::switchBarOrder2.name, smallAvailable);
        step = 330;
        m_ctx.mainWindow().ArrangeToolbars();
        // On the first run the game options are set to the game folder's
        // files right after this page and build the switch strings then;
        // built now, they would warn about files the game options do not
        // name yet.
        if (firstRun)
            return;
        step = 340;
        m_ctx.frmDukeOptions().MakeCommandLine();
        step = 344;
        m_ctx.mainWindow().MakeLaunchString();
        return;
    }

    step = 3000;
    if (m_ctx.msgBox(QStringLiteral("The Toolbar Order Info is Corrupt - Do You Want To Reset It?"), Msg::YesNo,
                     Msg::Critical) == Msg::Yes) {
        SSTab1->setCurrentIndex(2);
        m_ctx.state().saveicons = true;
        buffer.tmp2.clear();
        buffer.tmp1.clear();
        icondefaults();
    }
}

void FrmOptions::cancelPage()
{
    if (m_ctx.state().firsttimeload) {
        const Msg::Answer answer = m_ctx.msgBox(
            QStringLiteral("Setup is not Completed... KIV cannot continue until\r\nthe Options are saved by Clicking "
                           "the OK Button.\r\n\r\n              Do you still want to Exit?"),
            Msg::YesNo, Msg::Question, QStringLiteral("Exiting KIV"));
        if (answer != Msg::Yes)
            return;
        m_ctx.mainWindow().unloadMainWindow();
        hide();
        if (!m_ctx.programEnded())
            m_ctx.endProgram();
        return;
    }
    m_ctx.mainWindow().loadoptionreg();
    if (m_ctx.programEnded())
        return;
    m_ctx.selection().ls->clear();
    hide();
    m_ctx.mainWindow().LoadToolbarOrder();
}
