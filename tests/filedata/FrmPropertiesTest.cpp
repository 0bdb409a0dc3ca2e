// The properties dialog over a temporary map with the real main window:
// every field saved and read back, the description box, Add and Remove of
// dependants through the picker, Auto Detect, and the work lists.

#include "filedata/FrmProperties.h"
#include "filedata/Dependants.h"
#include "filedata/DescriptionBox.h"
#include "filedata/FrmBrowse1.h"
#include "filedata/MapProperties.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSpinBox>
#include <functional>

namespace {

class Properties : public MainWindowFixture {
public:
    using MainWindowFixture::p;

    Properties()
    {
        touch(inAddons("Hollow.MAP"), "a map");
        p.store("SavedConfig 03", "Description", "Three");
    }

    QString inAddons(const QString &name) const { return QDir(p.scratch("addons")).filePath(name); }

    FrmProperties &props() { return p.ctx().frmProperties(); }

    // Opens the properties of a file of the add-ons folder, as the
    // properties command does, and acts in the dialog.
    void open(const QString &name, const std::function<void(FrmProperties &)> &act)
    {
        main().umdi->setText(p.scratch("addons"));
        main().umfi->setText(name);
        main().umdf = inAddons(name);
        main().loadpropsreg();
        p.dialogs().expectModal("FrmProperties", [&](QWidget &w) { act(static_cast<FrmProperties &>(w)); });
        main().PreLoadProps();
        p.dialogs().verify();
    }

    // The picker, answered with a path (empty: Cancel).
    void expectPicked(const QString &path)
    {
        p.dialogs().expectModal("FrmBrowse1", [path](QWidget &w) {
            auto &picker = static_cast<FrmBrowse1 &>(w);
            if (path.isEmpty()) {
                picker.Command2->click();
                return;
            }
            picker.txtfilename->setText(path);
            picker.Command1->click();
        });
    }

    static QStringList entries(const FrmProperties &dialog) { return dialog.dependantEntries(); }

    // Focus coming to or leaving a control, for a dialog the test runs unshown.
    static void focus(QWidget *control, QEvent::Type type, Qt::FocusReason reason = Qt::MouseFocusReason)
    {
        QFocusEvent event(type, reason);
        QCoreApplication::sendEvent(control, &event);
    }
};

struct FieldCase {
    const char *name;
    std::function<void(FrmProperties &)> edit;
    const char *line; // the line the file then holds
};

} // namespace

TEST_F(Properties, EveryFieldIsSavedByOkAndReadBack)
{
    start();
    const FieldCase cases[] = {
        {"the rating typed", [](FrmProperties &d) { d.ra->setText("10"); }, "Rating = 10"},
        {"the rating's arrows", [](FrmProperties &d) { d.vscroll1->setValue(3); }, "Rating = 3"},
        {"the option set", [](FrmProperties &d) { d.cmbdoptions->setCurrentIndex(3); }, "Duke Options = 3"},
        {"single player", [](FrmProperties &d) { d.Check3->setChecked(true); }, "Single Player = 1"},
        {"DukeMatch", [](FrmProperties &d) { d.Check2->setChecked(true); }, "Duke Match = 1"},
        {"cooperative", [](FrmProperties &d) { d.Check1->setChecked(true); }, "Cooperative = 1"},
        {"design", [](FrmProperties &d) { d.design->setCurrentIndex(6); }, "Design = 6"},
        {"difficulty", [](FrmProperties &d) { d.difficult->setCurrentIndex(5); }, "Difficultness = 5"},
        {"size", [](FrmProperties &d) { d.size->setCurrentIndex(4); }, "Map Size = 4"},
        {"the dependants switch", [](FrmProperties &d) { d.chkdfe->setChecked(true); }, "Dependants = 1"},
        {"the description typed, its comma and quotes refused",
         [](FrmProperties &d) {
             d.Text1->setFocus();
             d.Text1->selectAll();
             QTest::keyClicks(d.Text1, "\"Duke's Den\" by Pat, dark");
         },
         "Description = \r\nDuke's Den by Pat dark\r\n###End Description"},
    };
    for (const FieldCase &c : cases) {
        QFile::remove(inAddons("hollow.kmp"));
        open("Hollow.MAP", [&](FrmProperties &d) {
            c.edit(d);
            d.ok->click();
        });
        const QByteArray written = fileBytes(inAddons("hollow.kmp"));
        EXPECT_TRUE(written.contains("\r\n" + QByteArray(c.line) + "\r\n")) << c.name << "\n" << written.constData();
        // Read back into the dialog, the value stands as it was saved.
        const PropertyRecord saved = props().record();
        open("Hollow.MAP", [&](FrmProperties &d) {
            EXPECT_EQ(d.record().rating, saved.rating) << c.name;
            EXPECT_EQ(d.record().dukeOptions, saved.dukeOptions) << c.name;
            EXPECT_EQ(d.record().description.trimmed(), saved.description.trimmed()) << c.name;
            d.cancel->click();
        });
    }
}

