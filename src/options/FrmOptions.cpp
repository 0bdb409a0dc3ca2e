#include "options/FrmOptions.h"
#include "frame/ControlNames.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"

#include "frame/Conversions.h"
#include "frame/Help.h"
#include "frame/LinkLabel.h"
#include "platform/KivError.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QLineEdit *hiddenBox(QWidget *parent, const char *name)
{
    QLineEdit *box = named(new QLineEdit(parent), name);
    box->hide();
    return box;
}

QLabel *wrapped(QWidget *parent, const QString &text, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

FrmOptions::FrmOptions(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmOptions"));
    setWindowTitle(QStringLiteral(" Program Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    layout->addWidget(SSTab1);

    buildGeneralTab();
    buildLocationsTab();
    buildToolbarTab();
    buildSoundTab();
    buildAdvancedTab();

    auto *buttons = new QHBoxLayout;
    Command9 = named(new QPushButton(QStringLiteral("&Help"), this), "Command9");
    default_ = named(new QPushButton(QStringLiteral("Defa&ult"), this), "default");
    ok = named(new QPushButton(QStringLiteral("&Ok"), this), "ok");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    buttons->addWidget(Command9);
    buttons->addStretch();
    buttons->addWidget(default_);
    buttons->addWidget(ok);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    buildIntroPage();

    // A fixed border: the player cannot resize the page, and it keeps one size
    // whichever tab is shown (wrapped notes would otherwise change it).
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        SSTab1->widget(tab)->adjustSize();
    adjustSize();
    setFixedSize(size());

    wireConfirmation();
    wireDefaults();
    wireToolbarEditor();
    wireLaunchOptions();
    wireSoundOptions();
    wireGameDetection();
    wireFileLocations();
    wireWizard();
    OptionControls::takeAnyLength(this);
}

FrmOptions::~FrmOptions() = default;

std::function<void()> FrmOptions::guarded(void (FrmOptions::*reaction)())
{
    return [this, reaction] { runReaction([this, reaction] { (this->*reaction)(); }); };
}

void FrmOptions::runReaction(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        if (m_guardDepth > 0) {
            if (!m_reactionFailure)
                m_reactionFailure = std::current_exception();
            return;
        }
        // The player set the value: say what failed and carry on.
        int number = 0;
        QString description;
        try {
            throw;
        } catch (const KivError &e) {
            number = e.number();
            description = e.description();
        } catch (const std::exception &e) {
            description = QString::fromLocal8Bit(e.what());
        }
        m_ctx.msgBox(description, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Error ") + Conv::numText(number));
    }
}

void FrmOptions::runGuarded(const std::function<void()> &work)
{
    ++m_guardDepth;
    try {
        work();
    } catch (...) {
        --m_guardDepth;
        m_reactionFailure = nullptr;
        throw;
    }
    --m_guardDepth;
    if (m_reactionFailure) {
        std::exception_ptr failure = m_reactionFailure;
        m_reactionFailure = nullptr;
        std::rethrow_exception(failure);
    }
}

// The events of the boxes and buttons the page watches, each to its reaction.
bool FrmOptions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == SSTab1 || watched == SSTab1->tabBar())
            SSTab1_MouseMove();
        else if (auto *box = qobject_cast<QLineEdit *>(watched); box && box != saf)
            locationBox_MouseMove(box);
        break;
    case QEvent::FocusIn:
        if (watched == sbf || watched == saf)
            mapEditBox_GotFocus(static_cast<QFocusEvent *>(event));
        break;
    case QEvent::KeyPress:
        if (watched == pdf)
            return pdf_KeyPress(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == reopenkiv || watched == sbos)
            return clickedByMouse(watched, event);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmOptions::Command9_Click()
{
    Help::showHelpPage(m_ctx, QStringLiteral("Help/Program options.htm"));
}

void FrmOptions::buildGeneralTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    FrameMisc = new QGroupBox(QStringLiteral("Misc Options "), page);
    auto *misc = new QVBoxLayout(FrameMisc);
    exital = checkBox(FrameMisc, "exital", QStringLiteral("E&xit KIV after Launching Duke Nukem."));
    reopenkiv = checkBox(FrameMisc, "reopenkiv", QStringLiteral("Re-Open KIV After Game."));
    reopenkiv->setEnabled(false);
    emp = checkBox(FrameMisc, "emp", QStringLiteral("Enable `Map Proper&ties` &Function."));
    dskeys1 = checkBox(FrameMisc, "dskeys1", QStringLiteral("Disable System &Keys During Duke Nukem."));
    dskeys2 = checkBox(FrameMisc, "dskeys2", QStringLiteral("Disable System Keys while in Map Editor."));
    pass = checkBox(FrameMisc, "pass", QStringLiteral("&Parse Switches When Loading Setup."));
    det = checkBox(FrameMisc, "det", QStringLiteral("Detect ScreenShots During Play."));
    ChKCheckUpdate = checkBox(FrameMisc, "ChKCheckUpdate", QStringLiteral("Automatically Check for a KIV Update"));
    for (QCheckBox *box : {exital, reopenkiv, emp, dskeys1, dskeys2, pass, det, ChKCheckUpdate})
        misc->addWidget(box);
    misc->addStretch();
    grid->addWidget(FrameMisc, 0, 0, 3, 1);

    auto *versionFrame = new QGroupBox(QStringLiteral("Duke Nukem Version "), page);
    auto *version = new QVBoxLayout(versionFrame);
    cvno = named(new QComboBox(versionFrame), "cvno");
    cvno->addItems({QStringLiteral("V1.0"), QStringLiteral("V1.1"), QStringLiteral("V1.2"), QStringLiteral("V1.3d"),
                    QStringLiteral("V1.4/1.5 (Atomic)")});
    cvno->setCurrentIndex(-1);
    version->addWidget(cvno);
    auto *versionButtons = new QHBoxLayout;
    Command1 = named(new QPushButton(QStringLiteral("De&tect"), versionFrame), "Command1");
    Command5 = named(new QPushButton(QStringLiteral("Displa&y"), versionFrame), "Command5");
    versionButtons->addWidget(Command1);
    versionButtons->addWidget(Command5);
    version->addLayout(versionButtons);
    grid->addWidget(versionFrame, 0, 1);

    auto *registration = new QGroupBox(QStringLiteral("Duke Nukem 3D Registration "), page);
    auto *reg = new QVBoxLayout(registration);
    regsw = named(new QRadioButton(QStringLiteral("Share&ware Version."), registration), "regsw");
    regfull = named(new QRadioButton(QStringLiteral("Full Re&gistered Version."), registration), "regfull");
    regsw->setChecked(true);
    reg->addWidget(regsw);
    reg->addWidget(regfull);
    grid->addWidget(registration, 1, 1);

    auto *borders = new QGroupBox(QStringLiteral("Toolbar Button Borders "), page);
    auto *bord = new QVBoxLayout(borders);
    b1 = named(new QRadioButton(QStringLiteral("Disable Button Borders."), borders), "b1");
    b2 = named(new QRadioButton(QStringLiteral("Button Border Over Mouse."), borders), "b2");
    b3 = named(new QRadioButton(QStringLiteral("All Buttons With Borders."), borders), "b3");
    bord->addWidget(b1);
    bord->addWidget(b2);
    bord->addWidget(b3);
    grid->addWidget(borders, 2, 1);

    SSTab1->addTab(page, QStringLiteral("General Settings "));
}

void FrmOptions::showEvent(QShowEvent *event)
{
    if (!m_browseButtons.isEmpty() && m_browseButtons.first()->icon().isNull()) {
        const QIcon browseIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
        for (QPushButton *browse : m_browseButtons)
            browse->setIcon(browseIcon);
    }
    QDialog::showEvent(event);
}

void FrmOptions::buildLocationsTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int row = 0;
    auto addLocation = [&](const QString &caption, QLineEdit *&box, const char *boxName, QPushButton *&defaultButton,
                           const char *defaultName, const QString &defaultCaption, QPushButton *&browse,
                           const char *browseName) {
        auto *label = new QLabel(caption, page);
        box = named(new QLineEdit(page), boxName);
        defaultButton = named(new QPushButton(defaultCaption, page), defaultName);
        browse = named(new QPushButton(page), browseName);
        m_browseButtons.append(browse);
        browse->setToolTip(QStringLiteral("Browse"));
        browse->setAccessibleName(caption.trimmed() + QStringLiteral(" Browse"));
        label->setBuddy(box);
        grid->addWidget(label, row++, 0, 1, 3);
        grid->addWidget(box, row, 0);
        grid->addWidget(defaultButton, row, 1);
        grid->addWidget(browse, row++, 2);
    };
    addLocation(QStringLiteral("Duke3D.exe Program "), pdf, "pdf", Command18, "Command18", QStringLiteral("Defaul&t"),
                Command21, "Command21");
    addLocation(QStringLiteral("Main Maps Folder"), md, "md", Command16, "Command16", QStringLiteral("&Default"),
                Command20, "Command20");
    addLocation(QStringLiteral("Text Viewer\\Editor."), npdf, "npdf", cmdgetwindir, "cmdgetwindir",
                QStringLiteral("D&efault"), Command19, "Command19");
    addLocation(QStringLiteral("Map Editor Program (If available)."), medf, "medf", command22, "command22",
                QStringLiteral("De&fault"), Command7, "Command7");
    addLocation(QStringLiteral("ScreenShot Viewer (PCX Format Capable)."), pvdf, "pvdf", Command4, "Command4",
                QStringLiteral("Def&ault"), Command3, "Command3");
    addLocation(QStringLiteral("Default Favorites Root Folder."), TxtFavFileToUse, "TxtFavFileToUse", Command12,
                "Command12", QStringLiteral("Def&ault"), Command11, "Command11");
    addLocation(QStringLiteral("Browser for Viewing Help Files."), TxtBrowser, "TxtBrowser", Command13, "Command13",
                QStringLiteral("Def&ault"), Command10, "Command10");
    for (QLineEdit *box : {pdf, md, npdf, medf, pvdf})
        box->setMaxLength(OptionControls::hostPathLength);
    grid->setRowStretch(row, 1);

    pd = hiddenBox(page, "pd");
    PF = hiddenBox(page, "PF");
    shortpdf = hiddenBox(page, "shortpdf");
    med = hiddenBox(page, "med");
    npd = hiddenBox(page, "npd");
    pvd = hiddenBox(page, "pvd");

    SSTab1->addTab(page, QStringLiteral("  File Locations  "));
}

