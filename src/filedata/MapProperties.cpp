#include "filedata/MapProperties.h"

#include "filedata/FrmProperties.h"
#include "filedata/PropertyFile.h"
#include "frame/PathHelpers.h"
#include "mainwindow/FrmMain.h"
#include "options/FrmOptions.h"
#include "options/OptionControls.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/SystemInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace MapProperties {

namespace {

bool propertiesOn(ProgramContext &ctx)
{
    return OptionControls::boxValue(ctx.frmOptions().emp) == 1;
}

} // namespace

void loadpropsreg(ProgramContext &ctx)
{
    if (!propertiesOn(ctx))
        return;
    FrmMain &main = ctx.frmMain();
    FrmProperties &properties = ctx.frmProperties();
    const QString display = PropertyFile::displayName(main.umfi->text());
    properties.fillOptionSets();
    properties.List1->clear();
    properties.setWindowTitle(QStringLiteral("Properties - ") + display);

    const PropertyFile::ReadResult read = PropertyFile::read(PropertyFile::pathFor(main.umdf));
    if (!read.message.text.isEmpty())
        ctx.msgBox(read.message.text, read.message.buttons, read.message.icon, read.message.title);
    properties.readFailed = read.failed();
    // The target is the map or group file whatever was selected of the two.
    properties.tar->setText(display.isEmpty() ? QString() : PathRules::host().join(main.umdi->text(), display));
    properties.fill(read.record);
}

void loadprops(ProgramContext &ctx)
{
    if (!propertiesOn(ctx))
        return;
    FrmMain &main = ctx.frmMain();
    int step = 2;
    try {
        ctx.frmProperties().List1->clear();
        step = 3;
        main.umdf = PathRules::host().join(main.umdi->text(), main.umfi->text());
        step = 4;
        main.PropertyFileName =
            PropertyFile::PropertyFileName(main.umdi->text(), main.umfi->text(), main.OriginalGroupFileLocation);
        step = 5;
        const QString kind = PathHelpers::FileKind(main.umfi->text());
        if (kind != QLatin1String(".MAP") && kind != QLatin1String(".KMP") && kind != QLatin1String(".GRP") &&
            kind != QLatin1String(".KGP")) {
            PathHelpers::ShowFileProperties(ctx.desktop(), main.umdf);
            return;
        }
        step = 6;
        loadpropsreg(ctx);
        step = 7;
        if (!main.DukeLoading)
            ctx.frmProperties().showForFile();
    } catch (const KivError &error) {
        const QString asMap = main.umdf.left(std::max<qsizetype>(0, main.umdf.size() - 4)) + QStringLiteral(".map");
        ctx.reportFault({QStringLiteral("LOPRO431"),
                         QString::number(step),
                         QString::number(error.number()),
                         QString(),
                         error.description(),
                         {asMap, main.OriginalGroupFileLocation, main.umfi->text(), main.PropertyFileName}});
    }
}

void IncreaseLoad(ProgramContext &ctx)
{
    FrmProperties &properties = ctx.frmProperties();
    if (properties.readFailed)
        return;
    PropertyRecord record = properties.record();
    PropertyFile::countLoad(record, ctx.system().now());
    properties.times->setText(record.times);
    properties.lastloaded->setText(record.lastLoaded);
    properties.PropsOK();
}

} // namespace MapProperties