TEST_F(Properties, TheDescriptionBoxRefusesOnlyWhatWouldGoBeyondItsRules)
{
    start();
    open("Hollow.MAP", [&](FrmProperties &d) {
        // The placeholder goes at a click into the box and comes back when it is left empty.
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("Custom Description:"));
        focus(d.Text1, QEvent::FocusIn);
        EXPECT_EQ(d.Text1->toPlainText(), QString());
        EXPECT_FALSE(d.ok->isDefault());
        focus(d.Text1, QEvent::FocusOut);
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("Custom Description:"));
        EXPECT_TRUE(d.ok->isDefault());
        // A message box over the dialog moves no focus between its controls.
        focus(d.Text1, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("Custom Description:"));

        // A full box takes no more, but Backspace still works; a paste obeys the same rules.
        d.Text1->setPlainText(QString(999, QLatin1Char('a')));
        d.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(d.Text1, "bc");
        EXPECT_EQ(d.Text1->toPlainText().size(), 1000);
        QTest::keyClick(d.Text1, Qt::Key_Return);
        EXPECT_EQ(d.Text1->toPlainText().size(), 1000);
        QTest::keyClick(d.Text1, Qt::Key_Backspace);
        QTest::keyClick(d.Text1, Qt::Key_Backspace);
        EXPECT_EQ(d.Text1->toPlainText().size(), 998);
        QMimeData pasted;
        pasted.setText(QStringLiteral("x,\"yz"));
        d.Text1->insertFromMimeData(&pasted);
        EXPECT_EQ(d.Text1->toPlainText().right(3), QStringLiteral("axy"));
        d.cancel->click();
    });
}

TEST_F(Properties, AddTakesPickedFilesAndRefusesWhatCannotBeADependant)
{
    touch(inAddons("sky.art"), "sky");
    touch(p.scratch("sounds/Alpha.voc"), "a sound");
    touch(p.scratch("odd, folder/x.voc"), "x");
    start();
    open("Hollow.MAP", [&](FrmProperties &d) {
        // Add and the list follow the switch.
        EXPECT_FALSE(d.add->isEnabled());
        d.chkdfe->setChecked(true);
        EXPECT_TRUE(d.add->isEnabled());
        EXPECT_FALSE(d.remove->isEnabled());

        expectPicked(inAddons("sky.art"));
        d.add->click();
        expectPicked(p.scratch("sounds/Alpha.voc"));
        d.add->click();
        EXPECT_EQ(entries(d), (QStringList{p.scratch("sounds/Alpha.voc"), "sky.art"}));

        expectPicked(inAddons("SKY.ART"));
        p.dialogs().expectMessage("This File does not Exist...", inAddons("SKY.ART"));
        d.add->click(); // the picker leaves its box empty: nothing is added

        touch(inAddons("SKY.art"), "another sky");
        expectPicked(inAddons("SKY.art"));
        p.dialogs().expectBox("    That File has already been added to the List ...    ", "SKY.art", Msg::OkOnly,
                              Msg::Exclamation);
        d.add->click();
        expectPicked(game.file("GAME.CON"));
        p.dialogs().expectBox("These Files are already in the Duke Nukem Folder", "File Error", Msg::OkOnly,
                              Msg::Exclamation);
        d.add->click();
        expectPicked(p.scratch("sounds"));
        p.dialogs().expectMessageContaining("A Folder cannot be a Dependant File", p.scratch("sounds"));
        d.add->click();
        expectPicked(p.scratch("odd, folder/x.voc"));
        p.dialogs().expectMessageContaining("holds a Comma", p.scratch("odd, folder/x.voc"));
        d.add->click();
        expectPicked(QString());
        d.add->click();
        EXPECT_EQ(entries(d).size(), 2);
        d.ok->click();
    });
    const QByteArray written = fileBytes(inAddons("hollow.kmp"));
    EXPECT_TRUE(written.endsWith("Dependants = 1\r\nFile 0 = " + p.scratch("sounds/Alpha.voc").toLatin1() +
                                 "\r\nFile 1 = sky.art\r\n<< END OF FILE >>\r\n"))
        << written.constData();
}