void FrmOptions::buildToolbarTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    auto makeButtons = [page](QPushButton *&add, const char *addName, const QString &addCaption, QPushButton *&remove,
                              const char *removeName, const QString &removeCaption, QPushButton *&up,
                              const char *upName, const QString &upCaption, QPushButton *&down, const char *downName,
                              const QString &downCaption) {
        auto *column = new QVBoxLayout;
        add = named(new QPushButton(addCaption, page), addName);
        remove = named(new QPushButton(removeCaption, page), removeName);
        up = named(new QPushButton(upCaption, page), upName);
        down = named(new QPushButton(downCaption, page), downName);
        for (QPushButton *b : {add, remove, up, down})
            column->addWidget(b);
        column->addStretch();
        return column;
    };

    Label1 = new QLabel(QStringLiteral("Toolbar Order"), page);
    Label2 = new QLabel(QStringLiteral("Available Items"), page);
    List1 = named(new QListWidget(page), "List1");
    List2 = named(new QListWidget(page), "List2");
    List2->setSortingEnabled(true);
    Label1->setBuddy(List1);
    Label2->setBuddy(List2);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(List1, 1, 0);
    grid->addLayout(makeButtons(tba, "tba", QStringLiteral("< &Add"), tbr, "tbr", QStringLiteral("&Remove >"), tbu,
                                "tbu", QStringLiteral("&Up"), tbd, "tbd", QStringLiteral("&Down")),
                    1, 1);
    grid->addWidget(List2, 1, 2);

    Label3 = new QLabel(QStringLiteral("Small Toolbar Order"), page);
    Label4 = new QLabel(QStringLiteral("Available Items"), page);
    List3 = named(new QListWidget(page), "List3");
    List4 = named(new QListWidget(page), "List4");
    Label3->setBuddy(List3);
    Label4->setBuddy(List4);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Label4, 2, 2);
    grid->addWidget(List3, 3, 0);
    grid->addLayout(makeButtons(sba, "sba", QStringLiteral("< A&dd"), sbr, "sbr", QStringLiteral("Re&move >"), sbu,
                                "sbu", QStringLiteral("U&p"), sbd, "sbd", QStringLiteral("Dow&n")),
                    3, 1);
    grid->addWidget(List4, 3, 2);
    for (QListWidget *list : {List1, List2, List3, List4})
        list->setSelectionMode(QAbstractItemView::SingleSelection);

    SSTab1->addTab(page, QStringLiteral("  ToolBar Order   "));
}

