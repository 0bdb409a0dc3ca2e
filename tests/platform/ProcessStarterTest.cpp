#include "platform/ProcessStarter.h"
#include "platform/KivError.h"
#include "support/EnvironmentValue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

class HostStarts : public ::testing::Test {
protected:
    HostStarts()
    {
        QDir(dir.path()).mkpath(QStringLiteral("game folder"));
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // A script that writes each argument on a line of its own, then its
    // working folder, into the record file.
    QString recorder(const QString &relative, bool executable = true)
    {
        const QString script = path(relative);
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1.part'; done\n"
                               "pwd >> '%1.part'\n"
                               "mv '%1.part' '%1'\n")
                    .arg(record)
                    .toUtf8());
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return script;
    }

    // What the started program recorded; waits for it.
    QStringList recorded(const QString &file)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(file) && waited.elapsed() < 10000)
            QThread::msleep(20);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<nothing recorded>")};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int errorOf(const std::function<void()> &call, QString *message = nullptr)
    {
        try {
            call();
        } catch (const KivError &e) {
            if (message)
                *message = e.description();
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record.txt"));
    HostProcessStarter starter;
};

TEST_F(HostStarts, AProgramGetsItsArgumentsAsTheyStandInItsFolder)
{
    const QString program = recorder(QStringLiteral("bin/record program"));
    const QStringList arguments = {"two words", "$(touch pwned)", "; touch pwned2", "\"quoted\"", "", "-map x.map"};
    starter.startProgram(program, arguments, path(QStringLiteral("game folder")), WindowStyle::NormalFocus, QString());
    EXPECT_EQ(recorded(record), QStringList({"two words", "$(touch pwned)", "; touch pwned2", "\"quoted\"",
                                             "-map x.map", path(QStringLiteral("game folder"))}))
        << "the empty argument writes an empty line, which the record skips";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("game folder/pwned"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("game folder/pwned2"))));
}

TEST_F(HostStarts, ACommandLineIsSplitByItsQuotesAndFindsItsProgramWithoutRegardToCase)
{
    recorder(QStringLiteral("game folder/duke3d"));
    starter.startCommandLine(QStringLiteral("DUKE3D /v3 \"my map.map\" a\\\"b"), path(QStringLiteral("game folder")),
                             WindowStyle::NormalFocus);
    EXPECT_EQ(recorded(record), QStringList({"/v3", "my map.map", "a\"b", path(QStringLiteral("game folder"))}));
}

TEST_F(HostStarts, ATrailingRedirectSendsStandardOutputToAFileInTheFolder)
{
    const QString program = path(QStringLiteral("bin/talker"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho \"started with $1\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    starter.startCommandLine(QStringLiteral("\"%1\" /v1 >capture.txt").arg(program),
                             path(QStringLiteral("game folder")), WindowStyle::NormalFocus);
    const QString capture = path(QStringLiteral("game folder/capture.txt"));
    QElapsedTimer waited;
    waited.start();
    QByteArray text;
    while (waited.elapsed() < 10000) {
        QFile out(capture);
        if (out.open(QIODevice::ReadOnly) && (text = out.readAll()).endsWith('\n'))
            break;
        QThread::msleep(20);
    }
    EXPECT_EQ(text, QByteArray("started with /v1\n"));
}

TEST_F(HostStarts, ADosProgramRunsThroughTheDosRunnerInItsFolder)
{
    const QString runner = recorder(QStringLiteral("bin/dos runner"));
    QFile bat(path(QStringLiteral("game folder/GAME.BAT")));
    ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
    bat.write("@echo off\r\nduke3d.exe\r\n");
    bat.close();
    EnvironmentValue env("KIV_DOS_RUNNER", QStringLiteral("\"%1\" --exit").arg(runner).toUtf8());
    starter.startCommandLine(QStringLiteral("game.bat /l1 \"a b\""), path(QStringLiteral("game folder")),
                             WindowStyle::Minimized);
    EXPECT_EQ(recorded(record), QStringList({"--exit", path(QStringLiteral("game folder/GAME.BAT")), "/l1", "a b",
                                             path(QStringLiteral("game folder"))}));
}

