#include "DependantsFixture.h"
#include "frame/Conversions.h"

using namespace Dependants;

TEST_F(DependantsTest, BackupsBeforeCopiesThenTheLogAndARestoreLeavesTheGameFolderAsBefore)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    make(QStringLiteral("Maps/sky.art"), "the map's sky");
    make(QStringLiteral("Sounds/Alpha.voc"), "a sound");
    const auto before = snapshot(QStringLiteral("Duke3D"));

    DependantInputs in =
        inputs({QStringLiteral("sky.art"), QStringLiteral("game.con"), path(QStringLiteral("Sounds/Alpha.voc"))});
    in.exitAfterLaunch = in.batchLaunch = in.pauseAfter = true;
    const DependantOutcome outcome = copy(in);
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_FALSE(outcome.DukeFail);
    EXPECT_FALSE(outcome.restoreOffered);
    EXPECT_FALSE(outcome.fault.has_value());

    // The game's own GAME.CON was backed up and then replaced under its own spelling.
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depends/GAME.CON")).toStdString(), "the game's own GAME.CON");
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")).toStdString(), "the map's GAME.CON");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/game.con"))));
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/sky.art")).toStdString(), "the map's sky");
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/Alpha.voc")).toStdString(), "a sound");

    const QString alpha = path(QStringLiteral("Sounds/Alpha.voc"));
    EXPECT_EQ(lists.LstFilesToProcess, (QStringList{alpha, QStringLiteral("game.con"), QStringLiteral("sky.art")}));
    EXPECT_EQ(lists.LstFilesBackedup, QStringList{path(QStringLiteral("Duke3D/GAME.CON"))});
    EXPECT_EQ(lists.LstFilesCopied, (QStringList{alpha, QStringLiteral("game.con"), QStringLiteral("sky.art")}));

    EXPECT_EQ(
        bytes(QStringLiteral("Kiv/Depend.dat")).toStdString(),
        logLines({"KIV Dependant Files Coping", "%ROOT%/Maps/Hollow.map", Conv::dateTimeText(in.now).toLatin1(), " ",
                  "<< Files Backed-up to %ROOT%/Kiv/Depends/", "GAME.CON", "23", "",
                  "<< Files Copied to The Duke Nukem Folder:", "%ROOT%/Sounds/Alpha.voc", "7", "%ROOT%/Maps/game.con",
                  "18", "%ROOT%/Maps/sky.art", "13", "<< FINISHED", "<< EXIT AFTER LAUNCH", "EXIT AFTER LAUNCH"})
            .toStdString());

    const RestoreReport report = restore();
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_EQ(snapshot(QStringLiteral("Duke3D")), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_TRUE(QDir(path(QStringLiteral("Kiv/Depends"))).isEmpty());
    EXPECT_TRUE(lists.LstFilesCopied.isEmpty() && lists.LstFilesBackedup.isEmpty() &&
                lists.LstFilesToProcess.isEmpty());
    EXPECT_EQ(bytes(QStringLiteral("Sounds/Alpha.voc")).toStdString(), "a sound") << "a source is never removed";
}

TEST_F(DependantsTest, TheExitMarkersFollowTheOptions)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    struct Markers {
        bool exitAfterLaunch, batchLaunch, pauseAfter;
        const char *end;
    };
    const Markers cases[] = {
        {false, true, false, "<< FINISHED\r\n"},
        {true, false, true, "<< FINISHED\r\n<< EXIT AFTER LAUNCH\r\n"},
        {false, true, true, "<< FINISHED\r\nEXIT AFTER LAUNCH\r\n"},
        {false, false, true, "<< FINISHED\r\n"},
    };
    for (const Markers &c : cases) {
        DependantInputs in = inputs({QStringLiteral("sky.art")});
        in.exitAfterLaunch = c.exitAfterLaunch;
        in.batchLaunch = c.batchLaunch;
        in.pauseAfter = c.pauseAfter;
        copy(in);
        const QByteArray log = bytes(QStringLiteral("Kiv/Depend.dat"));
        EXPECT_TRUE(log.endsWith("/Maps/sky.art\r\n3\r\n" + QByteArray(c.end))) << log.toStdString();
        ASSERT_TRUE(restore().complete);
    }
}