void FrmOptions::buildSoundTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    Frame2 = named(new QGroupBox(QStringLiteral("SoundBlaster Parameters:"), page), "Frame2");
    auto *sound = new QVBoxLayout(Frame2);
    lblgeneral[3] =
        wrapped(Frame2, QStringLiteral("The SetBlaster Command will be Parsed Immediately After KIV is Loaded. "));
    lblgeneral[1] =
        wrapped(Frame2, QStringLiteral("Enabling this may cause the Screen to Briefly Go Blank When KIV has Loaded."));
    Label18 = wrapped(Frame2,
                      QStringLiteral("This must only be enabled if there is no command in Windows startup files "
                                     "such as Autoexec.bat."),
                      true);
    ChkSetBlaster = checkBox(Frame2, "ChkSetBlaster", QStringLiteral("Enable Setblaster Command"));
    ChkSetBlaster->setChecked(true);
    TxtSetBlaster = named(new QLineEdit(QStringLiteral("  "), Frame2), "TxtSetBlaster");
    TxtSetBlaster->setAccessibleName(QStringLiteral("SET BLASTER line"));
    Label17 = named(new LinkLabel(QStringLiteral("Grab Settings From Duke3D.cfg"), Frame2), "Label17");
    Label16 = named(new LinkLabel(QStringLiteral("Sound && SVGA  in Windows 2000/XP"), Frame2), "Label16");
    Label16->setTextFormat(Qt::PlainText);
    Label16->setText(QStringLiteral("Sound & SVGA  in Windows 2000/XP"));
    lblgeneral[2] = wrapped(Frame2,
                            QStringLiteral("The Addresses MUST match the Details in the Sound Menu of the Duke Nukem "
                                           "Setup Program..."),
                            true);
    sound->addWidget(lblgeneral[3]);
    sound->addWidget(lblgeneral[1]);
    sound->addWidget(Label18);
    sound->addWidget(ChkSetBlaster);
    sound->addWidget(TxtSetBlaster);
    sound->addWidget(Label17);
    sound->addWidget(Label16);
    sound->addWidget(lblgeneral[2]);
    layout->addWidget(Frame2);

    Frame11 = named(new QGroupBox(QStringLiteral("Windows 2000/XP"), page), "Frame11");
    auto *svga = new QVBoxLayout(Frame11);
    lblgeneral[4] = wrapped(Frame11, QStringLiteral("The Following Option will Activate a Patch to Enable SVGA Screen "
                                                    "Mode in Duke Nukem When running a Windows NT Based Operating "
                                                    "System."));
    lblgeneral[5] =
        wrapped(Frame11, QStringLiteral("Remember to Choose your New Screen Mode in the Duke Setup Program. "));
    lblgeneral[6] = wrapped(Frame11, QStringLiteral("The `Use Batch File For Loading` Option in the Advanced section "
                                                    "is Automatically Enabled for this Function to Work..."));
    lblgeneral[0] = wrapped(Frame11, QStringLiteral("NOTE:"), true);
    lblgeneral[7] = wrapped(Frame11, QStringLiteral("(1)  This Should not be Enabled with              Windows 95, 98 "
                                                    "or Millennium (ME)."));
    lblgeneral[8] = wrapped(Frame11, QStringLiteral("(2) This Patch is not Needed if you are using "));
    lblDNP = named(new LinkLabel(QStringLiteral("Tavin's Duke 3D port"), Frame11), "lblDNP");
    ChkSVGA = checkBox(Frame11, "ChkSVGA", QStringLiteral("&Enable SVGA\\Vesa Screen Modes."));
    for (int i : {4, 5, 6, 0, 7})
        svga->addWidget(lblgeneral[i]);
    auto *port = new QHBoxLayout;
    port->addWidget(lblgeneral[8]);
    port->addWidget(lblDNP);
    port->addStretch();
    svga->addLayout(port);
    svga->addWidget(ChkSVGA);
    layout->addWidget(Frame11);
    layout->addStretch();

    SSTab1->addTab(page, QStringLiteral(" Sound && Screen  "));
}

