#include "platform/FileJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool operator==(const JournalStep &a, const JournalStep &b)
{
    return a.from == b.from && a.to == b.to && a.aside == b.aside && a.part == b.part && a.copied == b.copied &&
           a.targetExisted == b.targetExisted && a.dropped == b.dropped;
}

// The journal comes back as it was written, whatever the names hold: the
// player's file names may have quotes, backslashes, line breaks, control
// characters and any letters.
TEST(FileJournal, EveryNameComesBackAsWritten)
{
    QTemporaryDir folder;
    FileJournal written;
    ASSERT_TRUE(written.create(folder.path()));
    written.moving = true;
    written.phase = FileJournal::Phase::Placing;
    const QStringList names{QStringLiteral("plain.map"),
                            QStringLiteral("Pat's \"Best\" Map.map"),
                            QStringLiteral("back\\slash.map"),
                            QStringLiteral("line\nbreak\tand tab.map"),
                            QString(QChar(0x01)) + QStringLiteral("bell") + QChar(0x1f),
                            QStringLiteral("Юля — Ωmega ☢.map"),
                            QStringLiteral("/slashes//and /trailing/")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        written.steps.append({"/from/" + name, "/to/" + name, "/to/." + name + ".kiv-old-0000000" + QString::number(i),
                              "/to/." + name + ".kiv-part-0000000" + QString::number(i), i % 2 == 0, i % 4 == 1,
                              i % 3 == 0});
    }
    written.write();

    FileJournal read;
    ASSERT_TRUE(read.read(written.path));
    EXPECT_EQ(read.layout, 2);
    EXPECT_TRUE(read.moving);
    EXPECT_EQ(read.phase, FileJournal::Phase::Placing);
    ASSERT_EQ(read.steps.size(), written.steps.size());
    for (qsizetype i = 0; i < read.steps.size(); ++i)
        EXPECT_TRUE(read.steps.at(i) == written.steps.at(i)) << read.steps.at(i).from.toStdString();
    written.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A journal of the first layout (no "layout", a "targetExisted" for each
// step) reads as such, so the next start takes it back by its own rules.
TEST(FileJournal, AJournalOfTheFirstLayoutReadsAsSuch)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.journal"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "{\"operation\":\"copy\",\"phase\":\"placing\",\"steps\":[{\"from\":\"/a/E1L1.MAP\",\"to\":\"/b/E1L1.MAP\","
        "\"aside\":\"/b/.E1L1.MAP.kiv-old-1234abcd\",\"part\":\"/b/.E1L1.MAP.kiv-part-1234abcd\","
        "\"targetExisted\":true,\"copied\":false}]}");
    file.close();
    FileJournal read;
    ASSERT_TRUE(read.read(path));
    EXPECT_EQ(read.layout, 1);
    EXPECT_FALSE(read.moving);
    EXPECT_EQ(read.phase, FileJournal::Phase::Placing);
    ASSERT_EQ(read.steps.size(), 1);
    EXPECT_TRUE(read.steps.first().targetExisted);
    EXPECT_EQ(read.steps.first().aside, QStringLiteral("/b/.E1L1.MAP.kiv-old-1234abcd"));
}

} // namespace