TEST_F(DependantsTest, AnEmptyListTouchesNothing)
{
    lists.LstFilesCopied = {QStringLiteral("old.art")};
    const DependantOutcome outcome = copy(inputs({}));
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("old.art")});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depends"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
}

TEST_F(DependantsTest, MissingEntriesAreAskedAboutAndNoStopsBeforeAnythingIsCopied)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    const QString missing = QStringLiteral("This Dependant File Can Not Be Copied Because it Cannot be Found...\r\n\r\n"
                                           "               Do you wish to Continue Loading?");
    dialogs.expectBox(missing, QStringLiteral("gone.voc"), Msg::YesNo, Msg::Exclamation, Msg::No);
    DependantOutcome outcome = copy(inputs({QStringLiteral("sky.art"), QStringLiteral("gone.voc")}));
    EXPECT_FALSE(outcome.dependcopysuccess);
    EXPECT_FALSE(outcome.DukeFail);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/sky.art"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));

    // Yes leaves it out; a hidden file counts as missing too.
    make(QStringLiteral("Maps/.hidden.con"), "hidden");
    dialogs.expectBox(missing, QStringLiteral("gone.voc"), Msg::YesNo, Msg::Exclamation, Msg::Yes)
        .expectBox(missing, QStringLiteral(".hidden.con"), Msg::YesNo, Msg::Exclamation, Msg::Yes);
    outcome = copy(inputs({QStringLiteral("sky.art"), QStringLiteral("gone.voc"), QStringLiteral(".hidden.con")}));
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("sky.art")});
    EXPECT_FALSE(bytes(QStringLiteral("Kiv/Depend.dat")).contains("gone.voc"));
}

TEST_F(DependantsTest, DuplicateEntriesAreRefusedBeforeAnyCopy)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    dialogs.expectBox(
        QStringLiteral("sky.art\r\n\r\nThere are Two Entries of This File in The Dependants List Saved\r\n"
                       "For this Map... You Must Select The Maps Properties and Remove \r\n"
                       "One of the Duplicate Entries before you can Load the Map."),
        QStringLiteral("Duplicate Entries"), Msg::OkOnly, Msg::Exclamation);
    const DependantOutcome outcome = copy(inputs({QStringLiteral("sky.art"), QStringLiteral("SKY.ART")}));
    EXPECT_TRUE(outcome.DukeFail);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/sky.art"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_TRUE(QDir(path(QStringLiteral("Kiv/Depends"))).exists());
}

TEST_F(DependantsTest, NamesThatAreNoFileNamesAndTheGamesProgramsAreAskedAbout)
{
    make(QStringLiteral("Maps/DUKE3D.EXE"), "a replacement game");
    make(QStringLiteral("Maps/sky.art"), "sky");
    const QString notAName =
        QStringLiteral("This Dependant File Can Not Be Copied Because its Name is not a File Name...\r\n\r\n"
                       "               Do you wish to Continue Loading?");
    dialogs.expectBox(notAName, QStringLiteral("sub\\.."), Msg::YesNo, Msg::Exclamation, Msg::Yes)
        .expectBox(notAName, QStringLiteral("."), Msg::YesNo, Msg::Exclamation, Msg::Yes)
        .expectMessageWith([this](const MessageRequest &r) {
            EXPECT_EQ(r.title.toStdString(), "DUKE3D.EXE");
            EXPECT_EQ(r.text.toStdString(), ("This Dependant File would Replace one of the Game's own Programs:\r\n" +
                                             path(QStringLiteral("Duke3D/DUKE3D.EXE")) +
                                             "\r\n\r\n               Do you want to Copy it Anyway?")
                                                .toStdString());
            EXPECT_EQ(r.buttons, Msg::YesNo);
            EXPECT_EQ(r.defaultButton, 2);
            return Msg::No;
        });
    const DependantOutcome outcome = copy(inputs(
        {QStringLiteral("sub\\.."), QStringLiteral("."), QStringLiteral("DUKE3D.EXE"), QStringLiteral("sky.art")}));
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/DUKE3D.EXE")).toStdString(), "the game");
    EXPECT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("sky.art")});
    EXPECT_TRUE(QDir(path(QStringLiteral("Kiv/Depends"))).isEmpty());
}

