#include "launcher/LaunchBatches.h"
#include "platform/KivError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace LaunchBatches;

namespace {

// A Windows installation as the batch files were made for: a game folder
// with a blank in its name, its DOS form, and the program folder.
BatchInputs windowsInputs()
{
    BatchInputs in;
    in.launchString = QStringLiteral("DUKE3D.EXE /l2 /s3 -MAP C:\\MAPS\\MYMAP.MAP");
    in.gameFolder = QStringLiteral("C:\\Duke Nukem 3D");
    in.gameFolderShort = QStringLiteral("C:\\DUKENU~1");
    in.programFolder = QStringLiteral("D:\\Program Files\\KIV");
    in.programFolderShort = QStringLiteral("D:\\PROGRA~1\\KIV");
    in.editorFolder = QStringLiteral("C:\\Duke Nukem 3D\\Build");
    in.noflb = QStringLiteral("D:\\PROGRA~1\\KIV\\NOLFB.COM");
    return in;
}

std::string text(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

const char *const stars43 = "echo *******************************************";
const char *const stars47 = "echo ***********************************************";

struct BatchCase {
    const char *name;
    bool pauseBefore, pauseAfter, svga, exitAfterLaunch, reopen;
    QStringList game;
    QStringList setup;
};

const QString ls = QStringLiteral("DUKE3D.EXE /l2 /s3 -MAP C:\\MAPS\\MYMAP.MAP");

QStringList head(bool svgaInSetup)
{
    QStringList lines{QStringLiteral("@echo off")};
    if (svgaInSetup)
        lines << QStringLiteral("D:\\PROGRA~1\\KIV\\NOLFB.COM");
    lines << QStringLiteral("Cls") << QLatin1String(stars43)
          << QStringLiteral("echo *   MS-DOS Batch File For Duke Nukem 3D   *")
          << QStringLiteral("echo *              Created by KIV             *") << QLatin1String(stars43)
          << QStringLiteral("echo .") << QStringLiteral("echo Ready to Load ") + ls;
    return lines;
}

QStringList tail()
{
    return {QStringLiteral("echo ."),
            QLatin1String(stars43),
            QStringLiteral("echo *   MS-DOS Batch File For Duke Nukem 3D   *"),
            QStringLiteral("echo *              Created by KIV             *"),
            QLatin1String(stars43),
            QStringLiteral("echo .")};
}

const QStringList gamePause{
    QStringLiteral("echo ."),
    QStringLiteral("echo This Pause may be Disabled in the Advanced Section of the KIV Options Page..."),
    QStringLiteral("pause")};
const QStringList setupPause{
    QStringLiteral("echo ."),
    QStringLiteral("echo This Pause may be disabled in the Advanced Section of the KIV Options Page..."),
    QStringLiteral("pause")};
const QStringList gameCd{QStringLiteral("C:"), QStringLiteral("cd \"C:\\Duke Nukem 3D\"")};
const QStringList setupCd{QStringLiteral("C:"), QStringLiteral("cd C:\\DUKENU~1")};
const QStringList gameReload{QStringLiteral("Echo ."),
                             QStringLiteral("Echo == DOS now ready to Reload KIV =="),
                             QStringLiteral("Echo ."),
                             QStringLiteral("D:"),
                             QStringLiteral("cd D:\\PROGRA~1\\KIV"),
                             QStringLiteral("Echo \"D:\\Program Files\\KIV\\KIV.exe\""),
                             QStringLiteral("Pause"),
                             QStringLiteral("\"D:\\PROGRA~1\\KIV\\KIV.exe\"")};
const QStringList setupReload{QStringLiteral("echo ."),
                              QStringLiteral("Echo DOS now ready to Reload KIV"),
                              QStringLiteral("D:"),
                              QStringLiteral("cd D:\\Program Files\\KIV"),
                              QStringLiteral("Echo \"D:\\Program Files\\KIV\\KIV.exe\""),
                              QStringLiteral("Pause"),
                              QStringLiteral("\"D:\\Program Files\\KIV\\KIV.exe\"")};

const BatchCase batchCases[] = {
    {"all options off", false, false, false, false, false, head(false) + gameCd + QStringList{ls} + tail(),
     head(false) + setupCd + QStringList{ls} + tail()},
    {"pause before, SVGA and pause after", true, true, true, false, false,
     head(false) + gamePause + gameCd + QStringList{QStringLiteral("D:\\PROGRA~1\\KIV\\NOLFB.COM"), ls} + tail() +
         QStringList{QStringLiteral("Pause")},
     head(true) + setupPause + setupCd + QStringList{ls} + tail() + QStringList{QStringLiteral("Pause")}},
    {"exit and reopen: the reload block, not the single pause", false, true, false, true, true,
     head(false) + gameCd + QStringList{ls} + tail() + gameReload,
     head(false) + setupCd + QStringList{ls} + tail() + setupReload},
    {"exit without reopen keeps the single pause", false, true, false, true, false,
     head(false) + gameCd + QStringList{ls} + tail() + QStringList{QStringLiteral("Pause")},
     head(false) + setupCd + QStringList{ls} + tail() + QStringList{QStringLiteral("Pause")}},
    {"reopen alone writes no reload block", false, false, false, false, true,
     head(false) + gameCd + QStringList{ls} + tail(), head(false) + setupCd + QStringList{ls} + tail()},
};

} // namespace

TEST(LaunchBatches, GameAndSetupFormsLineForLine)
{
    for (const BatchCase &c : batchCases) {
        SCOPED_TRACE(c.name);
        BatchInputs in = windowsInputs();
        in.pauseBefore = c.pauseBefore;
        in.pauseAfter = c.pauseAfter;
        in.svga = c.svga;
        in.exitAfterLaunch = c.exitAfterLaunch;
        in.reopen = c.reopen;
        EXPECT_EQ(text(gameBatch(in)), text(c.game));
        EXPECT_EQ(text(setupBatch(in)), text(c.setup));
    }
}

TEST(LaunchBatches, AllOffGameFormHasSeventeenLines)
{
    const QStringList lines = gameBatch(windowsInputs());
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.at(2).size(), 5 + 43);
    EXPECT_EQ(lines.at(8).toStdString(), "C:");
    EXPECT_EQ(lines.at(9).toStdString(), "cd \"C:\\Duke Nukem 3D\"");
}

