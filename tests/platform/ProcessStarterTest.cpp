#include "platform/ProcessStarter.h"
#include "platform/KivError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const QByteArray &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};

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
        {"DUKE3D.EXE", QByteArray("MZ\x90\0", 4), true},
        {"SETUP.COM", QByteArray("\xe9\x10\0", 3), true},
        {"GAME.BAT", QByteArray("@echo off\r\n"), true},
        {"EMPTY.EXE", QByteArray(), true},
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

TEST_F(HostStarts, WithoutADosRunnerADosProgramFailsClearly)
{
    QFile bat(path(QStringLiteral("game folder/GAME.BAT")));
    ASSERT_TRUE(bat.open(QIODevice::WriteOnly));
    bat.close();
    for (const QByteArray &value : {QByteArray(), QByteArray("   ")}) {
        EnvironmentValue env("KIV_DOS_RUNNER", value);
        QString message;
        EXPECT_EQ(errorOf(
                      [this] {
                          starter.startProgram(QStringLiteral("GAME.BAT"), {}, path(QStringLiteral("game folder")),
                                               WindowStyle::NormalFocus, QString());
                      },
                      &message),
                  ErrNo::InvalidCall);
        EXPECT_TRUE(message.contains(QStringLiteral("KIV_DOS_RUNNER"))) << message.toStdString();
        EXPECT_TRUE(message.contains(path(QStringLiteral("game folder/GAME.BAT")))) << message.toStdString();
    }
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
