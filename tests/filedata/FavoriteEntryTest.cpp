#include "filedata/FavoriteEntry.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace FavoriteEntry;

namespace {

class FavoriteEntryTest : public ::testing::Test {
protected:
    FavoriteEntryTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("Kiv/Favorites"));
        QDir(root.path()).mkpath(QStringLiteral("Duke3D"));
        QDir(root.path()).mkpath(QStringLiteral("Maps, old and new"));
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    void make(const QString &relative, const QByteArray &bytes) const
    {
        ASSERT_TRUE(putFile(path(relative), bytes)) << relative.toStdString();
    }

    QByteArray bytes(const QString &relative) const { return fileBytes(path(relative)); }

    QTemporaryDir root;
};

std::string texts(const QList<MessageRequest> &messages)
{
    QStringList all;
    for (const MessageRequest &m : messages)
        all << m.title + QStringLiteral(" | ") + m.text;
    return all.join(QStringLiteral(" || ")).toStdString();
}

} // namespace

TEST(FavoriteEntryNames, KfeIsAddedUnlessTheNameEndsInIt)
{
    EXPECT_EQ(entryFileName(QStringLiteral("E1L1.MAP")).toStdString(), "E1L1.MAP.kfe");
    EXPECT_EQ(entryFileName(QStringLiteral("Mine.KFE")).toStdString(), "Mine.KFE");
    EXPECT_EQ(entryFileName(QStringLiteral("a.kfe.txt")).toStdString(), "a.kfe.txt.kfe");
    EXPECT_EQ(headerLine(QStringLiteral(" 1.55 ")).toStdString(), "<< Favorites Data File 1.55... Do Not Edit");
}

TEST(FavoriteEntryNames, OnlyALowerCaseEndingIsHiddenInTheList)
{
    EXPECT_EQ(shownLabel(QStringLiteral("Maps.kfe")).toStdString(), "Maps");
    EXPECT_EQ(shownLabel(QStringLiteral("Maps.KFE")).toStdString(), "Maps.KFE");
    EXPECT_EQ(shownLabel(QStringLiteral("Maps")).toStdString(), "Maps");
    EXPECT_EQ(shownLabel(QStringLiteral(".kfe")).toStdString(), "");
}

TEST_F(FavoriteEntryTest, WritesHeaderTargetAndSizeAndReadsTheTargetBack)
{
    const QString target = path(QStringLiteral("Maps, old and new/My Map.map"));
    make(QStringLiteral("Maps, old and new/My Map.map"), QByteArray(1234, 'x'));

    const WriteResult written =
        write(QStringLiteral("My Map"), path(QStringLiteral("Kiv/Favorites")), target, QStringLiteral("1.55"));
    EXPECT_EQ(written.status, WriteResult::Written);
    EXPECT_FALSE(written.FavWriteFailed());
    EXPECT_TRUE(written.message.text.isEmpty());
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Favorites/My Map.kfe")).toStdString(),
              ("<< Favorites Data File 1.55... Do Not Edit\r\n" + target.toLatin1() + "\r\n 1234\r\n").toStdString());

    // Read back through a path without its ending: the comma and blanks stay in the target.
    const ReadResult read =
        FavoriteEntry::read(path(QStringLiteral("Kiv/Favorites/My Map")), path("Kiv"), path("Duke3D"));
    EXPECT_EQ(read.status, ReadResult::Selected);
    EXPECT_EQ(read.target.toStdString(), target.toStdString());
    EXPECT_EQ(read.folder.toStdString(), path(QStringLiteral("Maps, old and new")).toStdString());
    EXPECT_EQ(read.fileName.toStdString(), "My Map.map");
    EXPECT_FALSE(read.InvalidEntry());
    EXPECT_TRUE(read.messages.isEmpty());
}

TEST_F(FavoriteEntryTest, RefusedNamesAndExistingEntriesWriteNothing)
{
    make(QStringLiteral("Duke3D/E1L1.MAP"), "map");
    const QString favorites = path(QStringLiteral("Kiv/Favorites"));

    const WriteResult refused =
        write(QStringLiteral("Best #1"), favorites, path("Duke3D/E1L1.MAP"), QStringLiteral("1.55"));
    EXPECT_EQ(refused.status, WriteResult::Refused);
    EXPECT_TRUE(refused.FavWriteFailed());
    EXPECT_TRUE(refused.message.text.isEmpty());
    EXPECT_TRUE(QDir(favorites).isEmpty());

    make(QStringLiteral("Kiv/Favorites/Old.kfe"), "old entry");
    const WriteResult exists = write(QStringLiteral("Old"), favorites, path("Duke3D/E1L1.MAP"), QStringLiteral("1.55"));
    EXPECT_EQ(exists.status, WriteResult::Exists);
    EXPECT_TRUE(exists.FavWriteFailed());
    EXPECT_EQ(exists.message.text.toStdString(), "An Entry With that Name already Exists...");
    EXPECT_EQ(exists.message.title.toStdString(), "Favorites Error");
    EXPECT_EQ(exists.message.icon, Msg::Exclamation);
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Favorites/Old.kfe")).toStdString(), "old entry");

    const WriteResult failed =
        write(QStringLiteral("Gone"), favorites, path("Duke3D/GONE.MAP"), QStringLiteral("1.55"));
    EXPECT_EQ(failed.status, WriteResult::Failed);
    EXPECT_FALSE(failed.FavWriteFailed());
    EXPECT_EQ(failed.message.text.toStdString(), "Could Not Update The Favorites Entry... Error  ( 53: 5)");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Favorites/Gone.kfe"))));
}

