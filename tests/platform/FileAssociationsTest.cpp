#include "platform/FileAssociations.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The player's own desktop folders and a program on the PATH, for one test.
class HostAssociations : public ::testing::Test {
protected:
    HostAssociations()
    {
        config = dir.filePath(QStringLiteral("config"));
        data = dir.filePath(QStringLiteral("data"));
        bin = dir.filePath(QStringLiteral("bin"));
        for (const QString &folder : {config, data + QStringLiteral("/applications"), bin})
            QDir().mkpath(folder);
        save("XDG_CONFIG_HOME", config.toLocal8Bit());
        save("XDG_DATA_HOME", data.toLocal8Bit());
        save("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
    }
    ~HostAssociations() override
    {
        for (const auto &[name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    void save(const char *name, const QByteArray &value)
    {
        saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    void write(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(content);
    }
    void application(const QString &id, const QByteArray &exec)
    {
        write(data + QStringLiteral("/applications/") + id,
              "[Desktop Entry]\nType=Application\nName=Test\nExec=" + exec + "\n[Desktop Action New]\nExec=other\n");
    }
    QString program(const QString &name)
    {
        const QString path = bin + QLatin1Char('/') + name;
        write(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
    QString config, data, bin;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved;
    HostFileAssociations associations;
};

TEST_F(HostAssociations, ClassOfAnExtensionIsItsMimeType)
{
    EXPECT_EQ(associations.classOf(QStringLiteral(".htm")), QStringLiteral("text/html"));
    EXPECT_EQ(associations.classOf(QStringLiteral("htm")), QStringLiteral("text/html"));
    EXPECT_EQ(associations.classOf(QStringLiteral(".kivnothing")), QString());
    EXPECT_EQ(associations.classOf(QString()), QString());
}

TEST_F(HostAssociations, OpenCommandIsTheDefaultApplicationsExecLine)
{
    const QString browser = program(QStringLiteral("kivtestbrowser"));
    application(QStringLiteral("kivtest-browser.desktop"), "kivtestbrowser --new-window %u");
    write(config + QStringLiteral("/mimeapps.list"),
          "[Added Associations]\ntext/html=elsewhere.desktop;\n"
          "[Default Applications]\ntext/html=kivtest-missing.desktop;kivtest-browser.desktop;\n");
    EXPECT_EQ(associations.openCommand(QStringLiteral("text/html")),
              QLatin1Char('"') + browser + QStringLiteral("\" --new-window %u"));
}

TEST_F(HostAssociations, OpenCommandFollowsTheTypesAliases)
{
    const QString viewer = program(QStringLiteral("kivtestviewer"));
    application(QStringLiteral("kivtest-viewer.desktop"), "kivtestviewer %f");
    write(config + QStringLiteral("/mimeapps.list"), "[Default Applications]\nimage/x-pcx=kivtest-viewer.desktop\n");
    const QString pcx = associations.classOf(QStringLiteral(".pcx"));
    ASSERT_FALSE(pcx.isEmpty());
    EXPECT_EQ(associations.openCommand(pcx), QLatin1Char('"') + viewer + QStringLiteral("\" %f"));
}

TEST_F(HostAssociations, WithoutADefaultAnyApplicationForTheTypeServes)
{
    const QString viewer = program(QStringLiteral("kivtestany"));
    application(QStringLiteral("kivtest-any.desktop"), "kivtestany");
    write(data + QStringLiteral("/applications/mimeinfo.cache"),
          "[MIME Cache]\napplication/x-kiv-test=kivtest-gone.desktop;kivtest-any.desktop;\n");
    EXPECT_EQ(associations.openCommand(QStringLiteral("application/x-kiv-test")),
              QLatin1Char('"') + viewer + QLatin1Char('"'));
    EXPECT_EQ(associations.openCommand(QStringLiteral("application/x-kiv-none")), QString());
    EXPECT_EQ(associations.openCommand(QString()), QString());
}

TEST(HostAssociationsExec, ProgramBecomesOneQuotedAbsoluteWord)
{
    EXPECT_EQ(HostFileAssociations::commandFromExec(QStringLiteral("\"/opt/My App/run\" %f")),
              QStringLiteral("\"/opt/My App/run\" %f"));
    EXPECT_EQ(HostFileAssociations::commandFromExec(QStringLiteral("/opt/viewer\\s2 %U")),
              QStringLiteral("\"/opt/viewer\" 2 %U"));
    // A program that cannot be found is left as the desktop wrote it.
    EXPECT_EQ(HostFileAssociations::commandFromExec(QStringLiteral("kiv-no-such-program %u")),
              QStringLiteral("kiv-no-such-program %u"));
    EXPECT_EQ(HostFileAssociations::commandFromExec(QString()), QString());
}

} // namespace