// On a Windows-formatted disk every file carries the execute bit; a DOS
// program there still goes to the runner, while a host script or binary that
// happens to bear a DOS name starts directly.
TEST_F(HostStarts, TheFileItselfDecidesWhetherADosNamedProgramNeedsTheRunner)
{
    const QString runner = recorder(QStringLiteral("bin/dos runner"));
    EnvironmentValue env("KIV_DOS_RUNNER", QStringLiteral("\"%1\"").arg(runner).toUtf8());
    const struct {
        const char *name;
        QByteArray content;
        bool throughRunner;
    } table[] = {
        {"DUKE3D.EXE", QByteArray("MZ\x90\0", 4), true},  {"SETUP.COM", QByteArray("\xe9\x10\0", 3), true},
        {"GAME.BAT", QByteArray("@echo off\r\n"), true},  {"EMPTY.EXE", QByteArray(), true},
        {"SCRIPT.EXE", QByteArray("#!/bin/sh\n"), false},
    };
    for (const auto &row : table) {
        const QString program = path(QStringLiteral("game folder/") + QLatin1String(row.name));
        if (QLatin1String(row.name) == QLatin1String("SCRIPT.EXE")) {
            recorder(QStringLiteral("game folder/SCRIPT.EXE"));
        } else {
            QFile f(program);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.content);
            f.close();
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        QFile::remove(record);
        starter.startProgram(program, {QStringLiteral("/v3")}, path(QStringLiteral("game folder")),
                             WindowStyle::NormalFocus, QString());
        const QStringList expected =
            row.throughRunner ? QStringList{program, QStringLiteral("/v3"), path(QStringLiteral("game folder"))}
                              : QStringList{QStringLiteral("/v3"), path(QStringLiteral("game folder"))};
        EXPECT_EQ(recorded(record), expected) << row.name;
    }
}

// Without KIV_DOS_RUNNER, DOSBox and Kiv's own runner, a DOS program is
// refused with a message that names what is missing.
TEST_F(HostStarts, WithoutADosRunnerADosProgramIsRefusedNamingWhatIsMissing)
{
    QFile bat(path(QStringLiteral("game folder/GAME.BAT")));
    ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
    bat.close();
    const QString runner = recorder(QStringLiteral("bin/kiv-dosbox"));
    HostProcessStarter noDosBox(runner, QStringLiteral("kiv-no-such-dosbox"));
    HostProcessStarter noRunner(path(QStringLiteral("bin/gone")), QStringLiteral("/bin/true"));
    const struct {
        HostProcessStarter *starter;
        QString missing;
    } table[] = {{&noDosBox, QStringLiteral("DOSBox (kiv-no-such-dosbox) is not installed")},
                 {&noRunner, QStringLiteral("Kiv's DOS runner ") + path(QStringLiteral("bin/gone")) +
                                 QStringLiteral(" is missing")},
                 {&starter, QStringLiteral("Kiv's DOS runner kiv-dosbox is missing")}};
    for (const auto &row : table) {
        for (const QByteArray &value : {QByteArray(), QByteArray("   ")}) {
            EnvironmentValue env("KIV_DOS_RUNNER", value);
            try {
                row.starter->startProgram(QStringLiteral("GAME.BAT"), {}, path(QStringLiteral("game folder")),
                                          WindowStyle::NormalFocus, QString());
                ADD_FAILURE() << "started without a runner";
            } catch (const StartRefused &refused) {
                EXPECT_EQ(refused.number(), ErrNo::InvalidCall);
                const QString message = refused.description();
                EXPECT_TRUE(message.startsWith(path(QStringLiteral("game folder/GAME.BAT")) +
                                               QStringLiteral(" is a DOS program, and ")))
                    << message.toStdString();
                EXPECT_TRUE(message.contains(row.missing)) << message.toStdString();
                EXPECT_TRUE(message.endsWith(QStringLiteral("Install it, or set the environment variable "
                                                            "KIV_DOS_RUNNER to a command that runs DOS programs, "
                                                            "then start Kiv again.")))
                    << message.toStdString();
            }
        }
    }
    QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(record)) << "nothing was started";
}