TEST(LaunchBatches, CaptureRedirectionIsWrittenUnchangedTwice)
{
    BatchInputs in = windowsInputs();
    in.launchString = QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP >Capture.txt");
    const QStringList lines = gameBatch(in);
    EXPECT_EQ(lines.at(7).toStdString(), "echo Ready to Load DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP >Capture.txt");
    EXPECT_EQ(lines.at(10).toStdString(), "DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP >Capture.txt");
    EXPECT_TRUE(unsafeShellText(in).isEmpty());
}

TEST(LaunchBatches, EditorBatchLineForLine)
{
    BatchInputs in = windowsInputs();
    in.launchString = QStringLiteral("C:\\Duke Nukem 3D\\Build\\BUILD.EXE C:\\MAPS\\MYMAP.MAP");
    in.svga = in.pauseBefore = in.pauseAfter = in.exitAfterLaunch = in.reopen = true; // none of them matters
    const QStringList expected{QStringLiteral("@echo off"),
                               QStringLiteral("cd \"C:\\Duke Nukem 3D\\Build\""),
                               QStringLiteral("C:\\Duke Nukem 3D\\Build\\BUILD.EXE C:\\MAPS\\MYMAP.MAP"),
                               QStringLiteral("echo ."),
                               QLatin1String(stars47),
                               QStringLiteral("echo * MS-DOS Batch File For Duke Nukem Map Editor *"),
                               QStringLiteral("echo *              Created by KIV                 *"),
                               QLatin1String(stars47),
                               QStringLiteral("echo ."),
                               QStringLiteral("pause")};
    EXPECT_EQ(text(editorBatch(in)), text(expected));
}