TEST_F(Properties, TheListHoldsNinetyNineAndRemoveSelectsTheNextEntry)
{
    touch(inAddons("last.voc"), "x");
    start();
    open("Hollow.MAP", [&](FrmProperties &d) {
        PropertyRecord full = d.record();
        full.dependants = true;
        for (int i = 0; i < 98; ++i)
            full.entries << QStringLiteral("f%1.art").arg(i, 2, 10, QLatin1Char('0'));
        d.fill(full);
        expectPicked(inAddons("last.voc"));
        p.dialogs().expectBox("You have Reached the Maximum of 99 Files", "Full", Msg::OkOnly, Msg::Exclamation);
        d.add->click();
        EXPECT_EQ(d.List1->count(), 99);
        // Full: refused before the picker opens.
        p.dialogs().expectBox("You have Reached the Maximum of 99 Files", "Full", Msg::OkOnly, Msg::Exclamation);
        d.add->click();

        full.entries = {QStringLiteral("a.art"), QStringLiteral("b.art"), QStringLiteral("c.art")};
        d.fill(full);
        EXPECT_FALSE(d.remove->isEnabled()) << "nothing selected";
        d.List1->setCurrentRow(2);
        EXPECT_TRUE(d.remove->isEnabled());
        d.remove->click();
        EXPECT_EQ(entries(d), (QStringList{"a.art", "b.art"}));
        EXPECT_EQ(d.List1->currentItem()->text(), QStringLiteral("b.art"));
        d.remove->click();
        d.remove->click();
        EXPECT_EQ(d.List1->count(), 0);
        EXPECT_FALSE(d.remove->isEnabled());
        d.cancel->click();
    });
}

TEST_F(Properties, ThePickerShowsTheChosenTypesAndAClickWritesThePath)
{
    for (const char *name : {"a.MID", "b.Art", "c.voc", "d.txt", "e.CON", "f.wav"})
        touch(p.scratch(QStringLiteral("sounds/") + QLatin1String(name)), "x");
    start();
    FrmBrowse1 &picker = props().picker();
    picker.setDrive(p.scratch("sounds"));
    picker.setFolder(p.scratch("sounds"));
    picker.activated();
    EXPECT_EQ(picker.File1->count(), 6);
    picker.Combo1->setCurrentIndex(1);
    QStringList shown;
    for (int i = 0; i < picker.File1->count(); ++i)
        shown << picker.File1->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"a.MID", "b.Art", "c.voc", "e.CON", "f.wav"}));
    picker.File1->setCurrentRow(1);
    EXPECT_EQ(picker.txtfilename->text(), p.scratch("sounds/b.Art"));
    // The next showing starts with no file chosen: the last choice does not
    // come back into the emptied box.
    picker.txtfilename->clear();
    picker.activated();
    EXPECT_EQ(picker.File1->currentRow(), -1);
    EXPECT_TRUE(picker.txtfilename->text().isEmpty());
    EXPECT_EQ(FrmBrowse1::driveOf(p.scratch("sounds")), FrmBrowse1::driveOf(QDir::tempPath()));
}

TEST_F(Properties, AutoDetectTicksTheModesTheTextFileTells)
{
    start();
    touch(inAddons("hollow.TXT"), "Single Player : Yes\r\nDukeMatch : no\r\nCooperative: Supported\r\n");
    open("Hollow.MAP", [&](FrmProperties &d) {
        d.Check2->setChecked(true);
        d.Check1->setChecked(true);
        p.dialogs().expectBox("Unable to process the Text File Completely...   \r\n\r\n"
                              "    Could Not Detemine Co-operative Status\r\n",
                              "Cannot Complete", Msg::OkOnly, Msg::Exclamation);
        d.Command1->click();
        EXPECT_TRUE(d.Check3->isChecked());
        EXPECT_FALSE(d.Check2->isChecked());
        EXPECT_FALSE(d.Check1->isChecked());

        QFile::remove(inAddons("hollow.TXT"));
        d.Check3->setChecked(true);
        p.dialogs().expectBox("Could Not Find The Text File: Hollow.txt", "No Info File Found", Msg::OkOnly,
                              Msg::Exclamation);
        d.Command1->click();
        EXPECT_FALSE(d.Check3->isChecked());
        d.cancel->click();
    });
}

