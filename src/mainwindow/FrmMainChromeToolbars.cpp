// The two toolbars: their buttons and pictures, the layout from the order
// strings and spacings, the frames around the main buttons, and how the
// buttons answer the mouse (pressed look, hover frame, tips, release-driven
// buttons).
#include "mainwindow/FrmMain.h"

#include "frame/Twips.h"
#include "gameoptions/FrmDukeOptions.h"
#include "mainwindow/ChromeWidgets.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/FrmIconSpacing.h"
#include "mainwindow/ToolbarTips.h"
#include "mainwindow/ToolbarWidgets.h"
#include "options/FrmOptions.h"
#include "platform/KivError.h"
#include "platform/SystemInfo.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

using CommandTable::Command;

namespace {

const std::pair<const char *, QToolButton * FrmMain::*> buttonMembers[] = {
    {"Image0", &FrmMain::Image0}, {"Image1", &FrmMain::Image1},   {"Image2", &FrmMain::Image2},
    {"Image3", &FrmMain::Image3}, {"Image4", &FrmMain::Image4},   {"Image5", &FrmMain::Image5},
    {"Image6", &FrmMain::Image6}, {"Image7", &FrmMain::Image7},   {"Image8", &FrmMain::Image8},
    {"Image9", &FrmMain::Image9}, {"Image10", &FrmMain::Image10}, {"image11", &FrmMain::image11},
    {"sw1", &FrmMain::sw1},       {"sw2", &FrmMain::sw2},         {"sw3", &FrmMain::sw3},
    {"sw4", &FrmMain::sw4},       {"sw5", &FrmMain::sw5},         {"sw6", &FrmMain::sw6},
    {"sw7", &FrmMain::sw7},       {"sw8", &FrmMain::sw8},         {"sw9", &FrmMain::sw9},
    {"sw10", &FrmMain::sw10},     {"sw11", &FrmMain::sw11},
};

// The buttons' sizes in twips.
constexpr int mainSize = 525;
constexpr int editSize = 540; // Image6
constexpr int smallWidth = 840;
constexpr int smallHeight = 240;

// Pictures are drawn at twice their size so they stay sharp where the
// desktop scales.
constexpr int scale = 2;

// The largest bold font, up to the given pixel size, in which a word fits.
QFont fitted(QFont font, const QString &text, int width, int pixels)
{
    font.setBold(true);
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// A main toolbar picture: a short word on a coloured tile.
QIcon picture(const QString &text, const QColor &colour)
{
    const int size = Twips::toPixels(mainSize) * scale;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(160));
    const int inset = 2 * scale;
    painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), 4 * scale, 4 * scale);
    painter.setFont(fitted(painter.font(), text, size - 4 * inset, 11 * scale));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

// A small toolbar picture: a word on a light face, with an optional dot in
// front (the record button's two faces).
QIcon smallPicture(const QString &text, const QColor &dot = QColor())
{
    const int width = Twips::toPixels(smallWidth) * scale;
    const int height = Twips::toPixels(smallHeight) * scale;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(222, 226, 232));
    painter.setPen(QColor(120, 128, 140));
    painter.drawRoundedRect(QRectF(0.5 * scale, 0.5 * scale, width - scale, height - scale), 3 * scale, 3 * scale);
    QRect room(2 * scale, 0, width - 4 * scale, height);
    if (dot.isValid()) {
        const int d = height - 6 * scale;
        painter.setBrush(dot);
        painter.setPen(dot.darker(150));
        painter.drawEllipse(QRectF(room.left() + scale, 3 * scale, d, d));
        room.setLeft(room.left() + d + 3 * scale);
    }
    painter.setFont(fitted(painter.font(), text, room.width(), height - 4 * scale));
    painter.setPen(QColor(30, 34, 40));
    painter.drawText(room, Qt::AlignCenter, text);
    return QIcon(pixmap);
}

const CommandTable::Button *entryOf(const QToolButton *button)
{
    for (const CommandTable::Button &b : CommandTable::buttons())
        if (b.name == button->objectName())
            return &b;
    return nullptr;
}

ToolbarLayout::FrameMode frameMode(const FrmOptions &options)
{
    if (options.b1->isChecked())
        return ToolbarLayout::FrameMode::None;
    if (options.b2->isChecked())
        return ToolbarLayout::FrameMode::Hover;
    return ToolbarLayout::FrameMode::All;
}

