#include "files/FSearch.h"

#include "files/FilterChoices.h"
#include "files/FoundList.h"
#include "files/MainWindowLinks.h"
#include "files/SeekFolderList.h"
#include "files/WinSeek.h"
#include "frame/ControlNames.h"
#include "frame/Conversions.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's width and its height's bounds, in twips.
constexpr int windowWidth = 6390;
constexpr int lowestHeight = 4000;
constexpr int highestHeight = 8500;

QLineEdit *hiddenBox(QWidget *owner, const char *name)
{
    auto *box = named(new QLineEdit(owner), name);
    box->hide();
    return box;
}

} // namespace

FSearch::FSearch(ProgramContext &ctx) : m_ctx(ctx), m_filters(ctx.dialogs())
{
    setObjectName(QStringLiteral("FSearch"));
    setWindowTitle(QStringLiteral("Search Assistant"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(this);
    top->setMouseTracking(true);
    auto *grid = new QGridLayout(top);
    layout->addWidget(top, 1);
    buildKinds();
    buildStart();
    buildResults();
    grid->addWidget(ofaf, 0, 0);
    grid->addWidget(fft, 0, 1);
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(oss, 1, 0);
    grid->addWidget(sst, 1, 1);
    grid->addWidget(Command5, 1, 2);
    auto *day = new QHBoxLayout;
    day->addWidget(TxtDateFull, 1);
    day->addWidget(CmdExpand);
    grid->addWidget(ompl, 2, 0);
    grid->addLayout(day, 2, 1);
    grid->addWidget(Command3, 2, 2);
    auto *range = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(mwcom1), static_cast<QWidget *>(Label3), static_cast<QWidget *>(mwcom2),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(mwcom3)})
        range->addWidget(w);
    grid->addWidget(omw, 3, 0);
    grid->addLayout(range, 3, 1, 1, 2);
    auto *start = new QHBoxLayout;
    start->addWidget(ssf, 1);
    start->addWidget(Command1);
    grid->addWidget(tssf, 4, 0);
    grid->addLayout(start, 4, 1, 1, 2);
    grid->addWidget(List1, 5, 0, 1, 3);
    grid->addWidget(Dirlist, 5, 0, 1, 3); // in the results' place while a search runs
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(StatusBar1);
    mpcom->raise();
    wire();
    wireChoices();
    load();
    resize(qMax(Twips::toPixels(windowWidth), sizeHint().width()), Twips::toPixels(5055));
}

FSearch::~FSearch() = default;

void FSearch::buildKinds()
{
    ofaf = named(new QRadioButton(QStringLiteral("Any Files With the Letters:"), this), "ofaf");
    fft = named(new QLineEdit(this), "fft");
    fft->setMaxLength(100);
    oss = named(new QRadioButton(QStringLiteral("Map Description Containing:"), this), "oss");
    sst = named(new QLineEdit(this), "sst");
    sst->setMaxLength(100);
    ompl = named(new QRadioButton(QStringLiteral("Maps  Played Since"), this), "ompl");
    TxtDateFull = named(new QLineEdit(this), "TxtDateFull");
    TxtDateFull->setReadOnly(true);
    CmdExpand = named(new QPushButton(QStringLiteral(">>"), this), "CmdExpand");
    CmdExpand->setAutoDefault(false);
    // The longest day the box shows stays whole; the button is no wider than
    // its arrows.
    TxtDateFull->setMinimumWidth(TxtDateFull->fontMetrics().horizontalAdvance(QStringLiteral(" 30 September 2026")) +
                                 TxtDateFull->fontMetrics().averageCharWidth() * 2);
    CmdExpand->setMaximumWidth(CmdExpand->fontMetrics().horizontalAdvance(QStringLiteral("<<")) * 3);
    mpcom = named(new QCalendarWidget(this), "mpcom");
    mpcom->setGridVisible(true);
    mpcom->hide();
    TxtDate = hiddenBox(this, "TxtDate");
    TxtDate->setReadOnly(true);
    omw = named(new QRadioButton(QStringLiteral("Maps With a"), this), "omw");
    mwcom1 = named(new QComboBox(this), "mwcom1");
    mwcom2 = named(new QComboBox(this), "mwcom2");
    mwcom3 = named(new QComboBox(this), "mwcom3");
    Label3 = named(new QLabel(QStringLiteral("of"), this), "Label3");
    Label1 = named(new QLabel(QStringLiteral("To"), this), "Label1");
    Label1->setBuddy(mwcom3);
    for (QRadioButton *kind : {ofaf, oss, ompl, omw})
        kind->setFocusPolicy(Qt::StrongFocus);
}

void FSearch::buildStart()
{
    tssf = named(new QLabel(QStringLiteral("Start Search From:"), this), "tssf");
    ssf = named(new QLineEdit(this), "ssf");
    tssf->setBuddy(ssf);
    Command1 = named(new QToolButton(this), "Command1");
    Command1->setText(QStringLiteral("..."));
    Command1->setToolTip(QStringLiteral("Browse for the start folder"));
    Command2 = named(new QPushButton(QStringLiteral("&Search"), this), "Command2");
    Command5 = named(new QPushButton(QStringLiteral("&Win Find"), this), "Command5");
    Command3 = named(new QPushButton(QStringLiteral("&Close"), this), "Command3");
    for (QPushButton *button : {Command2, Command5, Command3})
        button->setAutoDefault(false);
    Command2->setDefault(true);
}