// The work lists are emptied when the dialog is opened for a map, not when
// it becomes active again after a window over it.
TEST_F(Properties, TheWorkListsAreEmptiedWhenTheDialogOpensNotWhenItIsReturnedTo)
{
    start();
    DependantLists &lists = p.ctx().dependantLists();
    lists.LstFilesCopied = {QStringLiteral("sky.art")};
    open("Hollow.MAP", [&](FrmProperties &d) {
        EXPECT_TRUE(lists.LstFilesCopied.isEmpty());
        lists.LstFilesCopied = {QStringLiteral("sky.art")};
        d.chkdfe->setChecked(true);
        expectPicked(QString());
        d.add->click();
        EXPECT_EQ(lists.LstFilesCopied, QStringList{"sky.art"});
        d.cancel->click();
    });
}

TEST_F(Properties, ABlankOptionSetIsRefusedAndHelpOpensItsPage)
{
    start();
    open("Hollow.MAP", [&](FrmProperties &d) {
        p.dialogs().expectBox("The `Duke Options` choice in the properties page is Blank...\r\n"
                              "             Resetting to the current Settings.",
                              "Properties Error", Msg::OkOnly, Msg::Exclamation);
        d.cmbdoptions->setCurrentIndex(2);
        emit d.cmbdoptions->activated(2);
        EXPECT_EQ(d.cmbdoptions->currentIndex(), 0);
        p.dialogs().expectBox("Cannot find the Help File... You may have to Reinstall KIV.",
                              p.programPath("help/properties.htm"), Msg::OkOnly, Msg::Exclamation);
        d.Command3->click();
        // Found without regard to case.
        const QString page = p.programPath("Help/properties.htm");
        touch(page, "<html></html>");
        d.Command3->click();
        EXPECT_EQ(p.desktop().openedFiles, QStringList{page});
        d.Command2->click();
        EXPECT_EQ(p.desktop().properties, QStringList{inAddons("Hollow.MAP")});
        d.cancel->click();
    });
}

TEST_F(Properties, AMapsPropertyFileNamesTheMapByItsNameOnDisk)
{
    start();
    // The map is Hollow.MAP; the player opens its property file hollow.kmp.
    open("Hollow.MAP", [](FrmProperties &d) { d.ok->click(); });
    main().umdi->setText(p.scratch("addons"));
    main().umfi->setText(QStringLiteral("hollow.kmp"));
    main().umdf = inAddons("hollow.kmp");
    main().loadpropsreg();
    EXPECT_EQ(props().windowTitle(), QStringLiteral("Properties - Hollow.MAP"));
    EXPECT_EQ(props().tar->text(), inAddons("Hollow.MAP"));
}

namespace {

// A property file in the form the dialog writes it, with this description
// block (its lines with their line ends) and dependants lines.
QByteArray propertyFile(const QString &programversion, const QByteArray &description, const QByteArray &dependants)
{
    return "!! KIV DATA FILE V" + programversion.toLatin1() +
           " - DO NOT EDIT OR SAVE !!\r\nTimes Loaded =  0\r\nLast Loaded = Never\r\nDuke Options = 0\r\n"
           "Single Player = 0\r\nDuke Match = 0\r\nCooperative = 0\r\nRating = 1\r\nDesign = 0\r\n"
           "Difficultness = 0\r\nMap Size = 0\r\nDescription = \r\n" +
           description + "\r\n###End Description\r\n" + dependants + "<< END OF FILE >>\r\n";
}

QByteArray fromDescription(const QByteArray &file)
{
    return file.mid(file.indexOf("Description = "));
}

} // namespace