void FrmOptions::buildAdvancedTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *shell = new QGroupBox(QStringLiteral("MS-DOS Batch File Shell Loading"), page);
    auto *shellLayout = new QVBoxLayout(shell);
    usp = checkBox(shell, "usp", QStringLiteral("Use &Batch File For Loading Duke3D."));
    batchpause = checkBox(shell, "batchpause", QStringLiteral("Pause Before Loading."));
    cpdl = checkBox(shell, "cpdl", QStringLiteral("Pause After Exiting Game."));
    uspflme = checkBox(shell, "uspflme", QStringLiteral("Use Batch File for loading Map E&dit."));
    ChkShellSetup = checkBox(shell, "ChkShellSetup", QStringLiteral("Use Batch File For loading &Setup."));
    shellLayout->addWidget(usp);
    for (QCheckBox *indented : {batchpause, cpdl}) {
        auto *row = new QHBoxLayout;
        row->addSpacing(20);
        row->addWidget(indented);
        shellLayout->addLayout(row);
    }
    shellLayout->addWidget(uspflme);
    shellLayout->addWidget(ChkShellSetup);
    layout->addWidget(shell);

    auto *editCommands = new QGroupBox(QStringLiteral("Optional Map Edit Commands"), page);
    auto *editGrid = new QGridLayout(editCommands);
    sbf = named(new QLineEdit(editCommands), "sbf");
    saf = named(new QLineEdit(editCommands), "saf");
    auto *sbfLabel = new QLabel(QStringLiteral("Commands Before Map Filename:"), editCommands);
    auto *safLabel = new QLabel(QStringLiteral("Commands After Map Filename:"), editCommands);
    sbfLabel->setBuddy(sbf);
    safLabel->setBuddy(saf);
    editGrid->addWidget(sbfLabel, 0, 0);
    editGrid->addWidget(sbf, 0, 1);
    editGrid->addWidget(safLabel, 1, 0);
    editGrid->addWidget(saf, 1, 1);
    layout->addWidget(editCommands);

    auto *general = new QGroupBox(QStringLiteral("General"), page);
    auto *generalLayout = new QVBoxLayout(general);
    sem = checkBox(general, "sem", QStringLiteral("Show `Edit Map` &Notice."));
    sld = checkBox(general, "sld", QStringLiteral("Sho&w `Load Demo` Notice."));
    sbos = checkBox(general, "sbos", QStringLiteral("Suppress Build &Opening Screen."));
    smpne = checkBox(general, "smpne", QStringLiteral("Display 'Properties &Not Enabled' Notice."));
    chkGroupLoad = checkBox(general, "chkGroupLoad", QStringLiteral("Show `Loading &Group` Message."));
    for (QCheckBox *box : {sem, sld, sbos, smpne, chkGroupLoad})
        generalLayout->addWidget(box);
    cmd = named(new QLineEdit(general), "cmd");
    auto *cmdLabel = new QLabel(QStringLiteral("`Load &User Map` Switch:"), general);
    cmdLabel->setBuddy(cmd);
    auto *cmdRow = new QHBoxLayout;
    cmdRow->addWidget(cmdLabel);
    cmdRow->addWidget(cmd);
    generalLayout->addLayout(cmdRow);
    layout->addWidget(general);
    layout->addStretch();

    SSTab1->addTab(page, QStringLiteral("  Advanced    "));
}

