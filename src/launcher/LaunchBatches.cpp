#include "launcher/LaunchBatches.h"

#include "frame/BatchFiles.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "platform/FileAttributes.h"
#include "platform/FileSystem.h"
#include "platform/PathRules.h"

namespace LaunchBatches {

namespace {

const QString quote = QStringLiteral("\"");

QString shellStars()
{
    return QStringLiteral("echo ") + QString(43, QLatin1Char('*'));
}

QString editorStars()
{
    return QStringLiteral("echo ") + QString(47, QLatin1Char('*'));
}

QStringList banner()
{
    return {shellStars(), QStringLiteral("echo *   MS-DOS Batch File For Duke Nukem 3D   *"),
            QStringLiteral("echo *              Created by KIV             *"), shellStars()};
}

// The program's own file, as a DOS line names it.
QString kivProgram(const QString &folder)
{
    return PathRules::windows().join(folder, QStringLiteral("KIV.exe"));
}

void addDrive(QStringList &lines, const QString &folder, const QString &shortForm)
{
    const QString drive = driveOf(folder, shortForm);
    if (!drive.isEmpty())
        lines << drive;
}

// The launch string less what is meant in it: the capture redirection at
// its end and the quotes that keep a path with blanks together.
QString launchNames(QString launchString)
{
    static const QString capture = QStringLiteral(" >Capture.txt");
    if (launchString.endsWith(capture, Qt::CaseInsensitive))
        launchString.chop(capture.size());
    launchString.remove(QLatin1Char('"'));
    return launchString;
}

QString firstUnsafe(const QStringList &names)
{
    for (const QString &name : names)
        if (!safeInBatch(name))
            return name;
    return QString();
}

} // namespace

bool reloads(const BatchInputs &in)
{
    return in.exitAfterLaunch && in.reopen && !in.dosGame;
}

QString dosCd(const QString &dosForm)
{
    return QStringLiteral("cd ") + (dosForm.size() == 2 ? dosForm + QLatin1Char('\\') : dosForm);
}

QString driveOf(const QString &folder, const QString &shortForm)
{
    const PathRules &dos = PathRules::windows();
    if (dos.isAbsolute(shortForm))
        return shortForm.left(2);
    if (dos.isAbsolute(folder))
        return folder.left(2);
    return QString();
}

QString dosForm(const DosView &view, const QString &path)
{
    return PathHelpers::GetShortPath(view, path);
}

QString shellBatchPath(const QString &programFolder)
{
    return FileSystem::resolveCase(PathRules::host().join(programFolder, QStringLiteral("Shell.bat")));
}

QString editorBatchPath(const QString &programFolder)
{
    return FileSystem::resolveCase(PathRules::host().join(programFolder, QStringLiteral("Editor.bat")));
}

QStringList gameBatch(const BatchInputs &in)
{
    QStringList lines{QStringLiteral("@echo off"), QStringLiteral("Cls")};
    lines << banner();
    lines << QStringLiteral("echo .") << QStringLiteral("echo Ready to Load ") + in.launchString;
    if (in.pauseBefore)
        lines << QStringLiteral("echo .")
              << QStringLiteral("echo This Pause may be Disabled in the Advanced Section of the KIV Options Page...")
              << QStringLiteral("pause");
    addDrive(lines, in.gameFolder, in.gameFolderShort);
    lines << (in.dosGame ? dosCd(in.gameFolderShort) : QStringLiteral("cd ") + quote + in.gameFolder + quote);
    if (in.svga)
        lines << in.noflb;
    lines << in.launchString;
    lines << QStringLiteral("echo .");
    lines << banner();
    lines << QStringLiteral("echo .");
    if (reloads(in)) {
        lines << QStringLiteral("Echo .") << QStringLiteral("Echo == DOS now ready to Reload KIV ==")
              << QStringLiteral("Echo .");
        addDrive(lines, in.programFolder, in.programFolderShort);
        lines << QStringLiteral("cd ") + in.programFolderShort;
        lines << QStringLiteral("Echo ") + quote + kivProgram(in.programFolder) + quote;
        lines << QStringLiteral("Pause");
        lines << quote + kivProgram(in.programFolderShort) + quote;
    } else if (in.pauseAfter) {
        lines << QStringLiteral("Pause");
    }
    return lines;
}

QStringList setupBatch(const BatchInputs &in)
{
    QStringList lines{QStringLiteral("@echo off")};
    if (in.svga)
        lines << in.noflb;
    lines << QStringLiteral("Cls");
    lines << banner();
    lines << QStringLiteral("echo .") << QStringLiteral("echo Ready to Load ") + in.launchString;
    if (in.pauseBefore)
        lines << QStringLiteral("echo .")
              << QStringLiteral("echo This Pause may be disabled in the Advanced Section of the KIV Options Page...")
              << QStringLiteral("pause");
    addDrive(lines, in.gameFolder, in.gameFolderShort);
    lines << (in.dosGame ? dosCd(in.gameFolderShort) : QStringLiteral("cd ") + in.gameFolderShort);
    lines << in.launchString;
    lines << QStringLiteral("echo .");
    lines << banner();
    lines << QStringLiteral("echo .");
    if (reloads(in)) {
        lines << QStringLiteral("echo .") << QStringLiteral("Echo DOS now ready to Reload KIV");
        addDrive(lines, in.programFolder, in.programFolderShort);
        lines << QStringLiteral("cd ") + in.programFolder;
        lines << QStringLiteral("Echo ") + quote + kivProgram(in.programFolder) + quote;
        lines << QStringLiteral("Pause");
        lines << quote + kivProgram(in.programFolder) + quote;
    } else if (in.pauseAfter) {
        lines << QStringLiteral("Pause");
    }
    return lines;
}

QStringList editorBatch(const BatchInputs &in)
{
    return {QStringLiteral("@echo off"),
            in.dosGame ? dosCd(in.editorFolderShort) : QStringLiteral("cd ") + quote + in.editorFolder + quote,
            in.launchString,
            QStringLiteral("echo ."),
            editorStars(),
            QStringLiteral("echo * MS-DOS Batch File For Duke Nukem Map Editor *"),
            QStringLiteral("echo *              Created by KIV                 *"),
            editorStars(),
            QStringLiteral("echo ."),
            QStringLiteral("pause")};
}

bool safeInBatch(const QString &name)
{
    return BatchFiles::canHold(name);
}

QString unsafeShellText(const BatchInputs &in)
{
    // Only what the form writes: a DOS game's batch file holds DOS forms.
    QStringList names{in.gameFolderShort};
    if (!in.dosGame)
        names << in.gameFolder;
    if (in.svga)
        names << in.noflb;
    if (reloads(in))
        names << in.programFolder << in.programFolderShort;
    const QString name = firstUnsafe(names);
    if (!name.isEmpty() || safeInBatch(launchNames(in.launchString)))
        return name;
    return in.launchString;
}

QString unsafeEditorText(const BatchInputs &in)
{
    const QString folder = in.dosGame ? in.editorFolderShort : in.editorFolder;
    if (!safeInBatch(folder))
        return folder;
    return safeInBatch(launchNames(in.launchString)) ? QString() : in.launchString;
}

void writeBatch(const QString &path, const QStringList &lines)
{
    FileAttributes::setNormal(path);
    Conv::writeLines8(path, lines);
}

} // namespace LaunchBatches
