#include "filedata/MapProperties.h"

#include "filedata/FrmProperties.h"
#include "filedata/PropertyFile.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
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
    FrmProperties &properties = ctx.frmProperties();
    // The map or group file whatever was selected of the two, by the name it
    // has on disk (a property file "castle.kmp" beside "CASTLE.MAP").
    const QString named = PropertyFile::displayName(ctx.selection().umfi->text());
    const QString target = named.isEmpty()
                               ? QString()
                               : FileSystem::resolveCase(PathRules::host().join(ctx.selection().umdi->text(), named));
    const QString display = named.isEmpty() ? QString() : PathRules::host().fileName(target);
    properties.fillOptionSets();
    properties.List1->clear();
    properties.setWindowTitle(QStringLiteral("Properties - ") + display);

    const PropertyFile::ReadResult read = PropertyFile::read(PropertyFile::pathFor(ctx.selection().umdf));
    if (!read.message.text.isEmpty())
        ctx.msgBox(read.message.text, read.message.buttons, read.message.icon, read.message.title);
    properties.readFailed = read.failed();
    properties.tar->setText(target);
    properties.fill(read.record);
}

void loadprops(ProgramContext &ctx)
{
    if (!propertiesOn(ctx))
        return;
    int step = 2;
    try {
        ctx.frmProperties().List1->clear();
        step = 3;
        ctx.selection().umdf = PathRules::host().join(ctx.selection().umdi->text(), ctx.selection().umfi->text());
        step = 4;
        ctx.selection().PropertyFileName = PropertyFile::PropertyFileName(
            ctx.selection().umdi->text(), ctx.selection().umfi->text(), ctx.launchCycle().OriginalGroupFileLocation);
        step = 5;
        const QString kind = PathHelpers::FileKind(ctx.selection().umfi->text());
        if (kind != QLatin1String(".MAP") && kind != QLatin1String(".KMP") && kind != QLatin1String(".GRP") &&
            kind != QLatin1String(".KGP")) {
            PathHelpers::ShowFileProperties(ctx.desktop(), ctx.selection().umdf);
            return;
        }
        step = 6;
        loadpropsreg(ctx);
        step = 7;
        if (!ctx.launchCycle().DukeLoading)
            ctx.frmProperties().showForFile();
    } catch (const KivError &error) {
        const QString asMap =
            ctx.selection().umdf.left(std::max<qsizetype>(0, ctx.selection().umdf.size() - 4)) + QStringLiteral(".map");
        ctx.reportFault({.location = QStringLiteral("LOPRO431"),
                         .step = QString::number(step),
                         .number = QString::number(error.number()),
                         .description = error.description(),
                         .context = {asMap, ctx.launchCycle().OriginalGroupFileLocation, ctx.selection().umfi->text(),
                                     ctx.selection().PropertyFileName}});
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