ToolbarWidgets widgetsOf(const FrmMain &m)
{
    ToolbarWidgets w;
    for (const CommandTable::Button &b : CommandTable::buttons()) {
        QToolButton *button = m.button(b.name);
        if (b.bar == ToolbarCodes::Bar::Main)
            w.main[ToolbarLayout::mainButtonOf(b.code)] = button;
        else
            w.small[ToolbarLayout::smallButtonOf(b.code)] = button;
    }
    w.Line3 = m.Line3;
    w.Line2_0 = m.Line2[0];
    w.ha1 = m.ha1;
    w.ha2 = m.ha2;
    w.ha3 = m.ha3;
    w.ha4 = m.ha4;
    w.hl1 = m.hl1;
    w.hl2 = m.hl2;
    w.hl3 = m.hl3;
    w.hl4 = m.hl4;
    return w;
}

} // namespace

void FrmMain::buildToolbars()
{
    d1 = picture(QStringLiteral("Duke"), QColor(170, 40, 30));
    dm = picture(QStringLiteral("Map"), QColor(200, 90, 20));
    dukesa = picture(QStringLiteral("Save"), QColor(40, 110, 60));
    dukegr = picture(QStringLiteral("GRP"), QColor(110, 60, 140));
    rec1 = smallPicture(QStringLiteral("Record"), QColor(220, 20, 20));
    rec2 = smallPicture(QStringLiteral("Record"), QColor(150, 150, 150));

    for (const CommandTable::Button &b : CommandTable::buttons()) {
        const bool main = b.bar == ToolbarCodes::Bar::Main;
        auto *button = new ToolbarPicture(client, main);
        button->setObjectName(b.name);
        button->setAccessibleName(ToolbarCodes::captionOf(b.bar, b.code));
        if (main) {
            const int size = Twips::toPixels(b.name == QLatin1String("Image6") ? editSize : mainSize);
            button->setFixedSize(size, size);
            button->setIcon(picture(b.caption, QColor(60, 80, 120)));
        } else {
            button->setFixedSize(Twips::toPixels(smallWidth), Twips::toPixels(smallHeight));
            button->setIcon(smallPicture(b.caption));
        }
        button->hide();
        button->installEventFilter(this);
        m_buttons.insert(b.name, button);
        const Command command = b.command;
        // A release-driven button acts on the release of any mouse button
        // (chromeEvent); a click from code counts as the left one.
        if (b.trigger == CommandTable::Trigger::Click)
            connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
        else
            connect(button, &QToolButton::clicked, this, [this, command] { buttonReleased(command, 1); });
    }
    for (const auto &[name, member] : buttonMembers)
        this->*member = m_buttons.value(QLatin1String(name));
    Image4->setIcon(d1);
    sw3->setIcon(rec2);
    applyToolbarTips();
    buildLines();
}

void FrmMain::buildLines()
{
    using ToolbarPlacement::makeLine;
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    // The etched separator at the very top, always shown.
    Line1 = makeLine(client, grey, QStringLiteral("Line1"));
    Line2[1] = makeLine(client, white, QStringLiteral("Line2(1)"));
    ToolbarPlacement::placeLine(Line1, QLine(0, 0, 23570, 0));
    ToolbarPlacement::placeLine(Line2[1], QLine(-495, 15, 26555, 15));
    Line1->show();
    Line2[1]->show();
    // The separator under the main toolbar, shown with it.
    Line3 = makeLine(client, grey, QStringLiteral("Line3"));
    Line2[0] = makeLine(client, white, QStringLiteral("Line2(0)"));
    // Raised frames: white on the top and left, dark on the right and bottom.
    for (int i = 0; i < ToolbarLayout::mainButtons; ++i) {
        const QString n = QStringLiteral("(%1)").arg(i);
        ha1[i] = makeLine(client, white, QStringLiteral("ha1") + n);
        ha2[i] = makeLine(client, white, QStringLiteral("ha2") + n);
        ha3[i] = makeLine(client, black, QStringLiteral("ha3") + n);
        ha4[i] = makeLine(client, text, QStringLiteral("ha4") + n);
    }
    hl1 = makeLine(client, white, QStringLiteral("hl1"));
    hl2 = makeLine(client, white, QStringLiteral("hl2"));
    hl3 = makeLine(client, text, QStringLiteral("hl3"));
    hl4 = makeLine(client, black, QStringLiteral("hl4"));
}

// The tips the buttons carry until the mouse first passes over them.
void FrmMain::applyToolbarTips()
{
    for (QToolButton *b : std::as_const(m_buttons))
        b->setToolTip(ToolbarTips::firstTip(b->objectName()));
}