void FSearch::buildResults()
{
    List1 = named(new QListWidget(this), "List1");
    // Its rows come in their order (FSearch::addFound): the list does not
    // sort them again on the window's thread.
    List1->setSortingEnabled(false);
    List1->setUniformItemSizes(true); // thousands of rows lay out at once
    Dirlist = named(new SeekFolderList(this), "Dirlist");
    Dirlist->hide();
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    m_statusText = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_statusText, 1);
    StatusBar1->setMouseTracking(true);
    fft2 = hiddenBox(this, "fft2");
    nff = hiddenBox(this, "nff");
    sto = hiddenBox(this, "sto");
    wt = hiddenBox(this, "wt");
    List2 = named(new QListWidget(this), "List2");
    List2->hide();
}

void FSearch::wire()
{
    connect(Command2, &QPushButton::clicked, this, &FSearch::Command2_Click);
    connect(Command1, &QToolButton::clicked, this, &FSearch::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &FSearch::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &FSearch::Command3_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &FSearch::List1_DblClick);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { m_navigated = false; });
    for (QWidget *watched : {static_cast<QWidget *>(fft), static_cast<QWidget *>(sst), static_cast<QWidget *>(List1),
                             static_cast<QWidget *>(StatusBar1)})
        watched->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
}

// The window's load: today in the month view, the property list, the first
// item of each list, and the letters search chosen.
void FSearch::load()
{
    int step = 1;
    try {
        mpcom->setSelectedDate(m_ctx.system().now().date());
        TxtDate->setText(Conv::dateText(mpcom->selectedDate()));
        step = 2;
        mwcom1->addItems(FilterChoices::properties());
        step = 6;
        mwcom1->setCurrentIndex(0);
        mwcom2->setCurrentIndex(0);
        mwcom3->setCurrentIndex(0);
        step = 9;
        ofaf->setChecked(true);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("FWAS4291"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("0"),
                           .description = error.description()});
    }
}

void FSearch::activated()
{
    setStatusText(QString());
    sto->setText(QStringLiteral("0"));
    m_ctx.buffer().sfvis = QStringLiteral("1");
    if (ssf->text().isEmpty())
        ssf->setText(m_ctx.frmOptions().md->text());
    MainWindowLinks::SubMouseMove(m_ctx);
    Dirlist->hide();
    if (ofaf->isChecked())
        fft->setFocus();
    else if (oss->isChecked())
        sst->setFocus();
    Command2->setText(QStringLiteral("&Search"));
    // The Search button reading "&Search" stops a walk under way.
    if (m_running)
        m_ctx.winSeek().checkStop();
}

// The launch command hid the window, which ended its modal showing, and
// the game's end shows it again before that showing has returned: shown
// modal then, it would stay registered as modal once that showing resets
// its modality, and the main window would refuse the mouse after it closes.
void FSearch::showAgain()
{
    // Still showing (the properties dialog opened over it): left as it is.
    if (isVisible())
        return;
    setWindowModality(Qt::NonModal);
    show();
}

QString FSearch::statusText() const
{
    return m_statusText->text();
}

void FSearch::setStatusText(const QString &text)
{
    m_statusText->setText(text);
}

void FSearch::resizeEvent(QResizeEvent *event)
{
    const int width = qMax(Twips::toPixels(windowWidth), minimumSizeHint().width());
    setMinimumSize(width, qMax(Twips::toPixels(lowestHeight), minimumSizeHint().height()));
    setMaximumSize(width, Twips::toPixels(highestHeight));
    QDialog::resizeEvent(event);
}

void FSearch::mouseMoveEvent(QMouseEvent *event)
{
    MainWindowLinks::SubMouseMove(m_ctx);
    if (mpcom->isVisible())
        CmdExpand_Click();
    QDialog::mouseMoveEvent(event);
}

bool FSearch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == StatusBar1 && type == QEvent::MouseMove)
        StatusBar1->setToolTip(statusText());
    if ((watched == fft || watched == sst) && type == QEvent::MouseButtonPress)
        (watched == fft ? ofaf : oss)->setChecked(true);
    if ((watched == fft || watched == sst) && type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (watched == fft ? ofaf : oss)->setChecked(true);
            Command2->setFocus();
            Command2_Click();
            return true;
        }
    }
    if (watched == List1 && type == QEvent::KeyPress)
        List1_KeyDown();
    if (watched == List1 && type == QEvent::KeyRelease)
        List1_KeyUp(static_cast<QKeyEvent *>(event)->key());
    if (watched == List1->viewport() && type == QEvent::MouseButtonRelease)
        List1_MouseUp(static_cast<QMouseEvent *>(event)->button());
    return QDialog::eventFilter(watched, event);
}
