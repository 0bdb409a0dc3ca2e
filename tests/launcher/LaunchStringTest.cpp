#include "launcher/LaunchString.h"

#include <gtest/gtest.h>

namespace {

// A selection in C:\MAPS with the game's parts as the examples name them:
// DUKE3D.EXE, the switches /l2 /s3, the user-map switch -MAP, record and
// capture off.
LaunchInputs selection(const QString &folder, const QString &name)
{
    LaunchInputs in;
    in.umfi = name;
    in.umdi = folder;
    in.umdf = folder + QLatin1Char('\\') + name;
    in.shortumfi = name.toUpper();
    in.shortumdf = folder.toUpper() + QLatin1Char('\\') + name.toUpper();
    in.PF = QStringLiteral("DUKE3D.EXE");
    in.sww1 = QStringLiteral(" /l2 /s3");
    in.cmd = QStringLiteral(" -MAP");
    in.npdf = QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE");
    in.pvdf = QStringLiteral("C:\\Program Files\\Viewer\\view.exe");
    in.pd = QStringLiteral("C:\\DUKE3D");
    return in;
}

struct Case {
    const char *what;
    const char *folder;
    const char *name;
    bool record;
    bool capture;
    const char *ls;
    LaunchString::Picture picture;
};

class ByKind : public ::testing::TestWithParam<Case> {};

TEST_P(ByKind, BuildsTheLaunchStringAndPicksThePicture)
{
    const Case &c = GetParam();
    LaunchInputs in = selection(QLatin1String(c.folder), QLatin1String(c.name));
    if (c.record)
        in.rec = QStringLiteral(" /r");
    if (c.capture)
        in.CaptureFilename = QStringLiteral(" >Capture.txt");
    const LaunchString out = LaunchString::build(in);
    EXPECT_EQ(out.ls, QLatin1String(c.ls)) << c.what;
    EXPECT_EQ(out.picture, c.picture) << c.what;
    EXPECT_FALSE(out.keepPicture);
}

INSTANTIATE_TEST_SUITE_P(
    LaunchString, ByKind,
    ::testing::Values(
        Case{"user map", "C:\\MAPS", "MYMAP.MAP", false, false, "DUKE3D.EXE /l2 /s3 -MAP C:\\MAPS\\MYMAP.MAP",
             LaunchString::dm},
        Case{"user map in lower case", "C:\\MAPS", "mymap.map", false, false,
             "DUKE3D.EXE /l2 /s3 -MAP C:\\MAPS\\MYMAP.MAP", LaunchString::dm},
        Case{"user map, record and capture on", "C:\\MAPS", "MYMAP.MAP", true, true,
             "DUKE3D.EXE /l2 /s3 /r -MAP C:\\MAPS\\MYMAP.MAP >Capture.txt", LaunchString::dm},
        Case{"demo in the game folder", "C:\\DUKE3D", "DEMO1.DMO", false, false, "DUKE3D.EXE /l2 /s3 /dDEMO1.DMO",
             LaunchString::dm},
        Case{"demo in the game folder written in another case", "c:\\duke3d", "DEMO1.DMO", false, false,
             "DUKE3D.EXE /l2 /s3 /dDEMO1.DMO", LaunchString::dm},
        Case{"demo elsewhere goes by its path; record follows its name", "C:\\MAPS", "DEMO1.DMO", true, false,
             "DUKE3D.EXE /l2 /s3 /dC:\\MAPS\\DEMO1.DMO /r", LaunchString::dm},
        Case{"saved game", "C:\\DUKE3D", "GAME3.SAV", false, false, "DUKE3D.EXE /l2 /s3 /3", LaunchString::dukesa},
        Case{"saved game, record on", "C:\\DUKE3D", "GAME3.SAV", true, false, "DUKE3D.EXE /l2 /s3 /r /3",
             LaunchString::dukesa},
        Case{"group file", "C:\\MAPS", "ADDON.GRP", false, false, "DUKE3D.EXE /l2 /s3 /gADDON.GRP",
             LaunchString::dukegr},
        Case{"group file, record and capture on", "C:\\MAPS", "ADDON.GRP", true, true,
             "DUKE3D.EXE /l2 /s3 /r /gADDON.GRP >Capture.txt", LaunchString::dukegr},
        Case{"text in the viewer, quoted", "C:\\My Maps", "read me.txt", false, true,
             "C:\\WINDOWS\\NOTEPAD.EXE \"C:\\My Maps\\read me.txt\" >Capture.txt", LaunchString::d1},
        Case{"picture in the viewer: the viewer's own path unquoted, the picture's quoted", "C:\\SHOTS", "DUKE0001.PCX",
             false, false, "C:\\Program Files\\Viewer\\view.exe \"C:\\SHOTS\\DUKE0001.PCX\"", LaunchString::d1},
        Case{"targa picture", "C:\\SHOTS", "DUKE0001.tga", false, false,
             "C:\\Program Files\\Viewer\\view.exe \"C:\\SHOTS\\DUKE0001.tga\"", LaunchString::d1},
        Case{"program", "C:\\TOOLS", "BUILD.EXE", false, true, "C:\\TOOLS\\BUILD.EXE >Capture.txt", LaunchString::d1},
        Case{"batch file", "C:\\TOOLS", "go.bat", false, false, "C:\\TOOLS\\go.bat", LaunchString::d1},
        Case{"any other kind: the path alone, no capture", "C:\\DOCS", "README.DOC", true, true, "C:\\DOCS\\README.DOC",
             LaunchString::d1},
        Case{"a name of three characters is of no kind", "C:\\DOCS", "A.B", false, false, "C:\\DOCS\\A.B",
             LaunchString::d1}));

TEST(LaunchString, AnyOtherKindLosesTheBlanksAroundItsPath)
{
    LaunchInputs in = selection(QStringLiteral(" C:\\DOCS"), QStringLiteral("README.DOC "));
    in.CaptureFilename = QStringLiteral(" >Capture.txt");
    EXPECT_EQ(LaunchString::build(in).ls, QStringLiteral("C:\\DOCS\\README.DOC"));
}

TEST(LaunchString, NoSelectionGivesAnEmptyStringAndKeepsThePicture)
{
    LaunchInputs in = selection(QStringLiteral("C:\\MAPS"), QString());
    const LaunchString out = LaunchString::build(in);
    EXPECT_TRUE(out.ls.isEmpty());
    EXPECT_TRUE(out.keepPicture);
}

TEST(LaunchString, TheSameDemoTwiceGivesTheSameStringWithOneDemoSwitch)
{
    const LaunchInputs in = selection(QStringLiteral("C:\\DUKE3D"), QStringLiteral("DEMO1.DMO"));
    EXPECT_EQ(LaunchString::build(in).ls, QStringLiteral("DUKE3D.EXE /l2 /s3 /dDEMO1.DMO"));
    EXPECT_EQ(LaunchString::build(in).ls, QStringLiteral("DUKE3D.EXE /l2 /s3 /dDEMO1.DMO"));
}

TEST(LaunchString, AMissingFileHasNoShortFormSoTheFilePartIsEmpty)
{
    LaunchInputs in = selection(QStringLiteral("C:\\MAPS"), QStringLiteral("GONE.MAP"));
    in.shortumfi.clear();
    in.shortumdf = QStringLiteral("C:\\MAPS\\");
    EXPECT_EQ(LaunchString::build(in).ls, QStringLiteral("DUKE3D.EXE /l2 /s3 -MAP C:\\MAPS\\"));
}

} // namespace
