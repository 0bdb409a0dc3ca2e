#include "gameoptions/FrmDukeOptions.h"

#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/DukeOptionKeys.h"
#include "frame/LinkLabel.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/Twips.h"
#include "frame/WebPages.h"
#include "gameoptions/EpisodeList.h"
#include "gameoptions/FrmChooseDefault.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page's designed sizes, in twips.
constexpr int pageWidth = 7515, pageHeight = 5490;
constexpr int fileBoxWidth = 5400;                 // the configuration and CON file boxes
constexpr int fileButtonWidth = 375;               // their "..." and "D" buttons
constexpr int weaponListWidth = 2100;              // the weapon list
constexpr int weaponButtonWidth = 900;             // "Up", "Down", "Default", "Info"
constexpr int shotWidth = 4800, shotHeight = 3000; // a level screenshot at the game's 320 by 200

// A scroll bar's upper arrow and the trough above its handle step towards
// the minimum even when drawn upside down; a spinner's raise the number.
void spinnerAction(QScrollBar *bar, int action)
{
    const int step = bar->singleStep();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
        bar->setSliderPosition(bar->value() - step);
        break;
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
        bar->setSliderPosition(bar->value() + step);
        break;
    default:
        break;
    }
}

// A vertical scroll bar used as a spinner: its upper arrow raises the number.
QScrollBar *spinner(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *bar = named(new QScrollBar(Qt::Vertical, parent), name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setInvertedAppearance(true);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) { spinnerAction(bar, action); });
    bar->setValue(minimum);
    bar->setFixedHeight(bar->sizeHint().width() * 2);
    return bar;
}

// An "Additional Switches" frame: the text box and its "Clear" button.
QGroupBox *switchesFrame(QWidget *parent, QLineEdit *&box, const char *boxName, QPushButton *&clear,
                         const char *clearName)
{
    auto *frame = new QGroupBox(QStringLiteral("Additional Switches"), parent);
    auto *row = new QHBoxLayout(frame);
    box = named(new QLineEdit(frame), boxName);
    clear = named(new QPushButton(QStringLiteral("Clear"), frame), clearName);
    box->setAccessibleName(QStringLiteral("Additional Switches"));
    row->addWidget(box, 1);
    row->addWidget(clear);
    return frame;
}

} // namespace

FrmDukeOptions::FrmDukeOptions(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmDukeOptions"));
    setWindowTitle(QStringLiteral("Duke 3D Options"));
    // A fixed border without system menu, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    taboptions = named(new QTabWidget(this), "taboptions");
    taboptions->setMouseTracking(true);
    taboptions->installEventFilter(this);
    layout->addWidget(taboptions);

    buildPlayerTab();
    buildEpisodeTab();
    buildAdvancedTab();
    buildButtons();

    // Holders of option values that are never shown.
    mpo = named(new QLineEdit(this), "mpo");
    mpo->hide();
    wo = named(new QLineEdit(this), "wo");
    wo->hide();
    sgc = named(new QComboBox(this), "sgc");
    sgc->hide();

    wireReactions();
    OptionControls::takeAnyLength(this);

    const QSize designed(Twips::toPixels(pageWidth), Twips::toPixels(pageHeight));
    setFixedSize(designed.expandedTo(sizeHint()));

    try {
        fillLists();
        ::EpisodeList::fill(m_ctx, *this);
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{
            .location = QStringLiteral("FOOP"), .mayContinue = QStringLiteral("1"), .description = e.description()});
    }
}

FrmDukeOptions::~FrmDukeOptions() = default;