TEST_F(DependantsTest, AFailedCopyIsToldAndLeavesNoTraceWhileTheOthersAreCopied)
{
    make(QStringLiteral("Maps/TILES000.ART"), QByteArray(5000, 't'));
    // The copy of TILES000.ART vanishes before it takes its place in the
    // game folder (the game's own file was backed up): that copy fails.
    files.onStep = [&](const char *point) {
        if (QByteArray(point) != "copied")
            return;
        const QDir game(path(QStringLiteral("Duke3D")));
        for (const QString &side :
             game.entryList({QStringLiteral(".TILES000.ART.kiv-part-*")}, QDir::Files | QDir::Hidden))
            QFile::remove(game.filePath(side));
    };
    make(QStringLiteral("Maps/sky.art"), "sky");
    const auto before = snapshot(QStringLiteral("Duke3D"));
    dialogs.expectMessageWith([](const MessageRequest &r) {
        EXPECT_TRUE(r.title.startsWith(QStringLiteral("File Error  "))) << r.title.toStdString();
        EXPECT_TRUE(r.text.startsWith(QStringLiteral(
            "KIV Could not Copy this Dependant File to The Duke Nukem Folder: \r\nTILES000.ART\r\n\r\n")))
            << r.text.toStdString();
        return Msg::Ok;
    });
    const DependantOutcome outcome = copy(inputs({QStringLiteral("TILES000.ART"), QStringLiteral("sky.art")}));
    files.onStep = nullptr;
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/TILES000.ART")).toStdString(), "the game's own tiles");
    EXPECT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("sky.art")});
    const QByteArray log = bytes(QStringLiteral("Kiv/Depend.dat"));
    EXPECT_FALSE(log.contains("Maps/TILES000.ART")) << log.toStdString();

    EXPECT_TRUE(restore().complete);
    EXPECT_EQ(snapshot(QStringLiteral("Duke3D")), before);
}

TEST_F(DependantsTest, ASecondLaunchWithAStaleBackupLosesNothing)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    const auto before = snapshot(QStringLiteral("Duke3D"));

    // The first launch ends the program: nothing is restored.
    copy(inputs({QStringLiteral("game.con")}));
    lists.clear();
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")).toStdString(), "the map's GAME.CON");

    // The second launch keeps the old backup, which holds the original, and lists it for the restore.
    const DependantOutcome outcome = copy(inputs({QStringLiteral("game.con")}));
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depends/GAME.CON")).toStdString(), "the game's own GAME.CON");
    EXPECT_EQ(lists.LstFilesBackedup, QStringList{path(QStringLiteral("Duke3D/GAME.CON"))});
    EXPECT_TRUE(bytes(QStringLiteral("Kiv/Depend.dat")).contains("\r\nGAME.CON\r\n23\r\n"));

    EXPECT_TRUE(restore().complete);
    EXPECT_EQ(snapshot(QStringLiteral("Duke3D")), before);
}

