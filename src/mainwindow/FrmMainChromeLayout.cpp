// The panes of the two view modes placed by the layout passes, the splitter
// bars, the status bar command and the window's measure in twips.
#include "mainwindow/FrmMain.h"

#include "frame/SettingsKeys.h"
#include "frame/Twips.h"
#include "mainwindow/ChromeWidgets.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/ToolbarWidgets.h"
#include "platform/KivError.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Puts a widget on a rectangle in twips, keeping the twips for reading back.
void placeTwips(QWidget *widget, const QRect &twips)
{
    widget->resize(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
    ToolbarPlacement::moveTo(widget, twips.topLeft());
}

// The fewest whole pixels that cover a length in twips, so a window kept at
// its minimum is never a rounding short of it.
int coveringPixels(int twips)
{
    const int pixels = Twips::toPixels(twips);
    return Twips::fromPixels(pixels) < twips ? pixels + 1 : pixels;
}

} // namespace

void FrmMain::buildPanes()
{
    // No layout: the passes place every pane, the toolbar layout every button.
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMouseTracking(true);

    FolderTree1 = new FolderView(client);
    FolderTree1->setObjectName(QStringLiteral("FolderTree1"));
    pattern1 = new QComboBox(client);
    pattern1->setObjectName(QStringLiteral("pattern1"));
    // Filling the box chooses no entry; start-up chooses the stored one, and
    // its choice handler stores what is chosen.
    pattern1->setPlaceholderText(QStringLiteral(" "));
    ListView1 = new FileView(client);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    splitbar = new SplitterBar(client);
    splitbar->setObjectName(QStringLiteral("splitbar"));

    FavTree1 = new FolderView(client);
    FavTree1->setObjectName(QStringLiteral("FavTree1"));
    FavFile1 = new FileView(client);
    FavFile1->setObjectName(QStringLiteral("FavFile1"));
    FavFile1->setFilePattern(QStringLiteral("*.kfe"));
    posfav = new SplitterBar(client);
    posfav->setObjectName(QStringLiteral("posfav"));
    posfav->hide();
    FavTree1->hide();
    FavFile1->hide();
    setCentralWidget(client);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusLabel = new QLabel(StatusBar1);
    m_statusLabel->setObjectName(QStringLiteral("StatusBar1Text"));
    m_statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusBar1->addWidget(m_statusLabel, 1);
    StatusBar1->installEventFilter(this);
    StatusBar1->setMouseTracking(true);
    m_statusLabel->setMouseTracking(true);
    m_statusLabel->installEventFilter(this);

    // The smallest window the passes keep; they snap a smaller one back.
    const QSize least = WindowLayout::clientSize(QSize(WindowLayout::minWidth, WindowLayout::minHeight));
    const int leastWidth = coveringPixels(least.width());
    setMinimumSize(leastWidth, coveringPixels(least.height()) + menuBar()->heightForWidth(leastWidth));
}

void FrmMain::wireChrome()
{
    client->installEventFilter(this);
    connect(pattern1, &QComboBox::currentIndexChanged, this, &FrmMain::pattern1Click);
    for (SplitterBar *bar : {splitbar, posfav}) {
        connect(bar, &SplitterBar::pressed, this,
                [this, bar] { (bar == splitbar ? m_explorerDrag : m_favoritesDrag).press(); });
        connect(bar, &SplitterBar::moved, this, [this, bar](int x, bool left) { splitterMoved(bar, x, left); });
        connect(bar, &SplitterBar::released, this, [this, bar](int x) { splitterReleased(bar, x); });
    }
}

// The outer measure: the client area under the menu bar, status bar
// included, and the classic frame around it.
QRect FrmMain::outerGeometry() const
{
    const QSize inside(Twips::fromPixels(width()), Twips::fromPixels(height() - menuBar()->heightForWidth(width())));
    return QRect(QPoint(Twips::fromPixels(x()), Twips::fromPixels(y())), WindowLayout::outerSize(inside));
}

void FrmMain::setOuterGeometry(const QRect &twips)
{
    const QSize inside = WindowLayout::clientSize(twips.size());
    const int w = Twips::toPixels(inside.width());
    resize(w, Twips::toPixels(inside.height()) + menuBar()->heightForWidth(w));
    move(Twips::toPixels(twips.left()), Twips::toPixels(twips.top()));
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_ctx.state().viewmode == QLatin1String("1"))
        ResizeExpWindows();
    else if (m_ctx.state().viewmode == QLatin1String("2"))
        ResizeFavWindows();
}