TEST(LaunchBatches, DriveLineComesFromTheDosFormAndHostPathsHaveNone)
{
    EXPECT_EQ(driveOf(QStringLiteral("C:\\Duke3D"), QString()).toStdString(), "C:");
    EXPECT_EQ(driveOf(QStringLiteral("/home/p/Duke3D"), QStringLiteral("C:\\")).toStdString(), "C:");
    EXPECT_EQ(driveOf(QStringLiteral("/home/p/Duke3D"), QStringLiteral("/home/p/Duke3D")).toStdString(), "");

    BatchInputs in;
    in.launchString = QStringLiteral("Duke3D.exe");
    in.gameFolder = in.gameFolderShort = QStringLiteral("/home/p/Duke3D");
    const QStringList lines = gameBatch(in);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.at(8).toStdString(), "cd \"/home/p/Duke3D\"");
}

// The same options for a DOS game under the DOS runner: C: is the game
// folder, D: the program folder, and every folder is changed to by its DOS
// form. Kiv is no DOS program, so no line starts it again after the game.
TEST(LaunchBatches, DosGameFormsChangeToDosFoldersAndNeverStartTheProgram)
{
    BatchInputs in;
    in.dosGame = true;
    in.launchString = ls;
    in.gameFolder = QStringLiteral("/home/pat/Duke Nukem 3D");
    in.gameFolderShort = QStringLiteral("C:");
    in.programFolder = QStringLiteral("/opt/Kiv & Co");
    in.programFolderShort = QStringLiteral("E:\\OPT\\KIV");
    in.editorFolder = QStringLiteral("/home/pat/Duke Nukem 3D/build tools");
    in.editorFolderShort = QStringLiteral("C:\\BUILD");
    in.noflb = QStringLiteral("E:\\OPT\\KIV\\NOLFB.COM");
    const QStringList cd{QStringLiteral("C:"), QStringLiteral("cd C:\\")};
    struct DosCase {
        const char *name;
        bool pauseAfter, svga, exitAfterLaunch, reopen;
        QStringList game;
        QStringList setup;
    };
    const DosCase cases[] = {
        {"all off", false, false, false, false, head(false) + cd + QStringList{ls} + tail(),
         head(false) + cd + QStringList{ls} + tail()},
        {"SVGA names NOLFB.COM by its DOS form", false, true, false, false,
         head(false) + cd + QStringList{QStringLiteral("E:\\OPT\\KIV\\NOLFB.COM"), ls} + tail(),
         QStringList{QStringLiteral("@echo off"), QStringLiteral("E:\\OPT\\KIV\\NOLFB.COM")} + head(false).mid(1) + cd +
             QStringList{ls} + tail()},
        {"exit and reopen: no reload block, the pause after the game stays", true, false, true, true,
         head(false) + cd + QStringList{ls} + tail() + QStringList{QStringLiteral("Pause")},
         head(false) + cd + QStringList{ls} + tail() + QStringList{QStringLiteral("Pause")}},
    };
    for (const DosCase &c : cases) {
        SCOPED_TRACE(c.name);
        in.pauseAfter = c.pauseAfter;
        in.svga = c.svga;
        in.exitAfterLaunch = c.exitAfterLaunch;
        in.reopen = c.reopen;
        EXPECT_EQ(text(gameBatch(in)), text(c.game));
        EXPECT_EQ(text(setupBatch(in)), text(c.setup));
        // The long folders, blanks and "&" included, are not written, so
        // they are no reason to refuse.
        EXPECT_EQ(unsafeShellText(in).toStdString(), "");
    }
    EXPECT_EQ(editorBatch(in).at(1).toStdString(), "cd C:\\BUILD");
    EXPECT_EQ(unsafeEditorText(in).toStdString(), "");
    EXPECT_EQ(dosCd(QStringLiteral("D:")).toStdString(), "cd D:\\");
}

