#include "gameoptions/SwitchStrings.h"
#include "platform/DosView.h"
#include "support/FakeDosProgram.h"
#include "support/FakeGameFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Folders {
    QString game;   // the game folder
    QString other;  // a folder elsewhere
    QString spaced; // a folder elsewhere whose name holds a blank
};

struct Case {
    const char *name;
    QStringList gameFiles;  // files made in the game folder
    QStringList otherFiles; // files made in "other" and "my maps"
    std::function<void(SwitchInputs &, const Folders &)> set;
    QString sww1; // %GAME%, %OTHER% and %SPACED% stand for the folders
    QString sww2;
};

// The page as its defaults leave it, version index 4.
SwitchInputs defaultsIn(const QString &game)
{
    SwitchInputs in;
    in.pd = game;
    in.cvno = 4;
    in.ConfigFile = game + QStringLiteral("/Duke3D.cfg");
    in.GameCon = game + QStringLiteral("/Game.con");
    in.Optdefault = true;
    in.leet = QStringLiteral("1");
    in.lelt = QStringLiteral("1");
    in.skillcde = 1;
    in.wo = QStringLiteral("3425689071");
    in.txtfake = QStringLiteral("2");
    in.Text1 = QStringLiteral("Unnamed");
    return in;
}

const QStringList oneCfg{QStringLiteral("DUKE3D.CFG"), QStringLiteral("GAME.CON")};
const QStringList twoCfg{QStringLiteral("DUKE3D.CFG"), QStringLiteral("MULTI.CFG"), QStringLiteral("GAME.CON")};
const QStringList noCfg{QStringLiteral("GAME.CON")};

QString d3(const Folders &f)
{
    return f.game + QStringLiteral("/DUKE3D.CFG");
}

