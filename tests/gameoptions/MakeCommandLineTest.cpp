#include "GameOptionsFixture.h"

#include "frame/Conversions.h"
#include "gameoptions/FrmPlayer.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MakeCommandLineTest : public GameOptionsTest {
protected:
    void SetUp() override
    {
        GameOptionsTest::SetUp();
        page().defaults();
        options().TxtSetBlaster->setText(QStringLiteral("SET BLASTER=A220 I5 D1 T6"));
    }
    QString blasterFile() const { return p.programPath(QStringLiteral("Blaster.bat")); }
};

} // namespace

TEST_F(MakeCommandLineTest, PageDefaultsGiveEmptyStrings)
{
    buffer().sww1 = QStringLiteral("old");
    buffer().sww2 = QStringLiteral("old");
    page().MakeCommandLine();
    EXPECT_EQ(buffer().sww1, QString());
    EXPECT_EQ(buffer().sww2, QString());
    EXPECT_EQ(p.ctx().state().CaptureFilename, QString());
}

TEST_F(MakeCommandLineTest, TypicalEpisodeChoiceFromThePageByteForByte)
{
    game->withFile(QStringLiteral("MULTI.CFG"));
    FrmDukeOptions &d = page();
    d.ConfigFile->setText(inGame(QStringLiteral("DUKE3D.CFG")));
    d.GameCon->setText(inGame(QStringLiteral("GAME.CON")));
    d.enemy->setChecked(true);
    d.optepisode->setChecked(true);
    d.leet->setText(QStringLiteral("2"));
    d.lelt->setText(QStringLiteral("5"));
    d.skillcde->setCurrentIndex(1);
    d.mpdm->setChecked(true);
    d.mprs->setCurrentIndex(2);
    d.skillc->setCurrentIndex(3);
    d.wo->setText(QStringLiteral("1234567890"));

    d.MakeCommandLine();
    EXPECT_EQ(buffer().sww1.toStdString(), " /setupfile duke3d.cfg /m /c0 /t1 /s3 /u1234567890");
    EXPECT_EQ(buffer().sww2.toStdString(), " /setupfile duke3d.cfg /m /l5 /v2 /c0 /t1  /s1 /u1234567890");
}

TEST_F(MakeCommandLineTest, TypicalFakeMultiplayerWithPlayerNameByteForByte)
{
    FrmDukeOptions &d = page();
    d.chkfake->setChecked(true);
    d.UpDown1->setValue(4);
    d.chkai->setChecked(true);
    d.chkskipmem->setChecked(true);
    p.ctx().frmPlayer().newplayer->setChecked(true);
    p.ctx().frmPlayer().Text1->setText(QStringLiteral("Duke"));

    d.MakeCommandLine();
    EXPECT_EQ(d.txtfake->text(), QStringLiteral("4"));
    EXPECT_EQ(buffer().sww1.toStdString(), " /a /q4 /z -name Duke");
    EXPECT_EQ(buffer().sww2.toStdString(), " /a  /q4 /z -name Duke");
}

TEST_F(MakeCommandLineTest, ClosingChangesNothing)
{
    options().ChkSetBlaster->setChecked(true);
    buffer().sww1 = QStringLiteral(" /old");
    p.ctx().state().Closing = true;
    page().enemy->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(buffer().sww1, QStringLiteral(" /old"));
    EXPECT_FALSE(QFile::exists(blasterFile()));
    EXPECT_TRUE(p.processes().starts.isEmpty());
}

TEST_F(MakeCommandLineTest, MissingGameFolderStillRunsBlasterOnceAndKeepsTheOldStrings)
{
    options().ChkSetBlaster->setChecked(true);
    options().pd->setText(p.scratch(QStringLiteral("Gone")));
    buffer().sww1 = QStringLiteral(" /old1");
    buffer().sww2 = QStringLiteral(" /old2");
    p.ctx().state().CaptureFilename = QStringLiteral(" >Capture.txt");
    main().mnucaptureload->setChecked(false);
    const QString folderError = QStringLiteral("The Duke Nukem Location in the Program Options Page is not Valid...");
    p.dialogs().expectMessage(folderError, QStringLiteral("Folder Error"));
    page().MakeCommandLine();

    EXPECT_EQ(fileBytes(blasterFile()), QByteArray("SET BLASTER=A220 I5 D1 T6\r\n"));
    ASSERT_EQ(p.processes().starts.size(), 1);
    EXPECT_EQ(p.processes().starts[0].program, blasterFile());
    EXPECT_EQ(p.processes().starts[0].workingFolder, buffer().lad());
    EXPECT_EQ(p.processes().starts[0].style, WindowStyle::MinimizedNoFocus);
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);
    EXPECT_EQ(buffer().sww1, QStringLiteral(" /old1"));
    EXPECT_EQ(buffer().sww2, QStringLiteral(" /old2"));
    EXPECT_EQ(p.ctx().state().CaptureFilename, QStringLiteral(" >Capture.txt"));

    // Once per run: the next build neither writes nor starts it again.
    QFile::remove(blasterFile());
    p.dialogs().expectMessage(folderError, QStringLiteral("Folder Error"));
    page().MakeCommandLine();
    EXPECT_FALSE(QFile::exists(blasterFile()));
    EXPECT_EQ(p.processes().starts.size(), 1);
}

TEST_F(MakeCommandLineTest, BlankGameProgramNameStopsTheBuild)
{
    options().shortpdf->setText(QStringLiteral("   "));
    page().enemy->setChecked(true);
    p.dialogs().expectMessage(QStringLiteral("The Duke Nukem Location in the Program Options Page is not Valid..."),
                              QStringLiteral("Folder Error"));
    page().MakeCommandLine();
    EXPECT_EQ(buffer().sww1, QString());
}