// Kiv's own runner gets the drives and the DOS forms of the program, its
// folder and its output, and the command tail exactly as written.
class OwnRunner : public HostStarts {
protected:
    OwnRunner() : own(recorder(QStringLiteral("bin/kiv-dosbox")), QStringLiteral("/bin/true"))
    {
        QDir(dir.path()).mkpath(QStringLiteral("kiv/Data"));
        for (const char *name : {"game folder/GAME.BAT", "game folder/GAME.EXE", "game folder/Game Long.bat",
                                 "kiv/Data/Switches.bat", "game folder/maps/E1L1.MAP"}) {
            QDir().mkpath(QFileInfo(path(QLatin1String(name))).absolutePath());
            QFile f(path(QLatin1String(name)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("@echo off\r\n");
        }
        view.gameFolder = path(QStringLiteral("game folder"));
        view.programFolder = path(QStringLiteral("kiv"));
        own.setDosView([this] { return view; });
    }

    QStringList runnerArgs(const QString &folder, const QStringList &rest) const
    {
        return QStringList{"--dosbox",   "/bin/true",
                           "--game",     path(QStringLiteral("game folder")),
                           "--programs", path(QStringLiteral("kiv")),
                           "--folder",   folder} +
               rest;
    }

    DosView view;
    HostProcessStarter own;
    EnvironmentValue noNamedRunner{"KIV_DOS_RUNNER", QByteArray()};
};

TEST_F(OwnRunner, ACommandLineKeepsItsTailAndSendsItsOutputInsideDos)
{
    own.startCommandLine(QStringLiteral("game.bat /l1 \"a b\"  50% >capture.txt"), path(QStringLiteral("game folder")),
                         WindowStyle::Minimized);
    EXPECT_EQ(recorded(record), runnerArgs("C:", {"--output", "C:\\CAPTURE.TXT", "--", "C:\\GAME.BAT",
                                                  " /l1 \"a b\"  50%", path(QStringLiteral("game folder"))}));
}

TEST_F(OwnRunner, AProgramsArgumentsBecomeOneTailAndItsFolderADosFolder)
{
    own.startProgram(path(QStringLiteral("kiv/Data/Switches.bat")), {"/v3", "my map.map"},
                     path(QStringLiteral("game folder/maps")), WindowStyle::NormalFocus, QString());
    EXPECT_EQ(recorded(record), runnerArgs("C:\\MAPS", {"--", "D:\\DATA\\SWITCHES.BAT", " /v3 \"my map.map\"",
                                                        path(QStringLiteral("game folder/maps"))}));
}

TEST_F(OwnRunner, WhatDosCannotTakeIsRefusedBeforeAnythingStarts)
{
    const QString game = path(QStringLiteral("game folder"));
    const QString tail126 = QLatin1Char(' ') + QString(125, QLatin1Char('x'));
    const QString batchTail111 = QLatin1Char(' ') + QString(110, QLatin1Char('x'));
    const struct {
        const char *name;
        QString commandLine;
        QString folder;
        int number;
        QString message;
    } table[] = {
        {"a program name that is not 8.3", QStringLiteral("\"Game Long.bat\""), game, ErrNo::PathFileAccess,
         QStringLiteral("DOS programs cannot reach ") + path(QStringLiteral("game folder/Game Long.bat"))},
        {"an output file name that is not 8.3", QStringLiteral("GAME.BAT >\"my capture.txt\""), game,
         ErrNo::PathFileAccess,
         QStringLiteral("DOS programs cannot reach ") + path(QStringLiteral("game folder/my capture.txt"))},
        {"a line break in the tail", QStringLiteral("GAME.BAT /x\ndel"), game, ErrNo::InvalidCall,
         QStringLiteral("The command line for ") + path(QStringLiteral("game folder/GAME.BAT")) +
             QStringLiteral(" holds a character that a DOS program cannot receive")},
        {"a letter outside Latin-1", QStringLiteral("GAME.BAT -name \u0414"), game, ErrNo::InvalidCall,
         QStringLiteral("The command line for ") + path(QStringLiteral("game folder/GAME.BAT")) +
             QStringLiteral(" holds a character that a DOS program cannot receive")},
        {"a tail longer than DOS takes", QStringLiteral("GAME.EXE") + tail126 + QLatin1Char('x'), game,
         ErrNo::InvalidCall,
         QStringLiteral("The command line for ") + path(QStringLiteral("game folder/GAME.EXE")) +
             QStringLiteral(" is 127 characters long; DOS programs receive at most 126.")},
        // A batch file's tail is COMMAND's: " /C C:\GAME.BAT" and its own.
        {"a batch file's tail longer than DOS takes", QStringLiteral("GAME.BAT") + batchTail111 + QLatin1Char('x'),
         game, ErrNo::InvalidCall,
         QStringLiteral("The command line for ") + path(QStringLiteral("game folder/GAME.BAT")) +
             QStringLiteral(" is 127 characters long; DOS programs receive at most 126.")},
    };
    for (const auto &row : table) {
        try {
            own.startCommandLine(row.commandLine, row.folder, WindowStyle::Normal);
            ADD_FAILURE() << row.name << ": started";
        } catch (const StartRefused &refused) {
            EXPECT_EQ(refused.number(), row.number) << row.name;
            EXPECT_TRUE(refused.description().startsWith(row.message))
                << row.name << ": " << refused.description().toStdString();
        }
    }
    QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(record)) << "nothing was started";

    // 126 characters are what DOS takes.
    own.startCommandLine(QStringLiteral("GAME.EXE") + tail126, game, WindowStyle::Normal);
    EXPECT_EQ(recorded(record), runnerArgs("C:", {"--", "C:\\GAME.EXE", tail126, game}));
    QFile::remove(record);
    own.startCommandLine(QStringLiteral("GAME.BAT") + batchTail111, game, WindowStyle::Normal);
    EXPECT_EQ(recorded(record), runnerArgs("C:", {"--", "C:\\GAME.BAT", batchTail111, game}));
}

// A runner named by the player is told the two folders as well.
TEST_F(OwnRunner, ANamedRunnerLearnsTheGameAndProgramFolders)
{
    const QString script = path(QStringLiteral("bin/named"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$KIV_GAME_FOLDER\" \"$KIV_PROGRAM_FOLDER\" > '%1.part'\n"
                           "mv '%1.part' '%1'\n")
                .arg(record)
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    EnvironmentValue env("KIV_DOS_RUNNER", QStringLiteral("\"%1\"").arg(script).toUtf8());
    own.startProgram(QStringLiteral("GAME.BAT"), {}, path(QStringLiteral("game folder")), WindowStyle::Normal, {});
    EXPECT_EQ(recorded(record), QStringList({path(QStringLiteral("game folder")), path(QStringLiteral("kiv"))}));
}

TEST_F(HostStarts, MissingProgramsFoldersAndNonProgramsAreFailures)
{
    const QString folder = path(QStringLiteral("game folder"));
    EXPECT_EQ(
        errorOf([&] { starter.startProgram(path(QStringLiteral("bin/none")), {}, folder, WindowStyle::Normal, {}); }),
        ErrNo::FileNotFound);
    const QString program = recorder(QStringLiteral("bin/rec"));
    EXPECT_EQ(
        errorOf([&] { starter.startProgram(program, {}, path(QStringLiteral("gone")), WindowStyle::Normal, {}); }),
        ErrNo::PathNotFound);
    QFile text(path(QStringLiteral("game folder/readme.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    EXPECT_EQ(errorOf([&] { starter.startProgram(QStringLiteral("readme.txt"), {}, folder, WindowStyle::Normal, {}); }),
              ErrNo::InvalidCall);
    EXPECT_EQ(errorOf([&] { starter.startCommandLine(QStringLiteral("   "), folder, WindowStyle::Normal); }),
              ErrNo::InvalidCall);
    QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(record)) << "nothing was started";
}

} // namespace
