#include "mainwindow/ChromeSupport.h"

#include "frame/Conversions.h"
#include "frame/ProgramContext.h"
#include "frame/Twips.h"
#include "platform/KivError.h"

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
