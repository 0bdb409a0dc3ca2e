// The menus and the context menu, built from the command table; the Load
// menu and the context menu fitted to the selection.
#include "mainwindow/FrmMain.h"

#include "frame/PathHelpers.h"
#include "mainwindow/LoadMenuRules.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == StatusBar1 || watched == m_statusLabel) && event->type() == QEvent::MouseMove) {
        // The tip shows the launch string as it was when the mouse last moved here.
        StatusBar1->setToolTip(ls->text());
        m_statusLabel->setToolTip(ls->text());
        return false;
    }
    if (chromeEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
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
    const QMap<QString, QString> captions = LoadMenuRules::popupCaptions(m_ctx.state().viewmode);
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        action(it.key())->setText(it.value());
}
