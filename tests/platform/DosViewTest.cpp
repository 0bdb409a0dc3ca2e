#include "platform/DosView.h"
#include "support/FakeDosProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(DosView, DosNames)
{
    for (const char *name : {"DUKE3D.EXE", "duke3d.cfg", "A", "12345678.123", "E1L1", "GAME.C", "!#$%&'()",
                             "-@^_`{}~.X", "CONFIG.SYS", "COM10", "LPT0.TXT", "CONS.TXT"})
        EXPECT_TRUE(DosView::isDosName(QString::fromUtf8(name))) << name;
    for (const char *name : {"",        "123456789", "A.1234", "A.",   ".A",    ".hidden", "A.B.C",
                             "A B",     "A+B",       "A,B",    "A;B",  "A=B",   "A[1]",    "A\"B",
                             "A*",      "A?",        "A/B",    "A\\B", "A:B",   "NUL",     "nul.txt",
                             "Con.Cfg", "COM1.EXE",  "LPT9",   "AUX",  "PRN.X", "CLOCK$",  "CAF\xc3\x89.MAP",
                             "A\tB",    "A\nB"})
        EXPECT_FALSE(DosView::isDosName(QString::fromUtf8(name))) << name;
}

// A game folder, a program folder and a folder elsewhere, all reachable.
class DosForms : public ::testing::Test {
protected:
    DosForms()
    {
        for (const char *file :
             {"GAME/DUKE3D.EXE", "GAME/maps/e1l1.map", "GAME/My Maps/X.MAP", "GAME/LONGNAME9.MAP", "GAME/A.MAPS",
              "GAME/CON.TXT", "GAME/CAF\xc3\x89.MAP", "GAME/.hidden", "KIV/Data/Switches.bat", "OTHER/ALT.CFG",
              "GAME/Kiv Files/DATA/X.BAT", "GAME2/E2L1.MAP", "KIVX/X.BAT"})
            touch(root.filePath(QString::fromUtf8(file)));
        view.gameFolder = root.filePath(QStringLiteral("GAME"));
        view.programFolder = root.filePath(QStringLiteral("KIV"));
    }

    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile(path).open(QIODevice::WriteOnly);
    }

    // The root's own DOS form on E:, written out from its path.
    QString onE() const { return QStringLiteral("E:") + root.path().toUpper().replace(QLatin1Char('/'), '\\'); }

    DosTempDir root;
    DosView view;
};

TEST_F(DosForms, EachPathOnTheFirstDriveThatReachesIt)
{
    ASSERT_TRUE(root.isValid());
    const struct {
        const char *path;
        QString form;
    } table[] = {
        {"GAME", QStringLiteral("C:")},
        {"GAME/DUKE3D.EXE", QStringLiteral("C:\\DUKE3D.EXE")},
        {"GAME/maps/e1l1.map", QStringLiteral("C:\\MAPS\\E1L1.MAP")},
        {"GAME/maps/../DUKE3D.EXE", QStringLiteral("C:\\DUKE3D.EXE")},
        {"KIV", QStringLiteral("D:")},
        {"KIV/Data/Switches.bat", QStringLiteral("D:\\DATA\\SWITCHES.BAT")},
        {"OTHER/ALT.CFG", onE() + QStringLiteral("\\OTHER\\ALT.CFG")},
        // A sibling whose name begins with the game's or the program's
        // folder's name lies outside them.
        {"GAME2", onE() + QStringLiteral("\\GAME2")},
        {"GAME2/E2L1.MAP", onE() + QStringLiteral("\\GAME2\\E2L1.MAP")},
        {"KIVX/X.BAT", onE() + QStringLiteral("\\KIVX\\X.BAT")},
        // No DOS form: a name that is not 8.3, or a missing path.
        {"GAME/My Maps/X.MAP", QString()},
        {"GAME/LONGNAME9.MAP", QString()},
        {"GAME/A.MAPS", QString()},
        {"GAME/CON.TXT", QString()},
        {"GAME/CAF\xc3\x89.MAP", QString()},
        {"GAME/.hidden", QString()},
        {"GAME/NONE.MAP", QString()},
    };
    for (const auto &row : table) {
        const QString path = root.filePath(QString::fromUtf8(row.path));
        EXPECT_EQ(view.dosForm(path).toStdString(), row.form.toStdString()) << row.path;
        EXPECT_EQ(view.shortPath(path).toStdString(), row.form.toStdString()) << row.path;
    }
    EXPECT_EQ(view.dosForm(QString()), QString());
    EXPECT_EQ(view.dosForm(QStringLiteral("/")), QStringLiteral("E:"));
}