TEST(LaunchBatches, NamesTheBatchCannotTakeAreFound)
{
    struct Unsafe {
        const char *name;
        void (*set)(BatchInputs &);
        const char *shell;  // what the Shell.bat check names, "" for safe
        const char *editor; // what the Editor.bat check names
    };
    const Unsafe cases[] = {
        {"plain", [](BatchInputs &) {}, "", ""},
        {"ampersand in the game folder", [](BatchInputs &in) { in.gameFolder = QStringLiteral("C:\\Duke&Co"); },
         "C:\\Duke&Co", ""},
        {"quote in the DOS form", [](BatchInputs &in) { in.gameFolderShort = QStringLiteral("C:\\A\"B"); }, "C:\\A\"B",
         ""},
        {"percent in a map path",
         [](BatchInputs &in) { in.launchString = QStringLiteral("DUKE3D.EXE -MAP C:\\MAPS\\100%.MAP"); },
         "DUKE3D.EXE -MAP C:\\MAPS\\100%.MAP", "DUKE3D.EXE -MAP C:\\MAPS\\100%.MAP"},
        {"pipe in NOLFB's path counts only with SVGA on",
         [](BatchInputs &in) { in.noflb = QStringLiteral("D:\\A|B\\NOLFB.COM"); }, "", ""},
        {"pipe in NOLFB's path with SVGA on",
         [](BatchInputs &in) {
             in.noflb = QStringLiteral("D:\\A|B\\NOLFB.COM");
             in.svga = true;
         },
         "D:\\A|B\\NOLFB.COM", ""},
        {"program folder counts only in the reload block",
         [](BatchInputs &in) { in.programFolder = QStringLiteral("D:\\K^V"); }, "", ""},
        {"program folder in the reload block",
         [](BatchInputs &in) {
             in.programFolder = QStringLiteral("D:\\K^V");
             in.exitAfterLaunch = in.reopen = true;
         },
         "D:\\K^V", ""},
        {"editor folder with a caret", [](BatchInputs &in) { in.editorFolder = QStringLiteral("C:\\B^ld"); }, "",
         "C:\\B^ld"},
        {"quoted editor path is meant",
         [](BatchInputs &in) { in.launchString = QStringLiteral("\"C:\\My Build\\BUILD.EXE\" C:\\MAPS\\A.MAP"); }, "",
         ""},
        {"redirection inside the string",
         [](BatchInputs &in) { in.launchString = QStringLiteral("DUKE3D.EXE >NUL -MAP C:\\A.MAP"); },
         "DUKE3D.EXE >NUL -MAP C:\\A.MAP", "DUKE3D.EXE >NUL -MAP C:\\A.MAP"},
    };
    for (const Unsafe &c : cases) {
        SCOPED_TRACE(c.name);
        BatchInputs in = windowsInputs();
        c.set(in);
        EXPECT_EQ(unsafeShellText(in).toStdString(), c.shell);
        EXPECT_EQ(unsafeEditorText(in).toStdString(), c.editor);
    }
}

TEST(LaunchBatches, WritesEightBitCrLfOverAReadOnlyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shell.bat"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents that are longer than the new ones\r\n");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner);

    writeBatch(path,
               {QStringLiteral("@echo off"), QStringLiteral("echo Ready to Load DUKE3D.EXE -MAP C:\\CAF\u00C9.MAP")});

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("@echo off\r\necho Ready to Load DUKE3D.EXE -MAP C:\\CAF\xC9.MAP\r\n"));
    // Made a normal file before it is rewritten (root writes over a
    // read-only file anyway, so its mode afterwards is what shows it).
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST(LaunchBatches, AFolderThatIsMissingFailsWithItsNumber)
{
    QTemporaryDir dir;
    try {
        writeBatch(dir.filePath(QStringLiteral("gone/Shell.bat")), {QStringLiteral("@echo off")});
        FAIL() << "no failure";
    } catch (const KivError &error) {
        EXPECT_EQ(error.number(), ErrNo::PathNotFound);
    }
}

TEST(LaunchBatches, BatchPathsUseAnExistingFileInAnotherCase)
{
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("SHELL.BAT"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(shellBatchPath(dir.path()).toStdString(), dir.filePath(QStringLiteral("SHELL.BAT")).toStdString());
    EXPECT_EQ(editorBatchPath(dir.path()).toStdString(), dir.filePath(QStringLiteral("Editor.bat")).toStdString());
}
