#include "launcher/LaunchString.h"

#include "frame/PathHelpers.h"

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

LaunchString LaunchString::build(const LaunchInputs &in)
{
    LaunchString out;
    if (in.umfi.isEmpty()) {
        out.keepPicture = true;
        return out;
    }
    const QString kind = PathHelpers::FileKind(in.umdf);
    if (kind == QLatin1String(".TXT")) {
        out.ls = in.npdf + QLatin1Char(' ') + quoted(in.umdf) + in.CaptureFilename;
    } else if (kind == QLatin1String(".EXE") || kind == QLatin1String(".BAT")) {
        out.ls = in.umdf + in.CaptureFilename;
    } else if (kind == QLatin1String(".PCX") || kind == QLatin1String(".TGA")) {
        out.ls = in.pvdf + QLatin1Char(' ') + quoted(in.umdf) + in.CaptureFilename;
    } else if (kind == QLatin1String(".MAP")) {
        out.ls = in.PF + in.sww1 + in.rec + in.cmd + QLatin1Char(' ') + in.shortumdf + in.CaptureFilename;
        out.picture = dm;
    } else if (kind == QLatin1String(".DMO")) {
        // A demo in the game folder goes by its bare name, one elsewhere by its path.
        const bool inGameFolder = in.umdi.compare(in.pd, Qt::CaseInsensitive) == 0;
        const QString demo = inGameFolder ? in.shortumfi : in.shortumdf;
        out.ls = in.PF + in.sww1 + QStringLiteral(" /d") + demo + in.rec + in.CaptureFilename;
        out.picture = dm;
    } else if (kind == QLatin1String(".SAV")) {
        // GAME0.SAV to GAME9.SAV: the fifth character is the slot.
        out.ls = in.PF + in.sww1 + in.rec + QStringLiteral(" /") + in.umfi.mid(4, 1).trimmed() + in.CaptureFilename;
        out.picture = dukesa;
    } else if (kind == QLatin1String(".GRP")) {
        out.ls = in.PF + in.sww1 + in.rec + QStringLiteral(" /g") + in.shortumfi.trimmed() + in.CaptureFilename;
        out.picture = dukegr;
    } else {
        out.ls = in.umdf.trimmed();
    }
    return out;
}
