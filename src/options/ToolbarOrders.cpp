#include "options/ToolbarOrders.h"

#include "frame/ProgramContext.h"
#include "frame/ProgramOptionKeys.h"
#include "options/FrmOptions.h"
#include "options/ToolbarCodes.h"
#include "platform/KivError.h"

#include <QListWidget>
#include <QTabWidget>

namespace ToolbarOrders {

using ToolbarCodes::Bar;

void LoadToolbarOrder(ProgramContext &ctx)
{
    FrmOptions &page = ctx.frmOptions();
    Buffer &buffer = ctx.buffer();
    int step = 0;
    try {
        page.runGuarded([&] {
            step = 1;
            for (QListWidget *list : {page.List1, page.List2, page.List3, page.List4})
                list->clear();

            step = 2;
            if (ctx.state().IgnoreToolbarGetSettings) {
                ctx.state().IgnoreToolbarGetSettings = false;
            } else {
                step = 3;
                namespace K = ProgramOptionKeys;
                buffer.tbo = ctx.readSetting(K::section, K::toolBarOrder.name, K::toolBarOrder.missing);
                buffer.tbo2 = ctx.readSetting(K::section, K::toolBarOrder2.name, K::toolBarOrder2.missing);
                buffer.sbo = ctx.readSetting(K::section, K::switchBarOrder.name, K::switchBarOrder.missing);
                buffer.sbo2 = ctx.readSetting(K::section, K::switchBarOrder2.name, K::switchBarOrder2.missing);
            }

            step = 4;
            const ToolbarCodes::Orders orders{buffer.tbo, buffer.tbo2, buffer.sbo, buffer.sbo2};
            const ToolbarCodes::Check check = ToolbarCodes::check(orders);
            if (check == ToolbarCodes::Check::Good) {
                step = 5;
                page.List1->addItems(ToolbarCodes::captions(Bar::Main, buffer.tbo));
                page.List2->addItems(ToolbarCodes::captions(Bar::Main, buffer.tbo2));
                page.List3->addItems(ToolbarCodes::captions(Bar::Small, buffer.sbo));
                page.List4->addItems(ToolbarCodes::captions(Bar::Small, buffer.sbo2));
                for (QListWidget *list : {page.List1, page.List2, page.List3, page.List4})
                    list->clearSelection();
                return;
            }

            step = 6;
            const Msg::Answer answer =
                ctx.msgBox(QStringLiteral("The Toolbar Order Info is Corrupt - Do You Want To Reset It?"), Msg::YesNo,
                           Msg::Critical, ToolbarCodes::corruptTitle(check, orders));
            if (answer != Msg::Yes)
                return;
            step = 7;
            page.SSTab1->setCurrentIndex(2);
            ctx.state().saveicons = true;
            buffer.tmp2 = ModeWord::skiptooltwice;
            step = 8;
            page.icondefaults();
        });
    } catch (const KivError &e) {
        ctx.reportFault(FaultReport{.location = QStringLiteral("SUTB9471"),
                                    .step = QString::number(step),
                                    .number = QString::number(e.number()),
                                    .mayContinue = QStringLiteral("1"),
                                    .description = e.description()});
    } catch (const std::exception &e) {
        ctx.reportFault(FaultReport{.location = QStringLiteral("SUTB9471"),
                                    .step = QString::number(step),
                                    .number = QStringLiteral("0"),
                                    .mayContinue = QStringLiteral("1"),
                                    .description = QString::fromLocal8Bit(e.what())});
    }
}

} // namespace ToolbarOrders
