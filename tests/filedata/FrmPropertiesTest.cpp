// The properties dialog over a temporary map with the real main window:
// every field saved and read back, the description box, Add and Remove of
// dependants through the picker, Auto Detect, and the work lists.

#include "filedata/FrmProperties.h"
#include "filedata/Dependants.h"
#include "filedata/DescriptionBox.h"
#include "filedata/FrmBrowse1.h"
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
