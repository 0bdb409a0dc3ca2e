// The lists after a move or a deletion of their selected items: read afresh
// at its end, each keeps its file pattern.
#include "files/FileCommandsFixture.h"

#include "filedata/FavoriteEntry.h"
#include "mainwindow/FrmPPattern.h"
#include "platform/FileSystem.h"

#include <QComboBox>

namespace {

struct ChangeRow {
    const char *label;
    bool favorites; // the favorites list, else the explorer list filtered to maps
    bool move;      // else a deletion
};

void PrintTo(const ChangeRow &row, std::ostream *os)
{
    *os << row.label;
}

class PatternAfterChange : public FileCommandsFixture, public ::testing::WithParamInterface<ChangeRow> {
protected:
    QString favorites(const QString &name = QString()) const { return QDir(p.programPath("Favorites")).filePath(name); }

    // The favorites folder holds two entries, a folder and a file of another
    // kind; the explorer list is filtered to the maps of its folder.
    void arrange()
    {
        for (const char *entry : {"Level One", "Other"})
            FavoriteEntry::write(entry, favorites(), inMaps("E1L1.MAP"), p.ctx().buffer().programversion);
        QDir().mkpath(favorites("Best"));
        touch(favorites("notes.txt"), "not an entry");
        QDir().mkpath(p.scratch("other"));
        p.store("Settings", "File Filter Custom", "1");
        start();
        if (GetParam().favorites)
            return;
        p.dialogs().expectModal("FrmPPattern", [this](QWidget &) { p.ctx().frmPPattern().Command1->click(); });
        main().pattern1->setCurrentIndex(1);
        ASSERT_EQ(main().ListView1->FilePattern(), QStringLiteral("*.map"));
        waitForItems(main().ListView1, 2);
    }

    // Moves or deletes the list's one selected item, answering as the
    // player does.
    void change(const QString &item)
    {
        const ChangeRow &r = GetParam();
        if (!r.move) {
            p.dialogs().expectBox("Move this to the Trash?\r\n\r\n" + item,
                                  r.favorites ? "Delete Entry" : "Delete File(s)", Msg::YesNo, Msg::Question, Msg::Yes);
            main().delfile->trigger();
            return;
        }
        if (r.favorites)
            expectTreeChoice(favorites("Best"));
        else
            p.dialogs().expectFolder("Copy/Move File(s) to...", p.scratch("other"));
        main().movefile->trigger();
    }
};

TEST_P(PatternAfterChange, TheListShowsOnlyItsKindsAfterwards)
{
    const ChangeRow &r = GetParam();
    ASSERT_NO_FATAL_FAILURE(arrange());
    const QString item = r.favorites ? favorites("Level One.kfe") : inMaps("E1L1.MAP");
    ASSERT_NO_FATAL_FAILURE(selectInView(r.favorites, QString(), {item}, 3));
    const QString filter = main().pattern1->currentText();
    change(item);
    p.dialogs().verify();
    EXPECT_FALSE(FileSystem::present(item));

    FileView *list = r.favorites ? main().FavFile1 : main().ListView1;
    const QStringList kept = r.favorites ? QStringList{"Best", "Other.kfe"} : QStringList{"my level.map"};
    waitForItems(list, int(kept.size()));
    EXPECT_EQ(listedNames(list), kept);
    EXPECT_EQ(main().pattern1->currentText(), filter);
    EXPECT_EQ(main().pattern1->currentIndex(), r.favorites ? 0 : 1);
}

const ChangeRow changeRows[] = {
    {"an entry moved in the favorites list", true, true},
    {"an entry deleted in the favorites list", true, false},
    {"a map moved in the filtered explorer list", false, true},
    {"a map deleted in the filtered explorer list", false, false},
};

INSTANTIATE_TEST_SUITE_P(Lists, PatternAfterChange, ::testing::ValuesIn(changeRows),
                         [](const ::testing::TestParamInfo<ChangeRow> &info) { return std::to_string(info.index); });

} // namespace