void FrmOptions::buildIntroPage()
{
    // The first run's picture page lies below the visible page until then.
    IntroFrame = named(new QFrame(this), "IntroFrame");
    IntroFrame->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(IntroFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = named(new QLabel(IntroFrame), "Image1");
    Image1->setScaledContents(true);
    Picture1 = named(new QFrame(IntroFrame), "Picture1");
    auto *barLayout = new QVBoxLayout(Picture1);
    barLayout->setContentsMargins(0, 0, 0, 0);
    Line1 = named(new QFrame(Picture1), "Line1");
    Line1->setFixedHeight(1);
    Line1->setStyleSheet(QStringLiteral("background: white;"));
    barLayout->addWidget(Line1);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 8);
    CmdNext = named(new QPushButton(QStringLiteral("&Next >"), Picture1), "CmdNext");
    bar->addStretch();
    bar->addWidget(CmdNext);
    barLayout->addLayout(bar);
    layout->addWidget(Image1, 1);
    layout->addWidget(Picture1);
    IntroFrame->hide();
}

// Activation work of the page, each time it becomes the active window.
void FrmOptions::activated()
{
    SSTab1->setCurrentIndex(0);
    m_ctx.mainWindow().SubMouseMove();
    enablechecks();
    if (cvno->currentIndex() < 0)
        cvno->setCurrentIndex(0);
    if (TxtFavFileToUse->text().trimmed().isEmpty())
        TxtFavFileToUse->setText(m_ctx.programPath(QStringLiteral("Favorites")));
    // "&Next >" looks the browser up once more and marks it done.
    if (!m_ctx.state().dlite && m_ctx.state().firsttimeload)
        lookUpDefaultBrowser();
    if (!m_ctx.state().firsttimeload)
        CmdNext->setEnabled(false);
}