TEST_F(DependantsTest, AnUnrelatedOldBackupIsKeptAndItsDependantIsNotCopied)
{
    make(QStringLiteral("Maps/game.con"), "the map's GAME.CON");
    QDir(path(QStringLiteral("Kiv"))).mkpath(QStringLiteral("Depends"));
    make(QStringLiteral("Kiv/Depends/GAME.CON"), "an older GAME.CON");
    make(QStringLiteral("Maps/sky.art"), "sky");
    dialogs.expectMessageWith([this](const MessageRequest &r) {
        EXPECT_EQ(r.title.toStdString(), "File Error  58");
        EXPECT_EQ(r.text.toStdString(),
                  ("KIV Could not Copy this Dependant File to The Duke Nukem Folder: \r\ngame.con\r\n\r\nAn older "
                   "Backup of the File it would Replace is kept in " +
                   path(QStringLiteral("Kiv/Depends/GAME.CON")) + " and is not Overwritten.")
                      .toStdString());
        return Msg::Ok;
    });
    const DependantOutcome outcome = copy(inputs({QStringLiteral("game.con"), QStringLiteral("sky.art")}));
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depends/GAME.CON")).toStdString(), "an older GAME.CON");
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/GAME.CON")).toStdString(), "the game's own GAME.CON");
    EXPECT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("sky.art")});
    EXPECT_TRUE(lists.LstFilesBackedup.isEmpty());
}

TEST_F(DependantsTest, ADependantThatIsTheGameFolderFileItselfIsNeitherCopiedNorRemoved)
{
    make(QStringLiteral("Duke3D/MINE.MAP"), "a map in the game folder");
    make(QStringLiteral("Duke3D/mine.art"), "its art");
    DependantInputs in = inputs({QStringLiteral("mine.art")});
    in.target = path(QStringLiteral("Duke3D/MINE.MAP"));
    EXPECT_TRUE(copy(in).dependcopysuccess);
    EXPECT_TRUE(lists.LstFilesCopied.isEmpty());
    EXPECT_TRUE(lists.LstFilesBackedup.isEmpty());
    EXPECT_TRUE(restore().complete);
    EXPECT_EQ(bytes(QStringLiteral("Duke3D/mine.art")).toStdString(), "its art");
}

TEST_F(DependantsTest, ALogThatCannotBeWrittenIsAFaultAndStopsTheLaunch)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    DependantInputs in = inputs({QStringLiteral("sky.art")});
    in.logPath = path(QStringLiteral("Kiv/no such folder/Depend.dat"));
    const DependantOutcome outcome = copy(in);
    EXPECT_FALSE(outcome.dependcopysuccess);
    EXPECT_FALSE(outcome.restoreOffered) << "nothing was copied yet";
    ASSERT_TRUE(outcome.fault.has_value());
    EXPECT_EQ(outcome.fault->step.toStdString(), "230");
    EXPECT_EQ(outcome.fault->number, 76);
    EXPECT_EQ(outcome.fault->context.value(0).toStdString(), path(QStringLiteral("Kiv")).toStdString());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/sky.art"))));
}

TEST_F(DependantsTest, ABackupFolderThatCannotBeMadeIsAskedAbout)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    make(QStringLiteral("plain file"), "not a folder");
    DependantInputs in = inputs({QStringLiteral("sky.art")});
    in.programFolder = path(QStringLiteral("plain file/Kiv"));
    const QString text = QStringLiteral("   KIV Could not create the Following Folder:\r\n") +
                         path(QStringLiteral("plain file/Kiv/Depends")) +
                         QStringLiteral("\r\n\r\nAnd so Could not Copy the Dependant Files Across\r\n"
                                        "            Do you wish to Continue?");
    dialogs.expectBox(text, QStringLiteral("Folder Error 75"), Msg::YesNo, Msg::Exclamation, Msg::No);
    DependantOutcome outcome = copy(in);
    EXPECT_FALSE(outcome.dependcopysuccess);
    EXPECT_TRUE(outcome.DukeFail);

    dialogs.expectBox(text, QStringLiteral("Folder Error 75"), Msg::YesNo, Msg::Exclamation, Msg::Yes);
    outcome = copy(in);
    EXPECT_TRUE(outcome.dependcopysuccess);
    EXPECT_FALSE(outcome.DukeFail);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/sky.art"))));
}

