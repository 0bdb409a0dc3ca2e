#include "mainwindow/SelectionPipeline.h"

#include "frame/PathHelpers.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <exception>

namespace SelectionPipeline {

QString launchButtonTip(const QString &kind)
{
    if (kind == QLatin1String(".DMO"))
        return QStringLiteral("Load Demo Into Duke3D");
    if (kind == QLatin1String(".PCX") || kind == QLatin1String(".TGA"))
        return QStringLiteral("View ScreenShot");
    if (kind == QLatin1String(".GRP"))
        return QStringLiteral("Load Group File Into Duke3D");
    if (kind == QLatin1String(".SAV"))
        return QStringLiteral("Load Saved Game Into Duke3D");
    return QString();
}

namespace {

void clearSelection(SelectionWindow &w)
{
    w.setLs(QString());
    w.setUmfi(QString());
    w.setUmdf(QString());
    w.setStatusText(QString());
}

} // namespace

Outcome run(SelectionWindow &w)
{
    Outcome outcome;
    int step = 0;
    try {
        w.setIgnoreLongLS(false);
        if (w.loading())
            return {Outcome::Stopped};
        const bool favorites = w.viewmode() == QLatin1String("2");
        if (favorites && w.invalidEntry())
            return {Outcome::Stopped};

        if (w.viewmode() == QLatin1String("1")) {
            step = 11;
            if (w.explorerSelectedCount() == 0) {
                clearSelection(w);
                return {Outcome::Stopped};
            }
            step = 12;
            w.setUmfi(PathHelpers::GetFileName(w.explorerFirstSelectedPath()));
            step = 13;
            w.setUmdi(w.explorerFolder());
            step = 15;
            w.setUmdf(PathRules::host().join(w.umdi(), w.umfi()));
        }
        if (favorites) {
            step = 21;
            // A folder among the entries is no entry: the reader would take
            // it for a damaged one.
            if (w.favoritesSelectedCount() == 0 || w.favoritesFirstSelectedIsFolder()) {
                clearSelection(w);
                return {Outcome::Stopped};
            }
            step = 22;
            w.ReadFavEntry(w.favoritesFirstSelectedPath());
            step = 24;
            if (w.invalidEntry())
                return {Outcome::Stopped};
        }

        step = 30;
        try {
            w.makeCurrentFolder(w.umdi());
        } catch (const KivError &error) {
            return {Outcome::FolderError, step, error.number(), error.description()};
        }

        step = 32;
        const QString kind = PathHelpers::FileKind(w.umfi());
        w.setMapFileSetupBU(w.umfi());
        step = 33;
        if (const QString tip = launchButtonTip(kind); !tip.isNull())
            w.setLaunchButtonTip(tip);
        step = 35;
        if (kind == QLatin1String(".MAP") || kind == QLatin1String(".GRP")) {
            step = 36;
            w.loadpropsreg();
            if (w.optionSetChoice() > 0)
                w.mapdoptions();
        }
        step = 55;
        w.MakeCommandLine();
        step = 56;
        w.MakeLaunchString();
        step = 58;
        w.SetLoadMenu();
        step = 60;
        if (w.mouseButton() == 2) {
            w.SubDoPopup();
            w.popupContextMenu();
        }
    } catch (const KivError &error) {
        return {Outcome::Fault, step, error.number(), error.description()};
    } catch (const std::exception &error) {
        return {Outcome::Fault, step, ErrNo::InvalidCall, QString::fromLocal8Bit(error.what())};
    }
    return outcome;
}

} // namespace SelectionPipeline
