// The menus, the context menu and the two toolbars, built from the command
// table; the Load menu and the context menu fitted to the selection.
#include "mainwindow/FrmMain.h"

#include "frame/PathHelpers.h"
#include "mainwindow/FileView.h"
#include "mainwindow/FolderView.h"
#include "mainwindow/LoadMenuRules.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>

using CommandTable::Command;

namespace {

// Where the built menus and items go among the window's members.
const std::pair<const char *, QMenu * FrmMain::*> menuMembers[] = {
    {"mfile", &FrmMain::mfile}, {"sk", &FrmMain::sk},           {"mnucload", &FrmMain::mnucload},
    {"mbu", &FrmMain::mbu},     {"mnuedit", &FrmMain::mnuedit}, {"MnuCopyLSClip", &FrmMain::MnuCopyLSClip},
    {"mview", &FrmMain::mview}, {"mload", &FrmMain::mload},     {"mSettings", &FrmMain::mSettings},
    {"mhelp", &FrmMain::mhelp}, {"rc", &FrmMain::rc},
};

const std::pair<const char *, QAction * FrmMain::*> actionMembers[] = {
    {"record", &FrmMain::record},
    {"mnurefreshwindow", &FrmMain::mnurefreshwindow},
    {"ekn", &FrmMain::ekn},
    {"dkn", &FrmMain::dkn},
    {"mnucaptureload", &FrmMain::mnucaptureload},
    {"mnuviewcapture", &FrmMain::mnuviewcapture},
    {"mnubackupdata", &FrmMain::mnubackupdata},
    {"redf", &FrmMain::redf},
    {"MnuConvertFavs", &FrmMain::MnuConvertFavs},
    {"renamefile", &FrmMain::renamefile},
    {"copyfile", &FrmMain::copyfile},
    {"movefile", &FrmMain::movefile},
    {"delfile", &FrmMain::delfile},
    {"mnocreatenewfolder", &FrmMain::mnocreatenewfolder},
    {"mexit", &FrmMain::mexit},
    {"mnuaddfav", &FrmMain::mnuaddfav},
    {"mnusearch2", &FrmMain::mnusearch2},
    {"mnueditls", &FrmMain::mnueditls},
    {"MnuCopyNow", &FrmMain::MnuCopyNow},
    {"MnuCopyOff", &FrmMain::MnuCopyOff},
    {"MnuCopyLoading", &FrmMain::MnuCopyLoading},
    {"edef", &FrmMain::edef},
    {"egc", &FrmMain::egc},
    {"euc", &FrmMain::euc},
    {"mnueditconfig", &FrmMain::mnueditconfig},
    {"mvlb", &FrmMain::mvlb},
    {"mvsb", &FrmMain::mvsb},
    {"vls", &FrmMain::vls},
    {"mnusearch", &FrmMain::mnusearch},
    {"mvmp", &FrmMain::mvmp},
    {"vms2", &FrmMain::vms2},
    {"mnulsh", &FrmMain::mnulsh},
    {"dn3d", &FrmMain::dn3d},
    {"sgid", &FrmMain::sgid},
    {"gfid", &FrmMain::gfid},
    {"emap", &FrmMain::emap},
    {"ode", &FrmMain::ode},
    {"osc", &FrmMain::osc},
    {"ot", &FrmMain::ot},
    {"opr", &FrmMain::opr},
    {"sep793", &FrmMain::sep793},
    {"loadduke", &FrmMain::loadduke},
    {"oedit", &FrmMain::oedit},
    {"mloadsetup", &FrmMain::mloadsetup},
    {"ltx", &FrmMain::ltx},
    {"d3h", &FrmMain::d3h},
    {"moptions", &FrmMain::moptions},
    {"toolbar", &FrmMain::toolbar},
    {"mnutipsstartup", &FrmMain::mnutipsstartup},
    {"mnushowtooltips", &FrmMain::mnushowtooltips},
    {"cplayer", &FrmMain::cplayer},
    {"textcolor", &FrmMain::textcolor},
    {"iconspace", &FrmMain::iconspace},
    {"mcontents", &FrmMain::mcontents},
    {"MnuTShoot", &FrmMain::MnuTShoot},
    {"tat", &FrmMain::tat},
    {"mnulicense", &FrmMain::mnulicense},
    {"MnuUpdate", &FrmMain::MnuUpdate},
    {"homepage", &FrmMain::homepage},
    {"dn3dsite", &FrmMain::dn3dsite},
    {"MnuPort", &FrmMain::MnuPort},
    {"mabout", &FrmMain::mabout},
    {"mnuop", &FrmMain::mnuop},
    {"rcvmp", &FrmMain::rcvmp},
    {"rclid", &FrmMain::rclid},
    {"rcvtf", &FrmMain::rcvtf},
    {"group", &FrmMain::group},
    {"rcvss", &FrmMain::rcvss},
    {"mnu2viewss", &FrmMain::mnu2viewss},
    {"rcem", &FrmMain::rcem},
    {"rcpd", &FrmMain::rcpd},
    {"sgame", &FrmMain::sgame},
    {"sss", &FrmMain::sss},
    {"rcrm", &FrmMain::rcrm},
    {"rcdelm", &FrmMain::rcdelm},
    {"rccmt", &FrmMain::rccmt},
    {"rcmmt", &FrmMain::rcmmt},
};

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

// A toolbar picture: a short word on a coloured tile.
QIcon picture(const QString &text, const QColor &colour, int size = 32)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(160));
    painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 5, 5);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 4 ? 8 : text.size() > 3 ? 9 : 11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter | Qt::TextWordWrap, text);
    return QIcon(pixmap);
}