TEST_F(DependantsTest, ARestoreThatCannotFinishKeepsTheLogAndNamesWhatIsLeft)
{
    make(QStringLiteral("Maps/sky.art"), "sky");
    make(QStringLiteral("Maps/TILES000.ART"), "the map's tiles");
    ASSERT_TRUE(copy(inputs({QStringLiteral("sky.art"), QStringLiteral("TILES000.ART")})).dependcopysuccess);

    // During the game a folder took the place of the tiles, and sky.art became a folder too.
    QFile::remove(path(QStringLiteral("Duke3D/TILES000.ART")));
    QDir(path(QStringLiteral("Duke3D"))).mkpath(QStringLiteral("TILES000.ART"));
    make(QStringLiteral("Duke3D/TILES000.ART/inside"), "the player's file");
    QFile::remove(path(QStringLiteral("Duke3D/sky.art")));
    QDir(path(QStringLiteral("Duke3D"))).mkpath(QStringLiteral("sky.art"));

    const RestoreReport report = restore();
    EXPECT_FALSE(report.complete);
    ASSERT_EQ(report.warnings.size(), 3);
    EXPECT_EQ(report.warnings.at(0).title.toStdString(), "Dependant file Restore: sky.art");
    EXPECT_EQ(report.warnings.at(1).text.toStdString(),
              ("KIV Cannot Restore this Backedup File to the Duke Nukem Folder:\r\n" +
               path(QStringLiteral("Kiv/Depends/TILES000.ART")) + " to " + path(QStringLiteral("Duke3D")) + "/")
                  .toStdString());
    EXPECT_TRUE(report.warnings.at(1).title.isNull()) << "the program's title";
    EXPECT_TRUE(report.warnings.at(2).text.contains(QStringLiteral("The Dependant Log is kept")));

    EXPECT_EQ(bytes(QStringLiteral("Duke3D/TILES000.ART/inside")).toStdString(), "the player's file");
    EXPECT_EQ(bytes(QStringLiteral("Kiv/Depends/TILES000.ART")).toStdString(), "the game's own tiles");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_EQ(lists.LstFilesBackedup, QStringList{path(QStringLiteral("Duke3D/TILES000.ART"))});
    EXPECT_EQ(lists.LstFilesCopied, (QStringList{QStringLiteral("sky.art"), QStringLiteral("TILES000.ART")}));
}

TEST_F(DependantsTest, CopiesAndBackupsAlreadyGoneArePassedOver)
{
    lists.LstFilesCopied = {QStringLiteral("gone.art"), path(QStringLiteral("Sounds/gone.voc"))};
    lists.LstFilesBackedup = {path(QStringLiteral("Duke3D/GONE.CON"))};
    make(QStringLiteral("Kiv/Depend.dat"),
         logLines({"KIV Dependant Files Coping", "%ROOT%/Maps/Hollow.map", "12/14/2026 19:44:00", " ",
                   "<< Files Backed-up to %ROOT%/Kiv/Depends/", "GONE.CON", "3", "",
                   "<< Files Copied to The Duke Nukem Folder:", "%ROOT%/Maps/gone.art", "3", "%ROOT%/Sounds/gone.voc",
                   "4", "<< FINISHED"}));
    const RestoreReport report = restore();
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_TRUE(lists.LstFilesCopied.isEmpty());
}

// A name both copied and backed up whose backup has gone from the backup
// folder since: nothing will take the copy's place, so the copy itself is
// removed, and the log goes with nothing left to name.
TEST_F(DependantsTest, ACopyWhoseBackupOfTheSameNameIsGoneIsRemovedItself)
{
    make(QStringLiteral("Maps/GAME.CON"), "the map's GAME.CON");
    ASSERT_TRUE(copy(inputs({QStringLiteral("GAME.CON")})).dependcopysuccess);
    ASSERT_EQ(lists.LstFilesBackedup, QStringList{path(QStringLiteral("Duke3D/GAME.CON"))});
    ASSERT_EQ(lists.LstFilesCopied, QStringList{QStringLiteral("GAME.CON")});
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Kiv/Depends/GAME.CON"))));

    const RestoreReport report = restore();
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Duke3D/GAME.CON"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Kiv/Depend.dat"))));
    EXPECT_TRUE(lists.LstFilesCopied.isEmpty());
}