// An entry for a file of any letters leads back to it; the entry file stays
// in the code page while it holds the path.
TEST_F(FavoriteEntryTest, AnEntryLeadsBackToAFileOfAnyLetters)
{
    const struct {
        const char *name;
        QString folder;
        QString file;
        bool codePage;
    } cases[] = {
        {"an apostrophe of the code page", QStringLiteral("Maps, old and new"), QStringLiteral("Pat\u2019s Map.map"),
         true},
        {"a Greek letter", QStringLiteral("Maps, old and new"), QStringLiteral("\u03a9mega.MAP"), false},
        {"a Cyrillic home folder", QStringLiteral("home/\u042e\u043b\u044f/maps"), QStringLiteral("Hollow.map"), false},
        {"Latin-1 letters and a no-break space", QStringLiteral("Maps, old and new"),
         QStringLiteral("Caf\u00e9\u00a0noir.map"), true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root.path()).mkpath(c.folder);
        const QString target = path(c.folder + QLatin1Char('/') + c.file);
        make(c.folder + QLatin1Char('/') + c.file, "a map");
        const QString name = QStringLiteral("Entry %1").arg(++n);
        const WriteResult written = write(name, path(QStringLiteral("Kiv/Favorites")), target, QStringLiteral("1.55"));
        ASSERT_EQ(written.status, WriteResult::Written);
        EXPECT_EQ(bytes(QStringLiteral("Kiv/Favorites/") + name + QStringLiteral(".kfe")).startsWith("\xEF\xBB\xBF"),
                  !c.codePage);
        const ReadResult read = FavoriteEntry::read(written.path, path("Kiv"), path("Duke3D"));
        EXPECT_EQ(read.status, ReadResult::Selected);
        EXPECT_EQ(read.target, target);
        EXPECT_EQ(read.fileName, c.file);
        EXPECT_EQ(texts(read.messages), "");
    }
}