// The record button's face: a dot, grey while off and red while on.
QIcon recordFace(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

} // namespace

void FrmMain::buildMenus()
{
    QHash<QString, QMenu *> menus;
    auto addEntries = [&](const QList<CommandTable::MenuEntry> &entries, QMenuBar *bar) {
        for (const CommandTable::MenuEntry &e : entries) {
            QMenu *parent = menus.value(e.parent);
            if (e.menu) {
                auto *menu = new QMenu(e.caption, this);
                menu->setObjectName(e.name);
                if (parent)
                    parent->addMenu(menu);
                else if (bar)
                    bar->addMenu(menu);
                menus.insert(e.name, menu);
                continue;
            }
            QAction *action = e.separator() ? parent->addSeparator() : parent->addAction(e.caption);
            if (!e.name.isEmpty()) {
                action->setObjectName(e.name);
                m_actions.insert(e.name, action);
            }
            if (e.separator())
                continue;
            if (!e.shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(e.shortcut));
                // The window's keys work while the lists have the focus too.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            action->setCheckable(e.checkable);
            action->setChecked(e.checkedAtStart);
            const Command command = e.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        }
    };
    addEntries(CommandTable::menuBar(), menuBar());
    addEntries(CommandTable::contextMenu(), nullptr);
    for (const auto &[name, member] : menuMembers)
        this->*member = menus.value(QLatin1String(name));
    for (const auto &[name, member] : actionMembers)
        this->*member = m_actions.value(QLatin1String(name));

    // Popup of the options page's Default button; never in the menu bar.
    mnuoptionsd = new QMenu(QStringLiteral("options2"), this);
    mnuoptionsd->setObjectName(QStringLiteral("mnuoptionsd"));
    mnudap = mnuoptionsd->addAction(QStringLiteral("All pages"));
    mnudap->setObjectName(QStringLiteral("mnudap"));
    mnudtp = mnuoptionsd->addAction(QStringLiteral("This page"));
    mnudtp->setObjectName(QStringLiteral("mnudtp"));
    mnutypenormal = new QAction(QStringLiteral("Normal Load"), this);
    mnutypenormal->setObjectName(QStringLiteral("mnutypenormal"));
    mnutypenormal->setCheckable(true);
}