// A description pasted with letters of any kind and dependants picked from
// folders of any letters come back as they were, in the code page while it
// holds them; what no file keeps is named and refused.
TEST_F(Properties, PastedTextAndPickedFilesOfAnyLettersComeBackAsTheyWere)
{
    const QString omega = p.scratch(QStringLiteral("sounds/\u03a9mega \u2014 final.voc"));
    const QString home = p.scratch(QStringLiteral("\u042e\u043b\u044f/maps/sky.art"));
    const QString twoLines = p.scratch(QStringLiteral("sounds/two\nlines.voc"));
    for (const QString &file : {omega, home, twoLines})
        touch(file, "a dependant");
    start();
    const struct {
        const char *name;
        QString pasted;
        QStringList picked;
        bool codePage;
    } cases[] = {
        {"the code page's letters",
         QStringLiteral("Caf\u00e9 level \u2014 the \u201cbest\u201d one\nPat\u2019s best map \u2014 \u20ac5"),
         {},
         true},
        {"a Greek file name and a Cyrillic folder", QStringLiteral("\u03a9mega"), {omega, home}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(inAddons("hollow.kmp"));
        open("Hollow.MAP", [&](FrmProperties &d) {
            d.chkdfe->setChecked(true);
            d.Text1->selectAll();
            QMimeData pasted;
            pasted.setText(c.pasted);
            d.Text1->insertFromMimeData(&pasted);
            for (const QString &path : c.picked) {
                expectPicked(path);
                d.add->click();
            }
            d.ok->click();
        });
        EXPECT_EQ(fileBytes(inAddons("hollow.kmp")).startsWith("\xEF\xBB\xBF"), !c.codePage);
        open("Hollow.MAP", [&](FrmProperties &d) {
            EXPECT_EQ(d.Text1->description(), c.pasted + QLatin1Char('\n'));
            EXPECT_EQ(entries(d), PropertyFile::sortedEntries(c.picked));
            for (const QString &entry : entries(d))
                EXPECT_TRUE(QFileInfo::exists(entry)) << entry.toStdString();
            d.cancel->click();
        });
    }

    open("Hollow.MAP", [&](FrmProperties &d) {
        expectPicked(twoLines);
        p.dialogs().expectBox("A Dependant File whose Path holds the Characters U+000A cannot be Listed...\r\n"
                              "Rename the File or its Folder and Add it again.",
                              twoLines, Msg::OkOnly, Msg::Exclamation);
        d.add->click();
        EXPECT_EQ(entries(d).size(), 2);

        d.Text1->selectAll();
        p.dialogs().expectBox("The Description cannot hold the Characters U+D800", "Invalid entry", Msg::OkOnly,
                              Msg::Exclamation);
        QMimeData pasted;
        pasted.setText(QStringLiteral("half ") + QChar(0xD800) + QStringLiteral("a pair"));
        d.Text1->insertFromMimeData(&pasted);
        EXPECT_EQ(d.Text1->description(), QStringLiteral("half a pair"));
        d.cancel->click();
    });
}

// A description the player did not edit is written back byte for byte, by
// OK and by the load count before a launch: no-break spaces too, at a
// line's end and at its start.
TEST_F(Properties, AnUneditedDescriptionIsWrittenBackByteForByte)
{
    start();
    const QByteArray original = propertyFile(p.ctx().buffer().programversion,
                                             "Caf\xe9\xa0noir\xa0\r\n\xa0indented \x93"
                                             "best\x94\r\n",
                                             "Dependants = 0\r\n");
    touch(inAddons("hollow.kmp"), original);
    open("Hollow.MAP", [](FrmProperties &d) { d.ok->click(); });
    EXPECT_EQ(fileBytes(inAddons("hollow.kmp")), original);

    open("Hollow.MAP", [](FrmProperties &d) { d.cancel->click(); });
    MapProperties::IncreaseLoad(p.ctx());
    const QByteArray launched = fileBytes(inAddons("hollow.kmp"));
    EXPECT_TRUE(launched.contains("\r\nTimes Loaded = 1\r\n"));
    EXPECT_EQ(fromDescription(launched), fromDescription(original));
}

// The list shows the entries in the order the file stores them, without
// regard to case, and an added one takes its place there.
TEST_F(Properties, TheDependantListShowsTheStoredOrder)
{
    touch(inAddons("beta.voc"), "b");
    start();
    touch(inAddons("hollow.kmp"),
          propertyFile(p.ctx().buffer().programversion, "",
                       "Dependants = 1\r\nFile 0 = Alpha.voc\r\nFile 1 = apple.voc\r\nFile 2 = Sky.ART\r\n"));
    open("Hollow.MAP", [&](FrmProperties &d) {
        EXPECT_EQ(entries(d), (QStringList{"Alpha.voc", "apple.voc", "Sky.ART"}));
        expectPicked(inAddons("beta.voc"));
        d.add->click();
        EXPECT_EQ(entries(d), (QStringList{"Alpha.voc", "apple.voc", "beta.voc", "Sky.ART"}));
        d.ok->click();
    });
    EXPECT_TRUE(fileBytes(inAddons("hollow.kmp"))
                    .endsWith("File 0 = Alpha.voc\r\nFile 1 = apple.voc\r\nFile 2 = beta.voc\r\nFile 3 = Sky.ART\r\n"
                              "<< END OF FILE >>\r\n"));
}
