#include "frame/StartUpChecks.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class StartUpChecksTest : public ::testing::Test {
protected:
    QString journals() const { return QFileInfo(program.settingsFile()).absoluteDir().filePath("Operations"); }
    void put(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray content(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray jsonText(const QString &text) { return text.toUtf8().replace('\\', "\\\\").replace('"', "\\\""); }

    TestProgram program;
};

// A replace that a crash stopped with the old file moved aside: the start
// puts it back before anything else runs.
TEST_F(StartUpChecksTest, AnInterruptedReplaceIsTakenBackBeforeTheMainWindowLoads)
{
    const QString target = program.scratch("game/DUKE3D.CFG");
    const QString aside = program.scratch("game/.DUKE3D.CFG.kiv-old-1234abcd");
    const QString source = program.scratch("maps/DUKE3D.CFG");
    put(aside, "the player's configuration");
    put(source, "the map's configuration");
    put(journals() + "/interrupted.journal", "{\"operation\":\"copy\",\"phase\":\"placing\",\"steps\":[{\"from\":\"" +
                                                 jsonText(source) + "\",\"to\":\"" + jsonText(target) +
                                                 "\",\"aside\":\"" + jsonText(aside) + "\",\"part\":\"" +
                                                 jsonText(program.scratch("game/.DUKE3D.CFG.kiv-part-1234abcd")) +
                                                 "\",\"targetExisted\":true,\"copied\":false}]}");

    StartUpChecks::run(program.ctx());

    EXPECT_EQ(content(target), "the player's configuration");
    EXPECT_EQ(content(source), "the map's configuration");
    EXPECT_EQ(QDir(program.scratch("game")).entryList(QDir::Files | QDir::Hidden), QStringList{"DUKE3D.CFG"});
    EXPECT_EQ(QDir(journals()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(StartUpChecksTest, AJournalThatCannotBeReadIsKeptAndNamed)
{
    put(journals() + "/broken.journal", "{\"operation\":");
    program.dialogs().expectMessageWith([this](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Interrupted File Operation");
        EXPECT_EQ(r.text, "The journal " + journals() +
                              "/broken.journal of an interrupted file operation cannot be "
                              "read; it is kept.");
        EXPECT_EQ(r.icon, Msg::Exclamation);
        return Msg::Ok;
    });
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(QFile::exists(journals() + "/broken.journal"));
}

TEST_F(StartUpChecksTest, NothingInterruptedMeansNoQuestion)
{
    StartUpChecks::run(program.ctx());
    EXPECT_TRUE(program.dialogs().empty());
}

} // namespace