const Case cases[] = {
    {"page defaults with one configuration file", oneCfg, {}, [](SwitchInputs &, const Folders &) {}, "", ""},
    {"typical user map and episode choice",
     twoCfg,
     {},
     [](SwitchInputs &in, const Folders &f) {
         in.ConfigFile = d3(f);
         in.GameCon = f.game + QStringLiteral("/GAME.CON");
         in.enemy = true;
         in.Optdefault = false;
         in.leet = QStringLiteral("2");
         in.lelt = QStringLiteral("5");
         in.skillcde = 1;
         in.mpdm = true;
         in.mprs = 2;
         in.skillc = 3;
         in.wo = QStringLiteral("1234567890");
     },
     " /setupfile duke3d.cfg /m /c0 /t1 /s3 /u1234567890",
     " /setupfile duke3d.cfg /m /l5 /v2 /c0 /t1  /s1 /u1234567890"},
    {"typical fake multiplayer with player name",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.chkfake = true;
         in.txtfake = QStringLiteral("4");
         in.chkai = true;
         in.chkskipmem = true;
         in.newplayer = true;
         in.Text1 = QStringLiteral("Duke");
     },
     " /a /q4 /z -name Duke",
     " /a  /q4 /z -name Duke"},
    {"configuration chosen at the game's start, any case",
     twoCfg,
     {},
     [](SwitchInputs &in, const Folders &) { in.ConfigFile = QStringLiteral("choose during GAME start"); },
     "",
     ""},
    {"no configuration file in the game folder: the name as stored",
     noCfg,
     {},
     [](SwitchInputs &, const Folders &) {},
     " /setupfile Duke3D.cfg",
     " /setupfile Duke3D.cfg"},
    {"two configuration files, default named in capitals",
     twoCfg,
     {},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = d3(f); },
     " /setupfile duke3d.cfg",
     " /setupfile duke3d.cfg"},
    {"configuration file names told apart without regard to case",
     {QStringLiteral("duke3d.cfg"), QStringLiteral("Multi.Cfg")},
     {},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = d3(f); },
     " /setupfile duke3d.cfg",
     " /setupfile duke3d.cfg"},
    {"hidden files and folders are not counted",
     {QStringLiteral("DUKE3D.CFG"), QStringLiteral(".old.cfg"), QStringLiteral("SAVED.CFG/readme"),
      QStringLiteral("GAME.CON")},
     {},
     [](SwitchInputs &, const Folders &) {},
     "",
     ""},
    {"another configuration file in the game folder: its name as typed",
     twoCfg,
     {},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = f.game + QStringLiteral("/multi.cfg"); },
     " /setupfile multi.cfg",
     " /setupfile multi.cfg"},
    {"configuration file elsewhere: its short path",
     oneCfg,
     {QStringLiteral("ALT.CFG")},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = f.other + QStringLiteral("/ALT.CFG"); },
     " /setupfile %OTHER%/ALT.CFG",
     " /setupfile %OTHER%/ALT.CFG"},
    {"missing configuration file elsewhere: an empty path part",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = f.other + QStringLiteral("/GONE.CFG"); },
     " /setupfile ",
     " /setupfile "},
    {"configuration path with a blank stays one argument",
     oneCfg,
     {QStringLiteral("ALT.CFG")},
     [](SwitchInputs &in, const Folders &f) { in.ConfigFile = f.spaced + QStringLiteral("/ALT.CFG"); },
     " /setupfile \"%SPACED%/ALT.CFG\"",
     " /setupfile \"%SPACED%/ALT.CFG\""},
    {"CON file differing from the default only in case",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &f) { in.GameCon = f.game + QStringLiteral("/game.CON"); },
     "",
     ""},
    {"another CON file in the game folder: /x and its short name",
     {QStringLiteral("DUKE3D.CFG"), QStringLiteral("GAME.CON"), QStringLiteral("MY.CON")},
     {},
     [](SwitchInputs &in, const Folders &f) { in.GameCon = f.game + QStringLiteral("/MY.CON"); },
     " /xMY.CON",
     " /xMY.CON"},
    {"CON file elsewhere: /x and its short path",
     oneCfg,
     {QStringLiteral("ALT.CON")},
     [](SwitchInputs &in, const Folders &f) { in.GameCon = f.other + QStringLiteral("/ALT.CON"); },
     " /x%OTHER%/ALT.CON",
     " /x%OTHER%/ALT.CON"},
    {"CON path with a blank stays one argument",
     oneCfg,
     {QStringLiteral("ALT.CON")},
     [](SwitchInputs &in, const Folders &f) { in.GameCon = f.spaced + QStringLiteral("/ALT.CON"); },
     " /x\"%SPACED%/ALT.CON\"",
     " /x\"%SPACED%/ALT.CON\""},
    {"sound, music and co-operative",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.dse = true;
         in.dgm = true;
         in.mpco = true;
         in.mprs = 1;
     },
     " /ns /nm /c2 /t0",
     " /ns /nm /c2 /t0 "},
    {"DukeMatch without spawn, inventory respawn",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.mpol = true;
         in.mprs = 3;
     },
     " /c1 /t2",
     " /c1 /t2 "},
    {"respawn everything leaves two blanks before the next episode switch",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.mprs = 4;
         in.chkskipmem = true;
     },
     " /tx /z",
     " /tx  /z"},
    {"episode skill runs 0 to 3, user-map skill 1 to 4",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.Optdefault = false;
         in.skillcde = 0;
         in.skillc = 1;
     },
     " /s1",
     " /l1 /v1 /s0"},
    {"default weapon order adds no switch",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) { in.wo = QStringLiteral("3425689071"); },
     "",
     ""},
    {"weapon order and player name need version index 4",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.cvno = 3;
         in.wo = QStringLiteral("1234567890");
         in.newplayer = true;
     },
     "",
     ""},
    {"additional switches: one blank, then the text as typed",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) { in.asww1 = QStringLiteral("  -x  y"); },
     "   -x  y",
     "   -x  y"},
    {"fake players without intelligence",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.chkfake = true;
         in.txtfake = QStringLiteral(" 3 ");
     },
     " /q3",
     " /q3"},
    {"network switches",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.Chknetmode = true;
         in.Cmbnetmode = 1;
         in.Chkpktlevel = true;
         in.Cmbpktlevel = 2;
         in.Chkslow = true;
         in.Chknet = true;
     },
     " /i0 /f4 -8250 -net",
     " /i0 /f4 -8250 -net"},
    {"network mode 2 - 4 players, packet level 1 and 2",
     oneCfg,
     {},
     [](SwitchInputs &in, const Folders &) {
         in.Chknetmode = true;
         in.Chkpktlevel = true;
         in.Cmbpktlevel = 1;
     },
     " /i1 /f2",
     " /i1 /f2"},
    {"every row, in the order of appending",
     {QStringLiteral("DUKE3D.CFG"), QStringLiteral("MULTI.CFG"), QStringLiteral("MY.CON")},
     {},
     [](SwitchInputs &in, const Folders &f) {
         in.ConfigFile = d3(f);
         in.GameCon = f.game + QStringLiteral("/MY.CON");
         in.enemy = in.dse = in.dgm = true;
         in.Optdefault = false;
         in.leet = QStringLiteral("4");
         in.lelt = QStringLiteral("11");
         in.skillcde = 3;
         in.mpdm = true;
         in.mprs = 4;
         in.skillc = 4;
         in.wo = QStringLiteral("0987654321");
         in.asww1 = QStringLiteral("-extra");
         in.chkfake = in.chkai = true;
         in.txtfake = QStringLiteral("8");
         in.chkskipmem = true;
         in.Chknetmode = true;
         in.Chkpktlevel = true;
         in.Cmbpktlevel = 1;
         in.Chkslow = in.Chknet = true;
         in.newplayer = true;
         in.Text1 = QStringLiteral("Duke");
     },
     " /setupfile duke3d.cfg /xMY.CON /m /ns /nm /c0 /tx /s4 /u0987654321 -extra /a /q8 /z /i1 /f2 -8250 -net -name "
     "Duke",
     " /setupfile duke3d.cfg /xMY.CON /m /ns /nm /l11 /v4 /c0 /tx  /s3 /u0987654321 -extra /a  /q8 /z /i1 /f2 "
     "-8250 -net -name Duke"},
};

