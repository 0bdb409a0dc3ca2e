#include "mainwindow/ChromeSupport.h"

#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "frame/Twips.h"
#include "platform/KivError.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ChromeSupport {

void centreOnOwner(ProgramContext &ctx, QWidget &window)
{
    ctx.centreOnOwner(window);
}

void moveToTwips(QWidget &window, QPoint twips)
{
    window.move(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()));
}

void keepOnScreen(QWidget &window)
{
    if (!window.isVisible())
        window.adjustSize();
    const QScreen *screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const int x = qMax(room.left(), qMin(window.x(), room.right() + 1 - size.width()));
    const int y = qMax(room.top(), qMin(window.y(), room.bottom() + 1 - size.height()));
    window.move(x, y);
}

bool writeSettings(ProgramContext &ctx, const QString &section, const QList<QPair<QString, QString>> &values)
{
    try {
        for (const auto &[key, value] : values)
            ctx.writeSetting(section, key, value);
    } catch (const KivError &e) {
        ctx.msgBox(e.description(), Msg::OkOnly, Msg::Exclamation,
                   QStringLiteral("Error ") + Conv::numText(e.number()));
        return false;
    }
    return true;
}

} // namespace ChromeSupport
