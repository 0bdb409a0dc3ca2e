#include "frame/Help.h"

#include "frame/ProgramContext.h"
#include "frame/FrmAbout.h"
#include "mainwindow/FrmMain.h"

#include <QAction>
#include <QMenu>

namespace Help {

void buildHelpMenu(ProgramContext &ctx, FrmMain &main, QMenu &menu)
{
    main.mabout = menu.addAction(QStringLiteral("&About"));
    main.mabout->setObjectName(QStringLiteral("mabout"));
    QObject::connect(main.mabout, &QAction::triggered, &main, [&ctx] { ctx.showModal(ctx.frmAbout()); });
}

} // namespace Help