void FrmDukeOptions::buildPlayerTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    auto *playerType = new QGroupBox(QStringLiteral("Player Type"), page);
    auto *pt = new QVBoxLayout(playerType);
    mpsp = named(new QRadioButton(QStringLiteral("&Single Player"), playerType), "mpsp");
    mpdm = named(new QRadioButton(QStringLiteral("D&ukeMatch (Spawn)"), playerType), "mpdm");
    mpco = named(new QRadioButton(QStringLiteral("Co-Ope&rative"), playerType), "mpco");
    mpol = named(new QRadioButton(QStringLiteral("Du&keMatch (No Spawn)"), playerType), "mpol");
    mprs = named(new QComboBox(playerType), "mprs");
    mprs->setAccessibleName(QStringLiteral("Respawn"));
    for (QWidget *w : std::initializer_list<QWidget *>{mpsp, mpdm, mpco, mpol, mprs})
        pt->addWidget(w);
    grid->addWidget(playerType, 0, 0);

    auto *general = new QGroupBox(QStringLiteral("General"), page);
    auto *gen = new QVBoxLayout(general);
    dse = named(new QCheckBox(QStringLiteral("No Sound &Effects"), general), "dse");
    dgm = named(new QCheckBox(QStringLiteral("No Game &Music"), general), "dgm");
    enemy = named(new QCheckBox(QStringLiteral("Turn off Baddies"), general), "enemy");
    auto *skillLabel = new QLabel(QStringLiteral("User Map Skill"), general);
    skillc = named(new QComboBox(general), "skillc");
    skillLabel->setBuddy(skillc);
    for (QWidget *w : std::initializer_list<QWidget *>{dse, dgm, enemy, skillLabel, skillc})
        gen->addWidget(w);
    grid->addWidget(general, 0, 1);

    grid->addWidget(buildWeaponFrame(page), 0, 2);
    grid->addWidget(buildDataFilesFrame(page), 1, 0, 1, 3);
    grid->addWidget(switchesFrame(page, asww1, "asww1", Command4, "Command4"), 2, 0, 1, 3);
    grid->setRowStretch(3, 1);

    taboptions->addTab(page, QStringLiteral("Duke Nukem Options"));
}

QWidget *FrmDukeOptions::buildWeaponFrame(QWidget *page)
{
    auto *weapons = new QGroupBox(QStringLiteral("Weapon Order "), page);
    auto *wrow = new QHBoxLayout(weapons);
    wol = named(new QListWidget(weapons), "wol");
    wol->setAccessibleName(QStringLiteral("Weapon Order"));
    wol->setUniformItemSizes(true);
    wol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wol->setMinimumWidth(Twips::toPixels(weaponListWidth));
    // The list shows its ten rows exactly, and each position digit stands
    // level with its row.
    wol->addItem(QStringLiteral(" Shrinker/Expander"));
    const int rowHeight = wol->sizeHintForRow(0);
    wol->clear();
    wol->setFixedHeight(rowHeight * 10 + 2 * wol->frameWidth());
    auto *positions = new QVBoxLayout;
    positions->setSpacing(0);
    positions->setContentsMargins(0, wol->frameWidth(), 0, wol->frameWidth());
    for (const char *position : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
        auto *digit = new QLabel(QLatin1String(position), weapons);
        digit->setFixedHeight(rowHeight);
        digit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        positions->addWidget(digit);
    }
    Command13 = named(new QPushButton(QStringLiteral("Up"), weapons), "Command13");
    Command14 = named(new QPushButton(QStringLiteral("Down"), weapons), "Command14");
    Command8 = named(new QPushButton(QStringLiteral("Default"), weapons), "Command8");
    Command17 = named(new QPushButton(QStringLiteral("Info"), weapons), "Command17");
    auto *wbuttons = new QVBoxLayout;
    for (QPushButton *b : {Command13, Command14, Command8, Command17}) {
        b->setFixedWidth(Twips::toPixels(weaponButtonWidth));
        wbuttons->addWidget(b);
    }
    wbuttons->addStretch();
    wrow->addLayout(positions);
    wrow->addWidget(wol, 1, Qt::AlignTop);
    wrow->addLayout(wbuttons);
    return weapons;
}