// What no entry file can keep is refused with the characters named, and
// nothing is written: a line break ends the target's line, and a file name
// byte that is no letter leads nowhere once read as U+FFFD.
TEST_F(FavoriteEntryTest, ATargetNoEntryCanKeepIsRefusedByItsCharacters)
{
    const QString favorites = path(QStringLiteral("Kiv/Favorites"));
    make(QStringLiteral("Duke3D/two\nlines.map"), "map");
    const QByteArray odd = QFile::encodeName(path(QStringLiteral("Duke3D"))) + "/caf\xe9.map";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const struct {
        QString target;
        const char *named;
    } cases[] = {
        {path(QStringLiteral("Duke3D/two\nlines.map")), "U+000A"},
        {QFile::decodeName(odd), "U+FFFD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        const WriteResult refused = write(QStringLiteral("Odd"), favorites, c.target, QStringLiteral("1.55"));
        EXPECT_EQ(refused.status, WriteResult::Refused);
        EXPECT_TRUE(refused.FavWriteFailed());
        EXPECT_EQ(refused.message.text.toStdString(),
                  std::string("The Path of this File holds Characters a Favorites Entry cannot keep: ") + c.named +
                      "\r\nRename the File or its Folder and try again.");
        EXPECT_EQ(refused.message.title.toStdString(), "Favorites Error");
        EXPECT_TRUE(QDir(favorites).isEmpty());
    }
}

TEST_F(FavoriteEntryTest, ReadingEveryKindOfEntryFile)
{
    make(QStringLiteral("Duke3D/MINE.MAP"), "map");
    make(QStringLiteral("Duke3D/CAF\u00c9.MAP"), "map");
    make(QStringLiteral("Kiv/Favorites/Other.kfe"), "<<\r\nx\r\n");
    struct Case {
        const char *name;
        QByteArray contents; // %ROOT% stands for the temporary root
        ReadResult::Status status;
        const char *target; // under %ROOT%, "" for none
        const char *messages;
    };
    const Case cases[] = {
        {"the installed default entry: nine bytes", "<< \r\n##02", ReadResult::Selected, "%ROOT%/Duke3D/Duke3d.grp",
         ""},
        {"the help page stand-in after blanks", "<< Favorites Data File 1.55... Do Not Edit\r\n  ##01  \r\n",
         ReadResult::Selected, "%ROOT%/Kiv/Help/Updatedfav.htm", ""},
        {"an existing target, line ends of the host", "<< header\n%ROOT%/Duke3D/MINE.MAP\n 3\n", ReadResult::Selected,
         "%ROOT%/Duke3D/MINE.MAP", ""},
        {"an earlier entry's Latin-1 letters",
         "<< Favorites Data File 1.55... Do Not Edit\r\n%ROOT%/Duke3D/CAF\xc9.MAP\r\n", ReadResult::Selected,
         "%ROOT%/Duke3D/CAF\xc9.MAP", ""},
        {"a missing target is still selected", "<<\r\n%ROOT%/Duke3D/GONE.MAP\r\n", ReadResult::Missing,
         "%ROOT%/Duke3D/GONE.MAP",
         "File Not Found | The File associated with this Entry No Longer Exists...\r\n\r\n%ROOT%/Duke3D/GONE.MAP"},
        {"an empty first line is a missing target", "<<\r\n\r\n%ROOT%/Duke3D/MINE.MAP\r\n", ReadResult::Missing, "",
         "File Not Found | The File associated with this Entry No Longer Exists...\r\n\r\n"},
        {"an entry pointing at an entry", "%ROOT%/Kiv/Favorites/Other.kfe\r\n", ReadResult::Illegal, "",
         "Illegal Favorites Entry | This File related to this Favorites Entry is Another Favorites Entry..."},
        {"a missing entry file as target: both messages", "%ROOT%/Kiv/Favorites/Gone.KFE\r\n", ReadResult::Illegal, "",
         "File Not Found | The File associated with this Entry No Longer Exists...\r\n\r\n%ROOT%/Kiv/Favorites/"
         "Gone.KFE || Illegal Favorites Entry | This File related to this Favorites Entry is Another Favorites "
         "Entry..."},
        {"comments only", "<< one\r\n   << two\r\n", ReadResult::Unreadable, "",
         "Favorites Error  ( 62: 2) | Could Not Load The Favorite Entries Data... It may be Corrupt."},
        {"an empty file", "", ReadResult::Unreadable, "",
         "Favorites Error  ( 62: 2) | Could Not Load The Favorite Entries Data... It may be Corrupt."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray contents = c.contents;
        contents.replace("%ROOT%", root.path().toLatin1());
        make(QStringLiteral("Kiv/Favorites/Case.kfe"), contents);
        const ReadResult read =
            FavoriteEntry::read(path(QStringLiteral("Kiv/Favorites/Case.kfe")), path("Kiv"), path("Duke3D"));
        EXPECT_EQ(read.status, c.status);
        QString target = QString::fromLatin1(c.target);
        target.replace(QStringLiteral("%ROOT%"), root.path());
        EXPECT_EQ(read.target.toStdString(), target.toStdString());
        QString messages = QString::fromLatin1(c.messages);
        messages.replace(QStringLiteral("%ROOT%"), root.path());
        EXPECT_EQ(texts(read.messages), messages.toStdString());
        for (const MessageRequest &m : read.messages) {
            EXPECT_EQ(m.buttons, Msg::OkOnly);
            EXPECT_EQ(m.icon, Msg::Exclamation);
        }
    }
}

TEST_F(FavoriteEntryTest, AMissingEntryFileIsUnreadableAndAStandInFindsTheGroupFileInAnyCase)
{
    const ReadResult missing =
        FavoriteEntry::read(path(QStringLiteral("Kiv/Favorites/Nothing")), path("Kiv"), path("Duke3D"));
    EXPECT_EQ(missing.status, ReadResult::Unreadable);
    EXPECT_FALSE(missing.changesSelection());
    EXPECT_EQ(texts(missing.messages),
              "Favorites Error  ( 53: 2) | Could Not Load The Favorite Entries Data... It may be Corrupt.");

    make(QStringLiteral("Duke3D/DUKE3D.GRP"), "grp");
    make(QStringLiteral("Kiv/Favorites/Play.kfe"), "<< \r\n##02");
    const ReadResult play =
        FavoriteEntry::read(path(QStringLiteral("Kiv/Favorites/Play.kfe")), path("Kiv"), path("Duke3D"));
    EXPECT_EQ(play.target.toStdString(), path(QStringLiteral("Duke3D/DUKE3D.GRP")).toStdString());
    EXPECT_EQ(play.fileName.toStdString(), "DUKE3D.GRP");
}
