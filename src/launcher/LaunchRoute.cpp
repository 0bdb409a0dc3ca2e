#include "launcher/LaunchRoute.h"

#include "frame/LaunchCycle.h"

namespace LaunchRoute {

QString kindText(const QString &fileName)
{
    return fileName.right(4).toUpper();
}

Kind kindOf(const QString &fileName)
{
    const QString kind = kindText(fileName);
    if (kind == QLatin1String(".MAP"))
        return Kind::Map;
    if (kind == QLatin1String(".DMO"))
        return Kind::Demo;
    if (kind == QLatin1String(".SAV"))
        return Kind::SavedGame;
    if (kind == QLatin1String(".GRP"))
        return Kind::GroupFile;
    if (kind == QLatin1String(".EXE") || kind == QLatin1String(".BAT"))
        return Kind::Program;
    if (kind == QLatin1String(".PCX") || kind == QLatin1String(".TGA"))
        return Kind::Picture;
    return Kind::Other;
}

bool inGameFolder(const Inputs &in)
{
    const bool folderIsGame =
        !in.canonicalSelectionFolder.isEmpty() && in.canonicalSelectionFolder == in.canonicalGameFolder;
    const bool fileIsTarget = !in.canonicalSelection.isEmpty() && in.canonicalSelection == in.canonicalCopyTarget;
    return folderIsGame || fileIsTarget;
}

Route route(const Inputs &in)
{
    Route r;
    if (in.umfi.isEmpty())
        r.refusal = Refusal::NothingSelected;
    else if (!in.selectionExists)
        r.refusal = Refusal::SelectionGone;
    else if (!in.gameFolderIsFolder)
        r.refusal = Refusal::GameFolderInvalid;
    if (r.refusal != Refusal::None)
        return r;
    r.kind = kindOf(in.umfi);
    r.inGameFolder = inGameFolder(in);
    r.startsGame =
        r.kind == Kind::Map || r.kind == Kind::Demo || r.kind == Kind::SavedGame || r.kind == Kind::GroupFile;
    return r;
}

bool asksVersion(const Inputs &in)
{
    return in.gameVersion < 4;
}

bool savedGameNamed(const QString &fileName)
{
    const QString name = fileName.toUpper();
    return name.startsWith(QLatin1String("GAME")) && name.size() == 9;
}

QString nameForGame(const Inputs &in, Kind kind)
{
    switch (kind) {
    case Kind::Map:
    case Kind::Demo:
        return in.shortumdf;
    case Kind::GroupFile:
        return in.shortumfi;
    default:
        return QStringLiteral("-");
    }
}

bool preparationFindsProgram(const Inputs &in)
{
    return !in.gameProgram.trimmed().isEmpty() && in.gameProgramExists;
}

bool startFindsProgram(const Inputs &in)
{
    return !in.gameProgram.isEmpty() && in.gameProgramExists;
}

bool warnsSvga(const Inputs &in)
{
    return in.svga && !in.noflbExists;
}

namespace {

bool mapOrGroup(const Inputs &in)
{
    const Kind kind = kindOf(in.umfi);
    return kind == Kind::Map || kind == Kind::GroupFile;
}

} // namespace

bool countsLoad(const Inputs &in, bool selectedFile)
{
    return selectedFile && in.countLoads && mapOrGroup(in);
}

bool copiesDependants(const Inputs &in, bool selectedFile)
{
    return selectedFile && in.copyDependants && mapOrGroup(in);
}

bool loadsOptionSet(const Inputs &in)
{
    return in.copyDependants && in.optionSet != 0;
}

bool offersGroupRemoval(const Inputs &in, const LaunchCycle &cycle)
{
    if (cycle.OriginalGroupFileLocation.isEmpty())
        return false;
    if (!in.canonicalGroupSource.isEmpty() && in.canonicalGroupSource == in.canonicalGameFolder)
        return false;
    return !in.umfi.isEmpty() && in.copyTargetIsFile;
}

bool abandons(const LaunchCycle &cycle)
{
    return cycle.DukeFail || !cycle.dependcopysuccess;
}

bool starts(const LaunchCycle &cycle)
{
    return cycle.DukeLoading && !cycle.DukeFail;
}

} // namespace LaunchRoute
