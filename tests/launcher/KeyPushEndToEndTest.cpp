// The keystrokes past the map editor's opening screen, for real: an Xvfb
// display of the test's own, DOSBox with a window on it, and a DOS program
// in the editor's place that reads keys through the BIOS and records them.
// The keys reach DOSBox's window through the X server's test extension.

#include "launcher/CompanionFixture.h"
#include "platform/HostDesktop.h"
#include "platform/ProcessStarter.h"
#include "support/EnvironmentValue.h"
#include "support/KeysDosProgram.h"
#include "support/ProcessEnd.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

namespace {

// An Xvfb server on a free display; its number is what it writes first.
class OwnDisplay {
public:
    OwnDisplay()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return;
        QDeadlineTimer deadline(20000);
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_name = ":" + number;
    }
    ~OwnDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
    const QByteArray &name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

class KeyPushEndToEnd : public CompanionFixture {
protected:
    void SetUp() override
    {
        for (const char *program : {"Xvfb", "dosbox"})
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                GTEST_SKIP() << program << " is not installed (Debian's xvfb and dosbox packages)";
        ASSERT_TRUE(QFileInfo(QStringLiteral(KIV_DOS_RUNNER_FILE)).isExecutable());
        ASSERT_TRUE(home.isValid());
        display.emplace();
        ASSERT_FALSE(display->name().isEmpty()) << "Xvfb gave no display";
        x.emplace("DISPLAY", display->name());
        ASSERT_TRUE(KeysDosProgram::write(game.file("BUILD.EXE")));
        host.setDosView([this] { return p.ctx().dosView(); });
        p.processes().passTo = &host;
        p.desktop().passKeysTo = &keys;
    }

    // Esc ends the key reader; then DOSBox ends.
    void endEditor()
    {
        const qint64 runner = host.lastProcessId();
        EXPECT_TRUE(keys.sendKeys("\x1b", runner)) << "no DOSBox window took the keys";
        EXPECT_TRUE(ends.awaitEnd(runner)) << "DOSBox did not end within a minute";
    }

    QTemporaryDir home;
    std::optional<OwnDisplay> display;
    std::optional<EnvironmentValue> x;
    HostProcessStarter host{QStringLiteral(KIV_DOS_RUNNER_FILE), QStringLiteral("dosbox")};
    HostDesktop keys;
    ProcessEnd ends;
    EnvironmentValue window{"SDL_VIDEODRIVER", std::nullopt}; // a real window on the display
    EnvironmentValue audio{"SDL_AUDIODRIVER", "dummy"};
    EnvironmentValue ownHome{"HOME", home.path().toLocal8Bit()};
    EnvironmentValue noNamedRunner{"KIV_DOS_RUNNER", QByteArray()};
};

TEST_F(KeyPushEndToEnd, TheEditorOnAMapGetsTheMapAndTheKeysPastItsOpeningScreen)
{
    open();
    click(main().ListView1, dosMap("E1L1.MAP"));
    p.dialogs().expectMessageWith([this](const MessageRequest &r) {
        EXPECT_EQ(r.text, "Click OK when you have Finished Editing the Map...");
        endEditor();
        return Msg::Ok;
    });
    main().emap->trigger();
    p.dialogs().verify();
    ASSERT_EQ(p.desktop().sentKeys.size(), 1);
    EXPECT_EQ(fileBytes(game.file("TAIL.TXT")), " C:\\MAPS\\E1L1.MAP");
    EXPECT_EQ(fileBytes(game.file("KEYS.TXT")), ":0:0:0");
}

TEST_F(KeyPushEndToEnd, TheEditorAloneGetsItsOwnKeys)
{
    open();
    main().oedit->trigger();
    endEditor();
    EXPECT_EQ(fileBytes(game.file("TAIL.TXT")), "");
    EXPECT_EQ(fileBytes(game.file("KEYS.TXT")), ":g");
}

TEST(KeyPushWithoutDisplay, FailsAndSaysSo)
{
    EnvironmentValue none{"DISPLAY", std::nullopt};
    EXPECT_FALSE(HostDesktop().sendKeys("{Sleep 1}:g", QCoreApplication::applicationPid()));
}

} // namespace