TEST_F(MakeCommandLineTest, BlasterLineIsWrittenOverAnExistingFileOfAnotherCase)
{
    QFile old(p.programPath(QStringLiteral("BLASTER.BAT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old line that is longer than the new one\r\n");
    old.close();
    options().ChkSetBlaster->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(fileBytes(p.programPath(QStringLiteral("BLASTER.BAT"))), QByteArray("SET BLASTER=A220 I5 D1 T6\r\n"));
    EXPECT_FALSE(QFile::exists(blasterFile()));
}

TEST_F(MakeCommandLineTest, CaptureFollowsTheMenuItem)
{
    main().mnucaptureload->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(p.ctx().state().CaptureFilename, QStringLiteral(" >Capture.txt"));
    main().mnucaptureload->setChecked(false);
    page().MakeCommandLine();
    EXPECT_EQ(p.ctx().state().CaptureFilename, QString());
}

TEST_F(MakeCommandLineTest, MissingFilesWarnSetDukeFailAndTheBuildCompletes)
{
    QFile::remove(inGame(QStringLiteral("DUKE3D.CFG")));
    QFile::remove(inGame(QStringLiteral("GAME.CON")));
    page().ConfigFile->setText(inGame(QStringLiteral("DUKE3D.CFG")));
    page().enemy->setChecked(true);
    p.dialogs()
        .expectMessageContaining(QStringLiteral("Config File Specified"), inGame(QStringLiteral("DUKE3D.CFG")))
        .expectMessageContaining(QStringLiteral("Game.con File Specified"),
                                 inGame(QStringLiteral("GAME.CON")) + QStringLiteral(" Does not Exists."));
    page().MakeCommandLine();
    EXPECT_TRUE(p.ctx().launchCycle().DukeFail);
    EXPECT_EQ(buffer().sww1.toStdString(), " /setupfile DUKE3D.CFG /m");
}

TEST_F(MakeCommandLineTest, AFailedBlasterStartGoesToTheFaultDialogAndKeepsTheStrings)
{
    options().ChkSetBlaster->setChecked(true);
    buffer().sww1 = QStringLiteral(" /old");
    p.processes().failWith = KivError(ErrNo::FileNotFound, QStringLiteral("no runner"));
    p.dialogs().expectModal(QStringLiteral("FrmCrashed"));
    page().enemy->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(buffer().errform, QStringLiteral("DOMC3431"));
    EXPECT_EQ(buffer().errsection, QStringLiteral("316"));
    EXPECT_EQ(buffer().errno_, QStringLiteral("53"));
    EXPECT_EQ(buffer().sww1, QStringLiteral(" /old"));
}

// Without a DOS runner the SET BLASTER start says what is missing, once per
// run, and the build goes on; it never ends in the fault dialog.
TEST_F(MakeCommandLineTest, AMissingDosRunnerForBlasterIsToldOnceAndTheBuildGoesOn)
{
    options().ChkSetBlaster->setChecked(true);
    p.processes().refuseWith = StartRefused(
        ErrNo::InvalidCall, QStringLiteral("Blaster.bat is a DOS program, and DOSBox (dosbox) is not installed."));
    p.dialogs().expectMessage(QStringLiteral("Blaster.bat is a DOS program, and DOSBox (dosbox) is not installed."),
                              QStringLiteral("Error  5"));
    page().enemy->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(p.exit().ends, 0);
    EXPECT_TRUE(p.ctx().state().DoneSetBlaster);
    EXPECT_EQ(buffer().sww1, QStringLiteral(" /m"));

    // Not tried again in this run: no start and no message.
    p.processes().refuseWith.reset();
    page().dse->setChecked(true);
    page().MakeCommandLine();
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(buffer().sww1, QStringLiteral(" /m /ns"));
}

// The SET BLASTER line goes into a batch file: a line break would add a
// command of its own, a letter outside Latin-1 would turn into "?".
TEST_F(MakeCommandLineTest, ABlasterLineABatchFileCannotHoldIsRefusedAndNothingIsWritten)
{
    for (const char *line :
         {"SET BLASTER=A220 I5\r\ndel *.*", "SET BLASTER=A220\nx", "SET BLASTER=A220 \xe2\x82\xac"}) {
        p.ctx().state().DoneSetBlaster = false;
        options().ChkSetBlaster->setChecked(true);
        options().TxtSetBlaster->setText(QString::fromUtf8(line));
        p.dialogs().expectMessage(QLatin1Char('"') + QString::fromUtf8(line) +
                                      QStringLiteral("\" cannot be written into a batch file: it holds a line break "
                                                     "or another control character, one of & | < > ^ % \", or a "
                                                     "letter outside Latin-1."),
                                  QStringLiteral("Error  75"));
        page().MakeCommandLine();
        EXPECT_TRUE(p.ctx().state().DoneSetBlaster) << line;
        EXPECT_FALSE(QFile::exists(blasterFile())) << line;
    }
    EXPECT_TRUE(p.processes().starts.isEmpty());
    EXPECT_EQ(p.exit().ends, 0);
}

// A DOS game reaches a configuration file in the program folder as D:.
TEST_F(MakeCommandLineTest, ADosGameGetsTheDosFormsOfItsFiles)
{
    game->withDosProgram(QStringLiteral("Duke3D.exe"));
    QDir().mkpath(p.programPath(QStringLiteral("Sets")));
    QFile(p.programPath(QStringLiteral("Sets/Coop.cfg"))).open(QIODevice::WriteOnly);
    page().ConfigFile->setText(p.programPath(QStringLiteral("Sets/Coop.cfg")));
    page().mpco->setChecked(true);
    page().MakeCommandLine();
    EXPECT_EQ(buffer().sww1.toStdString(), " /setupfile D:\\SETS\\COOP.CFG /c2");
}