QWidget *FrmDukeOptions::buildDataFilesFrame(QWidget *page)
{
    auto *dataFiles = new QGroupBox(QStringLiteral("Duke Nukem 3D Data Files"), page);
    auto *dgrid = new QGridLayout(dataFiles);
    auto *configLabel = new QLabel(QStringLiteral("Config File"), dataFiles);
    ConfigFile = named(new QLineEdit(dataFiles), "ConfigFile");
    configLabel->setBuddy(ConfigFile);
    command5 = named(new QPushButton(QStringLiteral("..."), dataFiles), "command5");
    command5->setToolTip(QStringLiteral("Browse to Config File"));
    Command16 = named(new QPushButton(QStringLiteral("D"), dataFiles), "Command16");
    Command16->setToolTip(QStringLiteral("Enter Default Config File"));
    auto *conLabel = new QLabel(QStringLiteral("Game.con"), dataFiles);
    GameCon = named(new QLineEdit(dataFiles), "GameCon");
    conLabel->setBuddy(GameCon);
    Command15 = named(new QPushButton(QStringLiteral("..."), dataFiles), "Command15");
    Command15->setToolTip(QStringLiteral("Browse to Game.con File"));
    Command18 = named(new QPushButton(QStringLiteral("D"), dataFiles), "Command18");
    Command18->setToolTip(QStringLiteral("Enter Default Game.con File"));
    for (QPushButton *b : {command5, Command15, Command16, Command18}) {
        b->setAccessibleName(b->toolTip());
        b->setAutoDefault(false);
        b->setFixedWidth(Twips::toPixels(fileButtonWidth));
    }
    for (QLineEdit *box : {ConfigFile, GameCon}) {
        box->installEventFilter(this);
        box->setMinimumWidth(Twips::toPixels(fileBoxWidth));
    }
    // The browse buttons answer the release of any mouse button.
    for (QPushButton *b : {command5, Command15})
        b->installEventFilter(this);
    dgrid->addWidget(configLabel, 0, 0);
    dgrid->addWidget(ConfigFile, 0, 1);
    dgrid->addWidget(command5, 0, 2);
    dgrid->addWidget(Command16, 0, 3);
    dgrid->addWidget(conLabel, 1, 0);
    dgrid->addWidget(GameCon, 1, 1);
    dgrid->addWidget(Command15, 1, 2);
    dgrid->addWidget(Command18, 1, 3);
    return dataFiles;
}

void FrmDukeOptions::buildEpisodeTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    auto *toLoad = new QGroupBox(QStringLiteral("Episode to Load"), page);
    auto *egrid = new QGridLayout(toLoad);
    Optdefault = named(new QRadioButton(QStringLiteral("De&fault Episodes"), toLoad), "Optdefault");
    optepisode = named(new QRadioButton(QStringLiteral("Episode"), toLoad), "optepisode");
    leet = named(new QLineEdit(toLoad), "leet");
    leet->setMaxLength(2);
    leet->setText(QStringLiteral("1"));
    leet->setAccessibleName(QStringLiteral("Episode"));
    lees = spinner(toLoad, "lees", 1, 99);
    auto *levelLabel = new QLabel(QStringLiteral("Level"), toLoad);
    lelt = named(new QLineEdit(toLoad), "lelt");
    lelt->setMaxLength(2);
    lelt->setText(QStringLiteral("1"));
    levelLabel->setBuddy(lelt);
    lels = spinner(toLoad, "lels", 1, 99);
    for (QLineEdit *box : {leet, lelt})
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    List1 = named(new QListWidget(toLoad), "List1");
    List1->setAccessibleName(QStringLiteral("Episodes and Levels"));
    sll = named(new QLabel(QStringLiteral("Skill Level"), toLoad), "sll");
    skillcde = named(new QComboBox(toLoad), "skillcde");
    sll->setBuddy(skillcde);
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(optepisode);
    numbers->addWidget(leet);
    numbers->addWidget(lees);
    numbers->addWidget(levelLabel);
    numbers->addWidget(lelt);
    numbers->addWidget(lels);
    numbers->addStretch();
    egrid->addWidget(Optdefault, 0, 0);
    egrid->addLayout(numbers, 1, 0);
    egrid->addWidget(List1, 2, 0);
    egrid->addWidget(sll, 3, 0);
    egrid->addWidget(skillcde, 4, 0);
    grid->addWidget(toLoad, 0, 0, 2, 1);

    Frame1 = named(new QGroupBox(QStringLiteral("Screenshot For Episode x Level x"), page), "Frame1");
    auto *shots = new QVBoxLayout(Frame1);
    ssenable = named(new QCheckBox(QStringLiteral("Enabled"), Frame1), "ssenable");
    getscreens = named(new LinkLabel(QStringLiteral("Download Screenshots"), Frame1), "getscreens");
    Image1 = named(new QLabel(Frame1), "Image1");
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setFixedSize(Twips::toPixels(shotWidth), Twips::toPixels(shotHeight));
    HScroll1 = named(new QScrollBar(Qt::Horizontal, Frame1), "HScroll1");
    HScroll1->setRange(0, 9);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setEnabled(false);
    auto *top = new QHBoxLayout;
    top->addWidget(ssenable);
    top->addStretch();
    top->addWidget(getscreens);
    shots->addLayout(top);
    shots->addWidget(Image1, 0, Qt::AlignHCenter);
    shots->addWidget(HScroll1);
    grid->addWidget(Frame1, 0, 1);

    grid->addWidget(switchesFrame(page, asww2, "asww2", Command6, "Command6"), 1, 1);

    taboptions->addTab(page, QStringLiteral("Default Episodes Options"));
}

