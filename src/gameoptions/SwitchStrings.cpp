#include "gameoptions/SwitchStrings.h"

#include "frame/PathHelpers.h"
#include "platform/CommandLine.h"
#include "platform/DosView.h"
#include "platform/PathRules.h"

#include <QDir>

namespace SwitchBuilder {

namespace {

// A path from the disk goes into the command line as one argument: a DOS form
// holds no blank, but a host game's path may, and is quoted to stay whole.
QString pathArgument(const QString &path)
{
    return path.isEmpty() ? path : CommandLine::quote(path);
}

bool sameText(const QString &a, const QString &b)
{
    return a.toUpper() == b.toUpper();
}

// The configuration switch, or empty text when the game is left to its own.
QString configSwitch(const SwitchInputs &in)
{
    const PathRules &rules = PathRules::host();
    if (in.ConfigFile.compare(QLatin1String(chooseAtStart), Qt::CaseInsensitive) == 0)
        return QString();
    const bool isDefault = sameText(in.ConfigFile, rules.join(in.pd, QStringLiteral("DUKE3D.CFG")));
    // With several configuration files the game would ask which one to use.
    if (in.cfgFiles > 1 && isDefault)
        return QStringLiteral(" /setupfile duke3d.cfg");
    if (in.cfgFiles == 1 && isDefault)
        return QString();
    const QString name = sameText(rules.folder(in.ConfigFile), in.pd) ? rules.fileName(in.ConfigFile) : in.configShort;
    return QStringLiteral(" /setupfile ") + pathArgument(name);
}

QString conSwitch(const SwitchInputs &in)
{
    const PathRules &rules = PathRules::host();
    if (sameText(in.GameCon, rules.join(in.pd, QStringLiteral("GAME.CON"))))
        return QString();
    // The file name of the short form: after its last backslash for a DOS form.
    const PathRules &shortRules = in.hostGame ? rules : PathRules::windows();
    const QString name =
        sameText(rules.folder(in.GameCon), in.pd) ? shortRules.fileName(in.gameConShort) : in.gameConShort;
    return QStringLiteral(" /x") + pathArgument(name.trimmed());
}

} // namespace

int countConfigFiles(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    int n = 0;
    for (const QString &name : dir.entryList(QDir::Files))
        if (name.right(3).toUpper() == QLatin1String("CFG"))
            ++n;
    return n;
}

void readGameFolder(SwitchInputs &inputs, const DosView &view)
{
    inputs.cfgFiles = countConfigFiles(inputs.pd);
    inputs.configShort = PathHelpers::GetShortPath(view, inputs.ConfigFile);
    inputs.gameConShort = PathHelpers::GetShortPath(view, inputs.GameCon);
    inputs.hostGame = view.hostGame;
}

SwitchStrings build(const SwitchInputs &in)
{
    QString map;
    QString episode;
    auto both = [&](const QString &text) {
        map += text;
        episode += text;
    };

    const QString config = configSwitch(in);
    both(config);
    const QString con = conSwitch(in);
    both(con);
    if (in.enemy)
        both(QStringLiteral(" /m"));
    if (in.dse)
        both(QStringLiteral(" /ns"));
    if (in.dgm)
        both(QStringLiteral(" /nm"));
    if (!in.Optdefault)
        episode += QStringLiteral(" /l") + in.lelt + QStringLiteral(" /v") + in.leet;
    if (in.mpdm)
        both(QStringLiteral(" /c0"));
    if (in.mpco)
        both(QStringLiteral(" /c2"));
    if (in.mpol)
        both(QStringLiteral(" /c1"));
    static const char *const respawn[] = {"", "t0", "t1", "t2", "tx"};
    if (in.mprs >= 1 && in.mprs <= 4) {
        // The episode string has always carried a blank after the respawn switch.
        map += QStringLiteral(" /") + QLatin1String(respawn[in.mprs]);
        episode += QStringLiteral(" /") + QLatin1String(respawn[in.mprs]) + QLatin1Char(' ');
    }
    if (in.skillc > 0)
        map += QStringLiteral(" /s") + QString::number(in.skillc);
    if (!in.Optdefault)
        episode += QStringLiteral(" /s") + QString::number(in.skillcde);
    if (in.cvno > 3 && in.wo != QLatin1String(defaultWeaponOrder))
        both(QStringLiteral(" /u") + in.wo);
    if (!in.asww1.isEmpty())
        both(QLatin1Char(' ') + in.asww1);
    if (in.chkfake && in.chkai) {
        map += QStringLiteral(" /a");
        episode += QStringLiteral(" /a ");
    }
    if (in.chkfake)
        both(QStringLiteral(" /q") + in.txtfake.trimmed());
    if (in.chkskipmem)
        both(QStringLiteral(" /z"));
    if (in.Chknetmode && in.Cmbnetmode == 0)
        both(QStringLiteral(" /i1"));
    if (in.Chknetmode && in.Cmbnetmode == 1)
        both(QStringLiteral(" /i0"));
    if (in.Chkpktlevel && in.Cmbpktlevel == 0)
        both(QStringLiteral(" /f1"));
    if (in.Chkpktlevel && in.Cmbpktlevel == 1)
        both(QStringLiteral(" /f2"));
    if (in.Chkpktlevel && in.Cmbpktlevel == 2)
        both(QStringLiteral(" /f4"));
    if (in.Chkslow)
        both(QStringLiteral(" -8250"));
    if (in.Chknet)
        both(QStringLiteral(" -net"));
    if (in.newplayer && in.cvno > 3)
        both(QStringLiteral(" -name ") + in.Text1);
    return {map, episode};
}

} // namespace SwitchBuilder