TEST_F(DosForms, AProgramFolderInsideTheGameFolderIsReachedThroughD)
{
    view.programFolder = root.filePath(QStringLiteral("GAME/Kiv Files"));
    EXPECT_EQ(view.dosForm(root.filePath(QStringLiteral("GAME/Kiv Files/DATA/X.BAT"))),
              QStringLiteral("D:\\DATA\\X.BAT"));
    EXPECT_EQ(view.dosForm(root.filePath(QStringLiteral("GAME/DUKE3D.EXE"))), QStringLiteral("C:\\DUKE3D.EXE"));
}

TEST_F(DosForms, MissingFoldersGiveNoDrive)
{
    view.gameFolder.clear();
    view.programFolder = root.filePath(QStringLiteral("GONE"));
    EXPECT_EQ(view.driveFolder(QLatin1Char('C')), QString());
    EXPECT_EQ(view.driveFolder(QLatin1Char('D')), QString());
    EXPECT_EQ(view.driveFolder(QLatin1Char('e')), QStringLiteral("/"));
    EXPECT_EQ(view.dosForm(root.filePath(QStringLiteral("GAME/DUKE3D.EXE"))),
              onE() + QStringLiteral("\\GAME\\DUKE3D.EXE"));
}

TEST_F(DosForms, AHostGameKeepsHostPaths)
{
    view.hostGame = true;
    const QString spaced = root.filePath(QStringLiteral("GAME/My Maps/X.MAP"));
    EXPECT_EQ(view.shortPath(spaced), spaced);
    EXPECT_EQ(view.shortPath(root.filePath(QStringLiteral("GAME/NONE.MAP"))), QString());
    // The drives stay what they are for the DOS programs that still run.
    EXPECT_EQ(view.dosForm(root.filePath(QStringLiteral("GAME/DUKE3D.EXE"))), QStringLiteral("C:\\DUKE3D.EXE"));
    EXPECT_EQ(DosView::host().shortPath(spaced), spaced);
}

TEST(DosView, TheRefusalNamesThePathAndTheRule)
{
    const QString message = DosView::noDosFormMessage(QStringLiteral("/games/My Maps/x.map"));
    EXPECT_TRUE(message.contains(QStringLiteral("/games/My Maps/x.map"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("8"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("DUKE3D.CFG"))) << message.toStdString();
}

TEST(DosView, TheFileDecidesWhetherItIsAHostProgram)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray content;
        bool executable;
        bool host;
    } table[] = {
        {"DUKE3D.EXE", QByteArray("MZ\x90\0", 4), true, false},
        {"FAKE.EXE", FakeDosProgram::image(), true, false},
        {"GAME.BAT", QByteArray("@echo off\r\n"), true, false},
        {"SCRIPT.EXE", QByteArray("#!/bin/sh\n"), true, true},
        {"ELF.EXE",
         QByteArray("\x7f"
                    "ELF\2\1",
                    6),
         true, true},
        {"eduke32", QByteArray("anything"), true, true},
        {"eduke32.sh", QByteArray("#!/bin/sh\n"), false, false},
    };
    for (const auto &row : table) {
        const QString path = dir.filePath(QLatin1String(row.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(row.content);
        f.close();
        if (row.executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        EXPECT_EQ(isHostProgram(path), row.host) << row.name;
    }
    EXPECT_FALSE(isHostProgram(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(isHostProgram(QString()));
}

} // namespace