void FrmDukeOptions::buildAdvancedTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    auto *misc = new QGroupBox(QStringLiteral("Miscellaneous"), page);
    auto *mgrid = new QGridLayout(misc);
    chkfake = named(new QCheckBox(QStringLiteral("Use Fake Multiplayer Mode"), misc), "chkfake");
    txtfake = named(new QLineEdit(misc), "txtfake");
    // Read-only, so only code fills it, and always with one digit once the
    // change reaction has settled it; a length limit would cut a " 5" set by
    // code to a blank before the reaction could read the number.
    txtfake->setReadOnly(true);
    txtfake->setText(QStringLiteral("2"));
    txtfake->setMaximumWidth(txtfake->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12);
    UpDown1 = spinner(misc, "UpDown1", 2, 8);
    Label1 = named(new QLabel(QStringLiteral("Fake Players."), misc), "Label1");
    Label1->setBuddy(txtfake);
    chkai = named(new QCheckBox(QStringLiteral("Use Player Intelligence"), misc), "chkai");
    chkskipmem = named(new QCheckBox(QStringLiteral("Skip memory check. (/z)"), misc), "chkskipmem");
    auto *note = new QLabel(QStringLiteral("(Not usually Recommended!)"), misc);
    auto *count = new QHBoxLayout;
    count->addWidget(txtfake);
    count->addWidget(UpDown1);
    count->addWidget(Label1);
    count->addStretch();
    mgrid->addWidget(chkfake, 0, 0);
    mgrid->addLayout(count, 1, 0);
    mgrid->addWidget(chkai, 2, 0);
    mgrid->addWidget(chkskipmem, 3, 0);
    mgrid->addWidget(note, 4, 0);
    mgrid->setRowStretch(5, 1);
    grid->addWidget(misc, 0, 0);

    auto *network = new QGroupBox(QStringLiteral("Network Games"), page);
    auto *ngrid = new QGridLayout(network);
    auto *notice = new QLabel(QStringLiteral("Notice: These Command are Normally used by the Duke Nukem 3D setup "
                                             "program and should not normally be used with KIV."),
                              network);
    notice->setWordWrap(true);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    Chknetmode = named(new QCheckBox(QStringLiteral("Network Player  Mode (/i#)"), network), "Chknetmode");
    Cmbnetmode = named(new QComboBox(network), "Cmbnetmode");
    Cmbnetmode->setAccessibleName(QStringLiteral("Network Player Mode"));
    Chkpktlevel = named(new QCheckBox(QStringLiteral("Packet Level (/F#)"), network), "Chkpktlevel");
    Cmbpktlevel = named(new QComboBox(network), "Cmbpktlevel");
    Cmbpktlevel->setAccessibleName(QStringLiteral("Packet Level"));
    Chkslow = named(new QCheckBox(QStringLiteral("Slow Serial card in use. (-8250)"), network), "Chkslow");
    Chknet = named(new QCheckBox(QStringLiteral("Network Game (-net)"), network), "Chknet");
    ngrid->addWidget(notice, 0, 0, 1, 2);
    ngrid->addWidget(Chknetmode, 1, 0);
    ngrid->addWidget(Cmbnetmode, 1, 1);
    ngrid->addWidget(Chkpktlevel, 2, 0);
    ngrid->addWidget(Cmbpktlevel, 2, 1);
    ngrid->addWidget(Chkslow, 3, 0, 1, 2);
    ngrid->addWidget(Chknet, 4, 0, 1, 2);
    ngrid->setRowStretch(5, 1);
    grid->addWidget(network, 0, 1);

    grid->addWidget(switchesFrame(page, asww3, "asww3", Command10, "Command10"), 1, 0, 1, 2);

    taboptions->addTab(page, QStringLiteral("  Advanced Switches "));
}

