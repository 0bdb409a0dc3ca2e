#include "OptionsFixture.h"

#include "BuildSettings.h"
#include "frame/LinkLabel.h"

#include <QApplication>
#include <sys/stat.h>

namespace {

const QString unableToExtract = QStringLiteral("Unable to Fully Extract Details from Duke3d.cfg...");

class SoundOptionsTest : public OptionsTest {
protected:
    SoundOptionsTest() { page().TxtSetBlaster->setText("SET BLASTER=A240 I7 D3 T4"); }

    QString gameWithConfig(const QStringList &lines, const QString &name = QStringLiteral("duke3d.cfg"))
    {
        FakeGameFolder game(scratch("Duke3D"));
        game.withProgram().withConfig(lines, name);
        page().pd->setText(game.path());
        return game.path();
    }
    void grab() { emit page().Label17->clicked(); }
};

TEST_F(SoundOptionsTest, SetBlasterBoxGreysTheLineAndTheGrabLink)
{
    FrmOptions &p = page();
    p.ChkSetBlaster->setChecked(false);
    EXPECT_FALSE(p.TxtSetBlaster->isEnabled());
    EXPECT_FALSE(p.Label17->isEnabled());
    EXPECT_EQ(p.TxtSetBlaster->palette().color(QPalette::Disabled, QPalette::Text), QColor(160, 160, 160));
    EXPECT_EQ(p.TxtSetBlaster->palette().color(QPalette::Disabled, QPalette::Base), QColor(227, 227, 227));

    p.ChkSetBlaster->setChecked(true);
    EXPECT_TRUE(p.TxtSetBlaster->isEnabled());
    EXPECT_TRUE(p.Label17->isEnabled());
    const QPalette system = QApplication::palette(p.TxtSetBlaster);
    EXPECT_EQ(p.TxtSetBlaster->palette().color(QPalette::Active, QPalette::Text),
              system.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(p.TxtSetBlaster->palette().color(QPalette::Active, QPalette::Base),
              system.color(QPalette::Active, QPalette::Base));
}

TEST_F(SoundOptionsTest, GrabBuildsTheLineFromTheGamesConfigurationFile)
{
    // The configuration file is found whatever its letter case.
    gameWithConfig({"[Sound Setup]", "FXDevice = 0", "BlasterAddress = 0x220", "BlasterType = 6",
                    "BlasterInterrupt = 5", "BlasterDma8 = 1", "BlasterDma16 = 5"});
    dialogs.expectMessage("Setting Entered as SET BLASTER=A220 I5 D1 T6", "Scanning Complete");
    grab();
    EXPECT_EQ(page().TxtSetBlaster->text(), "SET BLASTER=A220 I5 D1 T6");
}

TEST_F(SoundOptionsTest, GrabRefusalsLeaveTheLineAsItWas)
{
    const struct {
        const char *name;
        std::function<void()> arrange;
        QString text;
        QString title;
    } cases[] = {
        {"no game folder", [&] { page().pd->setText("  "); },
         "You must select a Valid Duke Nukem Location in the `Locations` Section First...", "File Error"},
        {"missing game folder", [&] { page().pd->setText(scratch("Gone")); },
         "You must select a Valid Duke Nukem Location in the `Locations` Section First...", "File Error"},
        {"no configuration file", [&] { page().pd->setText(makeFolder("Empty")); },
         "The Duke3d.cfg File Does not exist in The Current Duke Nukem Folder...", "Cannot Scan Config File"},
        {"partial file",
         [&] {
             gameWithConfig({"BlasterAddress = 0x220", "BlasterType = 6"});
         },
         unableToExtract, "File Error"},
        {"hostile address",
         [&] {
             gameWithConfig(
                 {"BlasterAddress = 0x22&del", "BlasterType = 6", "BlasterInterrupt = 5", "BlasterDma8 = 1"});
         },
         unableToExtract, "File Error"},
        {"a folder of that name",
         [&] {
             QDir().mkpath(makeFolder("Duke3D") + "/DUKE3D.CFG");
             page().pd->setText(scratch("Duke3D"));
         },
         "The Duke3d.cfg File Does not exist in The Current Duke Nukem Folder...", "Cannot Scan Config File"},
        {"a named pipe of that name",
         [&] {
             page().pd->setText(makeFolder("Duke3D"));
             ASSERT_EQ(mkfifo(QFile::encodeName(scratch("Duke3D/DUKE3D.CFG")).constData(), 0600), 0);
         },
         "The Duke3d.cfg File Does not exist in The Current Duke Nukem Folder...", "Cannot Scan Config File"},
        {"hostile type",
         [&] {
             gameWithConfig({"BlasterAddress = 0x220", "BlasterType = 6>x", "BlasterInterrupt = 5", "BlasterDma8 = 1"},
                            "DUKE3D.CFG");
         },
         unableToExtract, "File Error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(scratch("Duke3D")).removeRecursively();
        c.arrange();
        dialogs.expectMessage(c.text, c.title);
        grab();
        dialogs.verify();
        EXPECT_EQ(page().TxtSetBlaster->text(), "SET BLASTER=A240 I7 D3 T4");
    }
}

TEST_F(SoundOptionsTest, AConfigurationFileThatCannotBeReadSaysSoWithTheStep)
{
    // Reading /proc/self/mem from its start fails, although it is a regular file.
    page().pd->setText(makeFolder("Duke3D"));
    ASSERT_TRUE(QFile::link("/proc/self/mem", scratch("Duke3D/DUKE3D.CFG")));
    dialogs.expectMessage("Cannot Grab Settings... ", "Error  3: 75");
    grab();
    EXPECT_EQ(page().TxtSetBlaster->text(), "SET BLASTER=A240 I7 D3 T4");
}

// Only the head of a huge configuration file is read, where the details are.
TEST_F(SoundOptionsTest, AHugeConfigurationFileIsReadOnlyAtItsHead)
{
    gameWithConfig({"BlasterAddress = 0x220", "BlasterType = 6", "BlasterInterrupt = 5", "BlasterDma8 = 1"});
    QFile f(scratch("Duke3D/duke3d.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(qint64(4) << 30)); // 4 GiB, no blocks written
    f.close();
    dialogs.expectMessage("Setting Entered as SET BLASTER=A220 I5 D1 T6", "Scanning Complete");
    grab();
}

TEST_F(SoundOptionsTest, SoundHelpSaysWhenItsPageIsMissing)
{
    const QString help = programPath("Help/Sound.htm");
    dialogs.expectMessage("The Sound Help File does not Exist...\r\n\r\n" + help, "Help Error");
    emit page().Label16->clicked();
}

TEST_F(SoundOptionsTest, SvgaPatchTicksTheBatchFileAndNeedsNolfb)
{
    const QString missing = QStringLiteral("The `NOFLB.COM` File does not exist in the KIV Folder...\r\n\r\nDownload "
                                           "`NOFLB.ZIP` in the KIV Download Page from \r\n") +
                            KIV_MAKER_SITE + ". ";
    dialogs.expectMessage(missing, "Missing File: " + context->state().noflb);
    page().ChkSVGA->click();
    EXPECT_EQ(box(page().ChkSVGA), 0);
    EXPECT_EQ(box(page().usp), 1);

    // While starting up the check waits.
    page().usp->setChecked(false);
    context->state().Loading = true;
    page().ChkSVGA->click();
    EXPECT_EQ(box(page().ChkSVGA), 1);
    EXPECT_EQ(box(page().usp), 1);

    // Unticking it with the batch file off ticks the batch file too.
    page().usp->setChecked(false);
    page().ChkSVGA->click();
    EXPECT_EQ(box(page().usp), 1);

    // The helper is found whatever its letter case.
    context->state().Loading = false;
    QFile(programPath("nolfb.com")).open(QIODevice::WriteOnly);
    page().ChkSVGA->click();
    EXPECT_EQ(box(page().ChkSVGA), 1);
}

TEST_F(SoundOptionsTest, PortLinkOpensThePortsPage)
{
    emit page().lblDNP->clicked();
    EXPECT_EQ(context->state().InternetSite, "Port");
}

} // namespace