WindowLayout::Inputs FrmMain::layoutInputs(const QString &split) const
{
    WindowLayout::Inputs in;
    in.minimized = isMinimized();
    in.loading = m_ctx.state().Loading;
    const QRect outer = outerGeometry();
    in.top = outer.top();
    in.left = outer.left();
    in.width = outer.width();
    in.height = outer.height();
    in.statusBar = vls->isChecked();
    in.mainToolbar = mvlb->isChecked();
    in.smallToolbar = mvsb->isChecked();
    in.split = split;
    return in;
}

// The steps both passes share once they run: the minimum size, the status
// bar and the room it takes.
void FrmMain::placePanes(const WindowLayout::Pass &pass, bool explorer)
{
    if (pass.windowSize != outerGeometry().size()) {
        const QSize inside = WindowLayout::clientSize(pass.windowSize);
        const int w = coveringPixels(inside.width());
        resize(w, coveringPixels(inside.height()) + menuBar()->heightForWidth(w));
    }
    StatusBar1->setVisible(pass.statusBarShown);
    WindowAdjust = pass.windowAdjust;
    placeTwips(explorer ? FolderTree1 : FavTree1, pass.tree);
    placeTwips(explorer ? splitbar : posfav, pass.bar);
    placeTwips(explorer ? ListView1 : FavFile1, pass.list);
}

// Only values that differ are written: a pass runs at every resize.
void FrmMain::storeLayout(const WindowLayout::Saved &saved)
{
    for (const auto &[key, value] : saved)
        if (m_ctx.readSetting(SettingsKeys::section, key, QString()) != value)
            m_ctx.writeSetting(SettingsKeys::section, key, value);
}

void FrmMain::ResizeExpWindows()
{
    int step = 1;
    try {
        WindowLayout::Pass pass = WindowLayout::explorerPass(layoutInputs(m_ctx.buffer().splitpos));
        if (!pass.ran)
            return;
        step = 2;
        const int filterHeight = Twips::fromPixels(pattern1->sizeHint().height());
        WindowLayout::fitAboveStatusBar(pass, Twips::fromPixels(StatusBar1->sizeHint().height()), filterHeight);
        placePanes(pass, true);
        step = 6;
        if (pass.newSplit)
            m_ctx.buffer().splitpos = *pass.newSplit;
        step = 7;
        placeTwips(pattern1, QRect(pass.filterLeft, pass.filterTop, pass.filterWidth, filterHeight));
        step = 8;
        storeLayout(pass.saved);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("RWIN1431"),
                           .step = QString::number(step),
                           .number = QString::number(error.number())});
    }
}

void FrmMain::ResizeFavWindows()
{
    int step = 1;
    try {
        WindowLayout::Pass pass = WindowLayout::favoritesPass(layoutInputs(m_ctx.buffer().posfav));
        if (!pass.ran)
            return;
        step = 2;
        WindowLayout::fitAboveStatusBar(pass, Twips::fromPixels(StatusBar1->sizeHint().height()));
        placePanes(pass, false);
        step = 6;
        if (pass.newSplit)
            m_ctx.buffer().posfav = *pass.newSplit;
        step = 8;
        SubFavColumns();
        step = 9;
        storeLayout(pass.saved);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("RFIN2851"),
                           .step = QString::number(step),
                           .number = QString::number(error.number())});
    }
}

// A bar follows a drag with the left button; the panes follow at the drop.
void FrmMain::splitterMoved(SplitterBar *bar, int x, bool leftButton)
{
    bar->raise();
    WindowLayout::SplitterDrag &drag = bar == splitbar ? m_explorerDrag : m_favoritesDrag;
    const QPoint at = ToolbarPlacement::positionOf(bar);
    const std::optional<int> left = drag.move(at.x(), x, leftButton, outerGeometry().width());
    if (!left)
        return;
    ToolbarPlacement::moveTo(bar, QPoint(*left, at.y()));
    (bar == splitbar ? m_ctx.buffer().splitpos : m_ctx.buffer().posfav) = QString::number(*left);
}

void FrmMain::splitterReleased(SplitterBar *bar, int x)
{
    Buffer &buffer = m_ctx.buffer();
    const int width = outerGeometry().width();
    if (bar == splitbar) {
        if (const auto split = m_explorerDrag.explorerDrop(WindowLayout::splitTwips(buffer.splitpos), x, width)) {
            buffer.splitpos = QString::number(*split);
            ResizeExpWindows();
        }
    } else if (const auto split = m_favoritesDrag.favoritesDrop(ToolbarPlacement::positionOf(posfav).x(), width)) {
        buffer.posfav = QString::number(*split);
        ResizeFavWindows();
    }
}

// The View menu's "Status &Bar": its check mark has flipped already.
void FrmMain::statusBarCommand()
{
    setStatusBarShown(vls->isChecked());
    ResizeExpWindows();
    ResizeFavWindows();
    toggleStored(vls);
}