void FrmDukeOptions::buildButtons()
{
    auto *row = new QHBoxLayout;
    Command1 = named(new QPushButton(QStringLiteral("&Defaults"), this), "Command1");
    Command7 = named(new QPushButton(QStringLiteral("Switches"), this), "Command7");
    Command9 = named(new QPushButton(QStringLiteral("&Help"), this), "Command9");
    Command11 = named(new QPushButton(QStringLiteral("Save"), this), "Command11");
    Command12 = named(new QPushButton(QStringLiteral("Load"), this), "Command12");
    Command2 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command2");
    Command3 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command3");
    for (QPushButton *b : {Command1, Command7, Command9, Command11, Command12, Command2, Command3}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    Command2->setDefault(true);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void FrmDukeOptions::fillLists()
{
    mprs->addItems({QStringLiteral("Respawn Default"), QStringLiteral("Monsters"), QStringLiteral("Items"),
                    QStringLiteral("Inventory Items"), QStringLiteral("Everything")});
    skillc->addItems({QStringLiteral("Default"), QStringLiteral("A Peice of Cake"), QStringLiteral("Lets Rock"),
                      QStringLiteral("Bring it on"), QStringLiteral("Damn I'm Good")});
    skillcde->addItems({QStringLiteral("A Peice of Cake"), QStringLiteral("Lets Rock"), QStringLiteral("Bring it on"),
                        QStringLiteral("Damn I'm Good")});
    for (int slot = 1; slot <= 10; ++slot)
        sgc->addItem(QStringLiteral("Slot ") + QString::number(slot));
    Cmbnetmode->addItems({QStringLiteral("2 - 4 Players"), QStringLiteral("5 - 8 Players")});
    Cmbpktlevel->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
    // A list holds no choice until the store or the defaults make one.
    for (QComboBox *list : {mprs, skillc, skillcde, sgc, Cmbnetmode, Cmbpktlevel})
        list->setCurrentIndex(-1);
}

void FrmDukeOptions::wireReactions()
{
    // Player type.
    connect(mpsp, &QRadioButton::toggled, this, &FrmDukeOptions::mpsp_Click);
    connect(mpco, &QRadioButton::toggled, this, &FrmDukeOptions::mpco_Click);
    connect(mpdm, &QRadioButton::toggled, this, &FrmDukeOptions::mpdm_Click);
    connect(mpol, &QRadioButton::toggled, this, &FrmDukeOptions::mpol_Click);
    // Episode tab.
    connect(Optdefault, &QRadioButton::toggled, this, &FrmDukeOptions::Optdefault_Click);
    connect(optepisode, &QRadioButton::toggled, this, &FrmDukeOptions::optepisode_Click);
    connect(leet, &QLineEdit::textChanged, this, [this] { numberBox_Change(leet, lees); });
    connect(lelt, &QLineEdit::textChanged, this, [this] { numberBox_Change(lelt, lels); });
    connect(leet, &QLineEdit::editingFinished, this, [this] { settleNumberBox(leet, lees); });
    connect(lelt, &QLineEdit::editingFinished, this, [this] { settleNumberBox(lelt, lels); });
    connect(lees, &QScrollBar::valueChanged, this, &FrmDukeOptions::lees_Change);
    connect(lels, &QScrollBar::valueChanged, this, &FrmDukeOptions::lels_Change);
    connect(List1, &QListWidget::currentRowChanged, this, &FrmDukeOptions::List1_RowChange);
    connect(List1, &QListWidget::itemClicked, this, &FrmDukeOptions::List1_ItemClick);
    connect(ssenable, &QCheckBox::stateChanged, this, &FrmDukeOptions::ssenable_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &FrmDukeOptions::HScroll1_Change);
    connect(getscreens, &LinkLabel::clicked, this, &FrmDukeOptions::getscreens_Click);
    // Advanced tab. A click on these boxes applies their own enable rules
    // only, so that it never undoes an episode choice made since the options
    // were stored.
    connect(chkfake, &QCheckBox::stateChanged, this, &FrmDukeOptions::enableRules);
    connect(Chknetmode, &QCheckBox::stateChanged, this, &FrmDukeOptions::enableRules);
    connect(Chkpktlevel, &QCheckBox::stateChanged, this, &FrmDukeOptions::enableRules);
    connect(UpDown1, &QScrollBar::valueChanged, this, &FrmDukeOptions::UpDown1_Change);
    connect(txtfake, &QLineEdit::textChanged, this, &FrmDukeOptions::txtfake_Change);
    // The three "Additional Switches" frames show one text.
    connect(asww1, &QLineEdit::textChanged, this, [this] { mirrorSwitches(asww1); });
    connect(asww2, &QLineEdit::textChanged, this, [this] { mirrorSwitches(asww2); });
    connect(asww3, &QLineEdit::textChanged, this, [this] { mirrorSwitches(asww3); });
    connect(Command4, &QPushButton::clicked, this, &FrmDukeOptions::clearSwitches);
    connect(Command6, &QPushButton::clicked, this, &FrmDukeOptions::clearSwitches);
    connect(Command10, &QPushButton::clicked, this, &FrmDukeOptions::clearSwitches);
    // Configuration and CON files.
    connect(command5, &QPushButton::released, this, &FrmDukeOptions::command5_Click);
    connect(Command15, &QPushButton::released, this, &FrmDukeOptions::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &FrmDukeOptions::Command16_Click);
    connect(Command18, &QPushButton::clicked, this, &FrmDukeOptions::Command18_Click);
    connect(Command7, &QPushButton::clicked, this, &FrmDukeOptions::Command7_Click);
    // Weapon order.
    connect(Command13, &QPushButton::clicked, this, &FrmDukeOptions::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &FrmDukeOptions::Command14_Click);
    connect(Command8, &QPushButton::clicked, this, &FrmDukeOptions::Command8_Click);
    connect(Command17, &QPushButton::clicked, this, &FrmDukeOptions::Command17_Click);
    // The buttons below the tabs.
    connect(Command11, &QPushButton::clicked, this, &FrmDukeOptions::saveOptionSet);
    connect(Command12, &QPushButton::clicked, this, &FrmDukeOptions::loadOptionSet);
    connect(Command1, &QPushButton::clicked, this, &FrmDukeOptions::defaults);
    connect(Command2, &QPushButton::clicked, this, &FrmDukeOptions::okAction);
    connect(Command3, &QPushButton::clicked, this, &FrmDukeOptions::cancelAction);
    connect(Command9, &QPushButton::clicked, this, &FrmDukeOptions::Command9_Click);
}

void FrmDukeOptions::mpsp_Click(bool on)
{
    if (on)
        mpo->setText(QStringLiteral("1"));
}

void FrmDukeOptions::mpco_Click(bool on)
{
    if (on)
        mpo->setText(QStringLiteral("2"));
}

void FrmDukeOptions::mpdm_Click(bool on)
{
    if (on)
        mpo->setText(QStringLiteral("3"));
}

void FrmDukeOptions::mpol_Click(bool on)
{
    if (on)
        mpo->setText(QStringLiteral("4"));
}

void FrmDukeOptions::UpDown1_Change(int value)
{
    txtfake->setText(QString::number(value));
}

void FrmDukeOptions::clearSwitches()
{
    asww1->setText(QString());
    asww2->setText(QString());
    asww3->setText(QString());
}

void FrmDukeOptions::Command9_Click()
{
    WebPages::OpenInBrowser(m_ctx, FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Help/Dukeoptions.htm"))));
}

void FrmDukeOptions::activated()
{
    m_ctx.mainWindow().EpisodeList();
    m_ctx.mainWindow().SubMouseMove();
    HScroll1->setEnabled(false);
    showPlaceholder();
}

void FrmDukeOptions::checkboxes()
{
    // Any number other than the four codes, a fraction included, leaves the buttons.
    const double playerType = Conv::toNumber(mpo->text());
    if (playerType == 1)
        mpsp->setChecked(true);
    else if (playerType == 2)
        mpco->setChecked(true);
    else if (playerType == 3)
        mpdm->setChecked(true);
    else if (playerType == 4)
        mpol->setChecked(true);
    Cmbnetmode->setEnabled(Chknetmode->checkState() == Qt::Checked);
    Cmbpktlevel->setEnabled(Chkpktlevel->checkState() == Qt::Checked);
    const double loadOption = Conv::toNumber(lopt);
    if (loadOption == 1)
        Optdefault->setChecked(true);
    else if (loadOption == 2)
        optepisode->setChecked(true);
    namespace K = DukeOptionKeys;
    const QString shown = m_ctx.readSetting(K::section, K::displayEnabled.name, K::displayEnabled.missing).trimmed();
    if (shown == QLatin1String("0"))
        ssenable->setCheckState(Qt::Unchecked);
    else if (shown == QLatin1String("1"))
        ssenable->setCheckState(Qt::Checked);
    const bool fake = chkfake->checkState() == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{chkai, txtfake, Label1, UpDown1})
        w->setEnabled(fake);
}

void FrmDukeOptions::enableRules()
{
    Cmbnetmode->setEnabled(Chknetmode->checkState() == Qt::Checked);
    Cmbpktlevel->setEnabled(Chkpktlevel->checkState() == Qt::Checked);
    const bool fake = chkfake->checkState() == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{chkai, txtfake, Label1, UpDown1})
        w->setEnabled(fake);
}

void FrmDukeOptions::txtfake_Change()
{
    const double count = Conv::leadingNumber(txtfake->text());
    if (count < 2 || count > 8) {
        m_ctx.msgBox(QStringLiteral("Player Number must be between 2 - 8    "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Player Error"));
        txtfake->setText(QStringLiteral("2"));
        return;
    }
    // The box holds the count's digit only, as the episode and level boxes do.
    const qint16 whole = Conv::roundToInt16(count);
    const QString plain = QString::number(whole);
    if (txtfake->text() != plain) {
        txtfake->setText(plain);
        return;
    }
    UpDown1->setValue(whole);
}

void FrmDukeOptions::mirrorSwitches(QLineEdit *from)
{
    const QString text = from->text();
    if (from == asww1) {
        asww2->setText(text);
        asww3->setText(text);
    } else if (from == asww2) {
        asww1->setText(text);
        asww3->setText(text);
    } else {
        asww2->setText(text);
        asww1->setText(text);
    }
}

void FrmDukeOptions::okAction()
{
    const QString config = ConfigFile->text();
    if (config.left(6).toUpper() != QLatin1String("CHOOSE") && (config.isEmpty() || !FileSystem::exists(config))) {
        m_ctx.msgBox(QStringLiteral("You Must Select a Valid Config File..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Setings Error"));
        return;
    }
    const QString con = GameCon->text();
    if (con.isEmpty() || !FileSystem::exists(con)) {
        m_ctx.msgBox(QStringLiteral("You Must Select a Valid Game con File..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Setings Error"));
        return;
    }
    SubSaveSettings();
}

void FrmDukeOptions::cancelAction()
{
    LoadDOFromReg();
    if (m_ctx.programEnded())
        return;
    hide();
}

void FrmDukeOptions::reject()
{
    cancelAction();
}

void FrmDukeOptions::closeEvent(QCloseEvent *event)
{
    // The page closes through its buttons only.
    event->ignore();
}

bool FrmDukeOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (watched == ConfigFile)
            ConfigFile_ToolTip();
        else if (watched == GameCon)
            GameCon_ToolTip();
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == command5 || watched == Command15)) {
        if (browseButton_MouseUp(watched, static_cast<QMouseEvent *>(event)))
            return true;
    } else if (event->type() == QEvent::MouseMove && watched == taboptions) {
        taboptions_MouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDukeOptions::ConfigFile_ToolTip()
{
    const QString text = ConfigFile->text();
    ConfigFile->setToolTip(text == QLatin1String("DEFAULT")
                               ? FileSystem::resolveCase(
                                     PathRules::host().join(m_ctx.options().gameFolder(), QStringLiteral("DUKE3D.CFG")))
                               : text);
}

void FrmDukeOptions::GameCon_ToolTip()
{
    GameCon->setToolTip(GameCon->text());
}

bool FrmDukeOptions::browseButton_MouseUp(QObject *button, QMouseEvent *release)
{
    if (release->button() == Qt::LeftButton)
        return false;
    if (button == command5)
        command5_Click();
    else
        Command15_Click();
    return true;
}

void FrmDukeOptions::taboptions_MouseMove()
{
    m_ctx.mainWindow().SubMouseMove();
}

void FrmDukeOptions::mouseMoveEvent(QMouseEvent *event)
{
    m_ctx.mainWindow().SubMouseMove();
    QDialog::mouseMoveEvent(event);
}

FrmChooseDefault &FrmDukeOptions::frmChooseDefault()
{
    if (!m_chooseDefault)
        m_chooseDefault = new FrmChooseDefault(this);
    return *m_chooseDefault;
}