void FrmMain::ArrangeToolbars()
{
    const Buffer &buffer = m_ctx.buffer();
    int step = 1;
    try {
        const FrmIconSpacing &spacing = m_ctx.frmIconSpacing();
        const ToolbarLayout::Result r =
            ToolbarLayout::arrange({buffer.tbo, buffer.sbo, mvlb->isChecked(), mvsb->isChecked(),
                                    spacing.UpDown1->value(), spacing.UpDown2->value(), buffer.tmp5});
        if (r.skipped)
            return;
        step = 2;
        ToolbarWidgets w = widgetsOf(*this);
        ToolbarPlacement::apply(r, w);
        step = 7;
        WindowAdjust = r.windowAdjust;
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("HISH3965"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1")});
        return;
    }
    HighlightAll();
}

void FrmMain::HighlightAll()
{
    try {
        ToolbarWidgets w = widgetsOf(*this);
        ToolbarPlacement::HighlightAll(frameMode(m_ctx.frmOptions()), w);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("FOHA6428"),
                           .step = QStringLiteral("1"),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1")});
    }
}

void FrmMain::addhighlights()
{
    ToolbarWidgets w = widgetsOf(*this);
    ToolbarPlacement::addhighlights(frameMode(m_ctx.frmOptions()), m_ctx.buffer().hl, w);
}

void FrmMain::SubMouseMove()
{
    if (hl1->isHidden())
        return;
    for (QWidget *line : {hl1, hl2, hl3, hl4})
        line->hide();
}

void FrmMain::mouseMoveEvent(QMouseEvent *event)
{
    SubMouseMove();
    QMainWindow::mouseMoveEvent(event);
}

void FrmMain::FormReset()
{
    // The pause lets an outside program that covered the window go first.
    m_ctx.system().pause(1000);
    for (const auto &[name, member] : buttonMembers)
        (this->*member)->repaint();
    repaint();
}

// The plain game's launch string, from freshly built switch strings.
void FrmMain::prepareDefaultLaunch()
{
    m_ctx.frmDukeOptions().MakeCommandLine();
    const Buffer &buffer = m_ctx.buffer();
    LoadDefaultLS = m_ctx.frmOptions().PF->text() + buffer.sww2 + buffer.rec + m_ctx.state().CaptureFilename;
}

void FrmMain::toolbarHover(QToolButton *button, const QMouseEvent *event)
{
    const CommandTable::Button *entry = entryOf(button);
    if (entry->bar == ToolbarCodes::Bar::Main && event->buttons() == Qt::NoButton) {
        m_ctx.buffer().hl = QString::number(ToolbarLayout::mainButtonOf(entry->code));
        addhighlights();
    }
    button->setToolTip(ToolbarTips::hoverTip(*entry, mnushowtooltips->isChecked(), umfi->text()));
    if (button == Image5)
        MakeLaunchString();
}

bool FrmMain::chromeEvent(QObject *watched, QEvent *event)
{
    if (watched == client) {
        // The window's own background: the hover frame goes.
        if (event->type() == QEvent::MouseMove)
            SubMouseMove();
        return false;
    }
    auto *button = qobject_cast<QToolButton *>(watched);
    if (!button || m_buttons.value(button->objectName()) != button)
        return false;
    const CommandTable::Button *entry = entryOf(button);
    const bool main = entry->bar == ToolbarCodes::Bar::Main;
    const bool onRelease = entry->trigger == CommandTable::Trigger::Release;
    switch (event->type()) {
    case QEvent::Enter:
        // The plain game's launch string is made ready once each time the
        // mouse comes onto its button, not at every move: a message of the
        // switch-string build would otherwise come back at every move.
        if (button == sw1)
            prepareDefaultLaunch();
        return false;
    case QEvent::MouseMove:
        toolbarHover(button, static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (main)
            SubMouseMove();
        if (onRelease) {
            button->setDown(true);
            if (button == Image0)
                ListView1->RefreshView();
            return true;
        }
        // The left button is the button's own; any other only shows the pressed look.
        if (main && mouse->button() != Qt::LeftButton) {
            button->setDown(true);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (onRelease) {
            // The search button takes its pressed look back itself.
            if (button != Image0)
                button->setDown(false);
            buttonReleased(entry->command, vbButton(mouse->button()));
            return true;
        }
        if (main && mouse->button() != Qt::LeftButton) {
            button->setDown(false);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