QString expand(QString text, const Folders &f)
{
    return text.replace(QStringLiteral("%GAME%"), f.game)
        .replace(QStringLiteral("%OTHER%"), f.other)
        .replace(QStringLiteral("%SPACED%"), f.spaced);
}

} // namespace

// A host game program (a native build of the game) takes host paths.
TEST(SwitchStrings, TableOverAGameFolder)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const Folders f{root.filePath(QStringLiteral("game")), root.filePath(QStringLiteral("other")),
                        root.filePath(QStringLiteral("my maps"))};
        FakeGameFolder game(f.game);
        for (const QString &name : c.gameFiles)
            game.withFile(name);
        FakeGameFolder other(f.other);
        FakeGameFolder spaced(f.spaced);
        for (const QString &name : c.otherFiles) {
            other.withFile(name);
            spaced.withFile(name);
        }

        SwitchInputs in = defaultsIn(f.game);
        c.set(in, f);
        SwitchBuilder::readGameFolder(in, DosView::host());
        const SwitchStrings out = SwitchBuilder::build(in);
        EXPECT_EQ(out.sww1.toStdString(), expand(c.sww1, f).toStdString());
        EXPECT_EQ(out.sww2.toStdString(), expand(c.sww2, f).toStdString());
    }
}

// A DOS game reaches a file outside its folder through D: (the program
// folder) or E: (the root), by its DOS form; a file of its own folder by the
// name as typed or its DOS name.
TEST(SwitchStrings, ADosGameNamesFilesByTheirDosForms)
{
    DosTempDir root;
    ASSERT_TRUE(root.isValid());
    FakeGameFolder game(root.filePath(QStringLiteral("GAME")));
    game.withDosProgram().withFile(QStringLiteral("DUKE3D.CFG")).withFile(QStringLiteral("GAME.CON"));
    game.withFile(QStringLiteral("multi.cfg")).withFile(QStringLiteral("my.con"));
    FakeGameFolder kiv(root.filePath(QStringLiteral("KIV")));
    kiv.withFile(QStringLiteral("Cfg/Alt.cfg")).withFile(QStringLiteral("MODS/ALT.CON"));
    FakeGameFolder other(root.filePath(QStringLiteral("OTHER")));
    other.withFile(QStringLiteral("ALT.CFG"));
    FakeGameFolder spaced(root.filePath(QStringLiteral("my maps")));
    spaced.withFile(QStringLiteral("ALT.CFG"));
    DosView view;
    view.gameFolder = game.path();
    view.programFolder = kiv.path();
    const QString onE = QStringLiteral("E:") + root.path().toUpper().replace(QLatin1Char('/'), QLatin1Char('\\'));

    const struct {
        const char *name;
        QString config;
        QString con;
        QString switches;
    } table[] = {
        {"configuration in the program folder", kiv.file(QStringLiteral("Cfg/Alt.cfg")), game.file("GAME.CON"),
         QStringLiteral(" /setupfile D:\\CFG\\ALT.CFG")},
        {"configuration elsewhere", other.file(QStringLiteral("ALT.CFG")), game.file("GAME.CON"),
         QStringLiteral(" /setupfile ") + onE + QStringLiteral("\\OTHER\\ALT.CFG")},
        {"configuration under a name with a blank: no DOS form", spaced.file(QStringLiteral("ALT.CFG")),
         game.file("GAME.CON"), QStringLiteral(" /setupfile ")},
        {"another configuration of the game folder, as typed", game.file(QStringLiteral("multi.cfg")),
         game.file("GAME.CON"), QStringLiteral(" /setupfile multi.cfg")},
        {"another CON file of the game folder: its DOS name", game.file(QStringLiteral("DUKE3D.CFG")),
         game.file(QStringLiteral("my.con")), QStringLiteral(" /setupfile duke3d.cfg /xMY.CON")},
        {"CON file in the program folder", game.file(QStringLiteral("DUKE3D.CFG")),
         kiv.file(QStringLiteral("MODS/ALT.CON")), QStringLiteral(" /setupfile duke3d.cfg /xD:\\MODS\\ALT.CON")},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        SwitchInputs in = defaultsIn(game.path());
        in.ConfigFile = row.config;
        in.GameCon = row.con;
        SwitchBuilder::readGameFolder(in, view);
        const SwitchStrings out = SwitchBuilder::build(in);
        EXPECT_EQ(out.sww1.toStdString(), row.switches.toStdString());
        EXPECT_EQ(out.sww2.toStdString(), row.switches.toStdString());
    }
}