void FrmMain::buildToolbars()
{
    d1 = picture(QStringLiteral("Duke"), QColor(170, 40, 30));
    dm = picture(QStringLiteral("Map"), QColor(200, 90, 20));
    dukesa = picture(QStringLiteral("Save"), QColor(40, 110, 60));
    dukegr = picture(QStringLiteral("GRP"), QColor(110, 60, 140));
    rec2 = recordFace(QColor(150, 150, 150));
    rec1 = recordFace(QColor(220, 20, 20));

    auto *mainRow = new QHBoxLayout(mainToolbar);
    mainRow->setContentsMargins(2, 2, 2, 2);
    mainRow->setSpacing(2);
    mainRow->addStretch(1);
    auto *smallRow = new QHBoxLayout(smallToolbar);
    smallRow->setContentsMargins(2, 0, 2, 2);
    smallRow->setSpacing(1);
    smallRow->addStretch(1);

    for (const CommandTable::Button &b : CommandTable::buttons()) {
        const bool main = b.bar == ToolbarCodes::Bar::Main;
        auto *button = new QToolButton(main ? mainToolbar : smallToolbar);
        button->setObjectName(b.name);
        button->setToolTip(b.tooltip);
        button->setAccessibleName(ToolbarCodes::captionOf(b.bar, b.code));
        button->setAutoRaise(true);
        if (main) {
            button->setIcon(picture(b.caption, QColor(60, 80, 120)));
            button->setIconSize(QSize(32, 32));
            button->setFixedSize(36, 36);
        } else {
            button->setText(b.caption);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setMinimumWidth(56);
            // A caption is never clipped: the window keeps room for the row.
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        m_buttons.insert(b.name, button);
        const Command command = b.command;
        if (b.trigger == CommandTable::Trigger::Click) {
            connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
        } else {
            // Any mouse button acts on its release; the space bar acts as the left button.
            button->installEventFilter(this);
            connect(button, &QToolButton::clicked, this, [this, command] { buttonReleased(command, 1); });
        }
    }
    for (const auto &[name, member] : buttonMembers)
        this->*member = m_buttons.value(QLatin1String(name));
    Image4->setIcon(d1);
    sw3->setIcon(rec2);
    sw3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sw3->setIconSize(QSize(16, 16));
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == StatusBar1 || watched == m_statusLabel) && event->type() == QEvent::MouseMove) {
        // The tip shows the launch string as it was when the mouse last moved here.
        StatusBar1->setToolTip(ls->text());
        m_statusLabel->setToolTip(ls->text());
        return false;
    }
    auto *button = qobject_cast<QToolButton *>(watched);
    if (!button || !m_buttons.contains(button->objectName()))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        SubMouseMove();
        button->setDown(true);
        if (button == Image0)
            ListView1->RefreshView();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const int mouse = vbButton(static_cast<QMouseEvent *>(event)->button());
        for (const CommandTable::Button &b : CommandTable::buttons())
            if (b.name == button->objectName()) {
                if (button != Image0)
                    button->setDown(false);
                buttonReleased(b.command, mouse);
                break;
            }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The least toolbar layout: the buttons of the order strings, in their
// order, on the toolbars that are ticked in the View menu. Spacing, frames
// and positions come with the toolbar layout's own work.
void FrmMain::ArrangeToolbars()
{
    if (m_ctx.buffer().tmp5 == QLatin1String("DEF"))
        return;
    for (auto bar : {ToolbarCodes::Bar::Main, ToolbarCodes::Bar::Small}) {
        const bool main = bar == ToolbarCodes::Bar::Main;
        QWidget *row = main ? mainToolbar : smallToolbar;
        auto *layout = static_cast<QHBoxLayout *>(row->layout());
        for (const CommandTable::Button &b : CommandTable::buttons())
            if (b.bar == bar) {
                layout->removeWidget(m_buttons.value(b.name));
                m_buttons.value(b.name)->hide();
            }
        const bool shown = (main ? mvlb : mvsb)->isChecked();
        const QString order = main ? m_ctx.buffer().tbo : m_ctx.buffer().sbo;
        int at = 0;
        if (shown)
            for (const QChar code : order)
                for (const CommandTable::Button &b : CommandTable::buttons())
                    if (b.bar == bar && b.code == code) {
                        QToolButton *button = m_buttons.value(b.name);
                        layout->removeWidget(button);
                        layout->insertWidget(at++, button);
                        button->show();
                    }
        row->setVisible(shown);
        // The window keeps room for every button of the row.
        row->setMinimumWidth(shown ? layout->sizeHint().width() : 0);
    }
}

void FrmMain::applyToolbarTips()
{
    const bool tips = mnushowtooltips->isChecked();
    for (const CommandTable::Button &b : CommandTable::buttons())
        m_buttons.value(b.name)->setToolTip(tips || b.name == QLatin1String("Image5") ? b.tooltip : QString());
}

QAction *FrmMain::action(const QString &name) const
{
    return m_actions.value(name);
}

QToolButton *FrmMain::button(const QString &name) const
{
    return m_buttons.value(name);
}

void FrmMain::SetLoadMenu()
{
    const QString kind = PathHelpers::FileKind(umfi->text());
    const bool searchShown = m_ctx.buffer().sfvis == QLatin1String("1");
    const QMap<QString, bool> shown = LoadMenuRules::visibility(kind, searchShown);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (QAction *item = action(it.key()))
            item->setVisible(it.value());
}

void FrmMain::SubDoPopup()
{
    const QMap<QString, QString> captions = LoadMenuRules::popupCaptions(viewmode);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        action(it.key())->setText(it.value());
}
