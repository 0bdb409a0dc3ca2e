// The options page's OK and Cancel actions.
#include "options/FrmOptions.h"

#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/FrmMain.h"
#include "options/OptionControls.h"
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
    const bool firstRun = m_ctx.frmMain().firsttimeload;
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
        m_ctx.reportFault(FaultReport{QStringLiteral("OPOK9471"),
                                      QString::number(step),
                                      QString::number(e.number()),
                                      QString(),
                                      e.description(),
                                      {}});
    } catch (const std::exception &e) {
        m_ctx.reportFault(FaultReport{QStringLiteral("OPOK9471"),
                                      QString::number(step),
                                      QStringLiteral("0"),
                                      QString(),
                                      QString::fromLocal8Bit(e.what()),
                                      {}});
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
    FrmMain &main = m_ctx.frmMain();
    step = 1;
    main.EpisodeList();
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
    if (boxValue(ChkSetBlaster) == 1 && TxtSetBlaster->text().isEmpty() && !main.Loading) {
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
    m_ctx.frmMain().firsttimeload = false;
}

void FrmOptions::okStoreOptions(int &step)
{
    const QString section = QStringLiteral("Program Options");
    step = 20;
    const auto box = [this, &section](const QString &key, const QCheckBox *control) {
        m_ctx.writeSetting(section, key, QString::number(boxValue(control)));
    };
    const auto text = [this, &section](const QString &key, const QString &value) {
        m_ctx.writeSetting(section, key, value);
    };
    box(QStringLiteral("Exit after launch"), exital);
    text(QStringLiteral("Duke3D Dir"), pd->text());
    text(QStringLiteral("Version"), QString::number(cvno->currentIndex()));
    box(QStringLiteral("Pass Switch"), pass);
    box(QStringLiteral("Map Properties"), emp);
    box(QStringLiteral("Detect Screen Shots"), det);
    box(QStringLiteral("Keykill Option"), dskeys1);
    box(QStringLiteral("Keykill Option Build"), dskeys2);
    box(QStringLiteral("Enable SVGA Mode"), ChkSVGA);
    box(QStringLiteral("Update Check"), ChKCheckUpdate);
    step = 21;
    QString border = QStringLiteral("1");
    if (b2->isChecked())
        border = QStringLiteral("2");
    if (b3->isChecked())
        border = QStringLiteral("3");
    text(QStringLiteral("Display Border"), border);
    text(QStringLiteral("Registration"), regfull->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    step = 22;
    text(QStringLiteral("Duke3D Full"), storedPath(pdf));
    text(QStringLiteral("Editor Full"), storedPath(medf));
    text(QStringLiteral("PCX Viewer Full"), storedPath(pvdf));
    text(QStringLiteral("Maps Dir"), storedPath(md));
    text(QStringLiteral("View Full"), storedPath(npdf));
    text(QStringLiteral("KIV Fav File"), storedPath(TxtFavFileToUse));
    text(QStringLiteral("Browser"), storedPath(TxtBrowser));
    step = 23;
    box(QStringLiteral("Load Demo Dialog"), sld);
    box(QStringLiteral("Edit Map Dialog"), sem);
    box(QStringLiteral("Show Properties Not Enabled"), smpne);
    text(QStringLiteral("Switch After Name"), saf->text());
    text(QStringLiteral("Switch Before Name"), sbf->text());
    box(QStringLiteral("Build Opening Screen"), sbos);
    box(QStringLiteral("Shell Setup"), ChkShellSetup);
    box(QStringLiteral("Use Shell Program"), usp);
    box(QStringLiteral("Pause After"), cpdl);
    box(QStringLiteral("Reopen KIV"), reopenkiv);
    box(QStringLiteral("Editor Shell Program"), uspflme);
    box(QStringLiteral("Batch File Pause"), batchpause);
    text(QStringLiteral("User Map Command"), cmd->text());
    box(QStringLiteral("Load Group"), chkGroupLoad);
    step = 24;
    box(QStringLiteral("SetBlaster Enable"), ChkSetBlaster);
    text(QStringLiteral("Setblaster Command"), TxtSetBlaster->text());
    box(QStringLiteral("SVGA Support"), ChkSVGA);
    step = 25;
    FrmIconSpacing &spacing = m_ctx.frmIconSpacing();
    m_ctx.writeSetting(QStringLiteral("Settings"), QStringLiteral("Icon Space 1"),
                       QString::number(spacing.UpDown1->value()));
    m_ctx.writeSetting(QStringLiteral("Settings"), QStringLiteral("Icon Space 2"),
                       QString::number(spacing.UpDown2->value()));
}

bool FrmOptions::okCloseOrQuit(int &step)
{
    step = 26;
    hide();
    setWindowTitle(QStringLiteral("Program Options"));

    step = 27;
    if (!ChangeDukeLoc)
        return false;
    FrmMain &main = m_ctx.frmMain();
    m_ctx.msgBox(QStringLiteral("KIV will now quit so you can reload it with the new Duke Nukem Location..."),
                 Msg::OkOnly, Msg::Information, QStringLiteral("Location changed"));
    main.PremExit = true;
    main.unloadMainWindow();
    if (!m_ctx.programEnded())
        m_ctx.endProgram();
    return true;
}

void FrmOptions::okStoreToolbarOrders(int &step, bool firstRun)
{
    FrmMain &main = m_ctx.frmMain();
    Buffer &buffer = m_ctx.buffer();
    step = 30;
    if (List1->count() + List2->count() != ToolbarCodes::itemCount(Bar::Main)) {
        step = 31;
        main.LoadToolbarOrder();
    }
    step = 32;
    if (List3->count() + List4->count() != ToolbarCodes::itemCount(Bar::Small))
        main.LoadToolbarOrder();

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
        const QString section = QStringLiteral("Program Options");
        m_ctx.writeSetting(section, QStringLiteral("Form"), QStringLiteral("1"));
        m_ctx.writeSetting(section, ToolbarCodes::mainOrderKey, mainOrder);
        m_ctx.writeSetting(section, ToolbarCodes::mainAvailableKey, mainAvailable);
        m_ctx.writeSetting(section, ToolbarCodes::smallOrderKey, smallOrder);
        m_ctx.writeSetting(section, ToolbarCodes::smallAvailableKey, smallAvailable);
        step = 330;
        main.ArrangeToolbars();
        // On the first run the game options are set to the game folder's
        // files right after this page and build the switch strings then;
        // built now, they would warn about files the game options do not
        // name yet.
        if (firstRun)
            return;
        step = 340;
        m_ctx.frmDukeOptions().MakeCommandLine();
        step = 344;
        main.MakeLaunchString();
        return;
    }

    step = 3000;
    if (m_ctx.msgBox(QStringLiteral("The Toolbar Order Info is Corrupt - Do You Want To Reset It?"), Msg::YesNo,
                     Msg::Critical) == Msg::Yes) {
        SSTab1->setCurrentIndex(2);
        main.saveicons = true;
        buffer.tmp2.clear();
        buffer.tmp1.clear();
        icondefaults();
    }
}

void FrmOptions::cancelPage()
{
    FrmMain &main = m_ctx.frmMain();
    if (main.firsttimeload) {
        const Msg::Answer answer = m_ctx.msgBox(
            QStringLiteral("Setup is not Completed... KIV cannot continue until\r\nthe Options are saved by Clicking "
                           "the OK Button.\r\n\r\n              Do you still want to Exit?"),
            Msg::YesNo, Msg::Question, QStringLiteral("Exiting KIV"));
        if (answer != Msg::Yes)
            return;
        main.unloadMainWindow();
        hide();
        if (!m_ctx.programEnded())
            m_ctx.endProgram();
        return;
    }
    main.loadoptionreg();
    if (m_ctx.programEnded())
        return;
    main.ls->clear();
    hide();
    main.LoadToolbarOrder();
}
