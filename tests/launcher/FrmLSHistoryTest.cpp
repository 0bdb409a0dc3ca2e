#include "launcher/FrmLSHistory.h"
#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/Twips.h"
#include "launcher/FrmDemoDiag.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FrmLSHistoryTest : public ::testing::Test {
protected:
    FrmLSHistoryTest() { program.startFolders(); }

    FrmLSHistory &history() { return program.ctx().frmLSHistory(); }
    void launch(const QString &ls)
    {
        program.ctx().selection().ls->setText(ls);
        history().addtolist();
    }
    // Shows the history as the main window's command does, doing what the test asks.
    void show(std::function<void(FrmLSHistory &)> act)
    {
        program.dialogs().expectModal(QStringLiteral("FrmLSHistory"),
                                      [act](QWidget &w) { act(static_cast<FrmLSHistory &>(w)); });
        program.ctx().showModal(history());
    }
    static QByteArray bytes(const QString &path) { return fileBytes(path); }

    QString row(const QString &ls) const { return Conv::dateTimeText(program_clock()) + QStringLiteral("    ") + ls; }
    QDateTime program_clock() const { return const_cast<TestProgram &>(program).system().clock; }

    TestProgram program;
};

TEST_F(FrmLSHistoryTest, ThePlaceholderStandsAloneUntilTheNextLaunch)
{
    show([](FrmLSHistory &h) {
        EXPECT_EQ(h.rows(), QStringList{QStringLiteral(" Launch String History Empty")});
        h.Command1->click();
    });
    EXPECT_FALSE(history().isVisible());

    launch(QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP"));
    launch(QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP"));
    EXPECT_EQ(history().rows(), (QStringList{row(QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP")),
                                             row(QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP"))}));

    // Showing it again keeps the rows; the tooltip shows the picked row whole.
    show([this](FrmLSHistory &h) {
        EXPECT_EQ(h.rows().size(), 2);
        h.List1->setCurrentRow(1);
        EXPECT_EQ(h.List1->toolTip().toStdString(),
                  row(QStringLiteral("DUKE3D.EXE /l2 -MAP C:\\MAPS\\A.MAP")).toStdString());
        h.hide();
    });
}

TEST_F(FrmLSHistoryTest, ExportWritesTheRowsAndClearLeavesThePlaceholder)
{
    launch(QStringLiteral("Setup.exe -MAP C:\\MAPS\\A.MAP"));
    const QString file = program.scratch(QStringLiteral("LaunchString.txt"));
    program.dialogs().expectSaveFile(QStringLiteral("Save as"), file, [this](const FileRequest &r) {
        EXPECT_EQ(r.fileName.toStdString(), "LaunchString.txt");
        EXPECT_EQ(r.startFolder.toStdString(), program.programFolder().toStdString());
        EXPECT_EQ(r.filter.toStdString(), "Text File (*.txt)|*.txt|All Files (*.*)|*.*");
    });
    history().Command3->click();
    EXPECT_EQ(bytes(file).toStdString(),
              (row(QStringLiteral("Setup.exe -MAP C:\\MAPS\\A.MAP")) + "\r\n").toStdString());

    // Clear, then export over the read-only file: Yes replaces it.
    history().Command2->click();
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    program.dialogs()
        .expectSaveFile(QStringLiteral("Save as"), file)
        .expectBox(QStringLiteral("    Overwrite Existing File?    "), QStringLiteral("File Already Exists"),
                   Msg::YesNo, Msg::Information, Msg::Yes);
    history().Command3->click();
    EXPECT_EQ(bytes(file).toStdString(), " Launch String History Empty\r\n");

    // No leaves it as it is and says nothing more; Cancel in the picker writes nothing.
    launch(QStringLiteral("DUKE3D.EXE"));
    program.dialogs()
        .expectSaveFile(QStringLiteral("Save as"), file)
        .expectMessage(QStringLiteral("    Overwrite Existing File?    "), QStringLiteral("File Already Exists"),
                       Msg::No)
        .expectSaveFile(QStringLiteral("Save as"), QString());
    history().Command3->click();
    history().Command3->click();
    EXPECT_EQ(bytes(file).toStdString(), " Launch String History Empty\r\n");
}

// A host game's path keeps every letter in the export: the code page where it
// holds them all, else the whole file in UTF-8 behind a byte-order mark.
TEST_F(FrmLSHistoryTest, AnExportKeepsLettersTheCodePageLacks)
{
    const QString cyrillic = QStringLiteral("/home/\u042e\u043b\u044f/duke3d -map E1L1.MAP");
    const struct {
        QString ls;
        QByteArray mark, written;
    } table[] = {
        {QStringLiteral("duke3d -map \u201cCaf\u00e9\u201d.map"), {}, QByteArray("duke3d -map \x93" "Caf\xe9\x94.map")},
        {cyrillic, QByteArray("\xef\xbb\xbf"), cyrillic.toUtf8()},
    };
    const QString file = program.scratch(QStringLiteral("LaunchString.txt"));
    for (const auto &row : table) {
        history().Command2->click();
        launch(row.ls);
        QFile::remove(file);
        program.dialogs().expectSaveFile(QStringLiteral("Save as"), file);
        history().Command3->click();
        const QByteArray dated = Conv::dateTimeText(program_clock()).toLatin1() + "    ";
        EXPECT_EQ(bytes(file).toHex(' ').toStdString(),
                  (row.mark + dated + row.written + "\r\n").toHex(' ').toStdString());
    }
}

TEST_F(FrmLSHistoryTest, AnExportThatCannotBeWrittenIsTold)
{
    launch(QStringLiteral("DUKE3D.EXE"));
    program.dialogs()
        .expectSaveFile(QStringLiteral("Save as"), program.scratch(QStringLiteral("no folder/LaunchString.txt")))
        .expectBox(QStringLiteral("Cannot Write to File... the Destination may not be Writable."),
                   QStringLiteral("File Error  76 4"), Msg::OkOnly, Msg::Exclamation);
    history().Command3->click();
}

// An export over an earlier file on a full disk (which stops root too): told,
// and the earlier file stays whole.
TEST_F(FrmLSHistoryTest, AnExportOnAFullDiskIsToldAndTheEarlierFileStays)
{
    launch(QStringLiteral("Setup.exe -MAP C:\\MAPS\\A.MAP"));
    const QString file = program.scratch(QStringLiteral("LaunchString.txt"));
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier export\r\n");
    }
    program.dialogs()
        .expectSaveFile(QStringLiteral("Save as"), file)
        .expectBox(QStringLiteral("    Overwrite Existing File?    "), QStringLiteral("File Already Exists"),
                   Msg::YesNo, Msg::Information, Msg::Yes)
        .expectBox(QStringLiteral("Cannot Write to File... the Destination may not be Writable."),
                   QStringLiteral("File Error  61 4"), Msg::OkOnly, Msg::Exclamation);
    {
        const FileSizeLimit full(8);
        history().Command3->click();
    }
    EXPECT_EQ(bytes(file).toStdString(), "an earlier export\r\n");
}

TEST_F(FrmLSHistoryTest, TheWindowKeepsWithinItsLimits)
{
    FrmLSHistory &h = history();
    h.show();
    h.resize(Twips::toPixels(20000), Twips::toPixels(20000));
    EXPECT_LE(h.width(), Twips::toPixels(14000));
    EXPECT_LE(h.height(), Twips::toPixels(7500));
    h.resize(10, 10);
    EXPECT_GE(h.width(), Twips::toPixels(3500));
    EXPECT_GE(h.height(), Twips::toPixels(2000));
    // The buttons stay in the bottom right corner, Export, Clear, Close from left to right.
    EXPECT_LT(h.Command3->x(), h.Command2->x());
    EXPECT_LT(h.Command2->x(), h.Command1->x());
    EXPECT_GT(h.Command1->y(), h.List1->y() + h.List1->height() - 1);
    h.hide();
}

class FrmDemoDiagTest : public ::testing::Test {
protected:
    FrmDemoDiagTest()
    {
        program.startFolders();
        program.ctx().state().Loading = true;
        OptionControls::setBoxValue(program.ctx().frmOptions().sld, 1);
    }
    int sld() { return OptionControls::boxValue(program.ctx().frmOptions().sld); }

    TestProgram program;
};

TEST_F(FrmDemoDiagTest, ATickedBoxStopsTheNoticeAndIsStored)
{
    program.dialogs().expectModal(QStringLiteral("FrmDemoDiag"), [](QWidget &w) {
        auto &notice = static_cast<FrmDemoDiag &>(w);
        EXPECT_EQ(notice.windowTitle().toStdString(), "Information");
        EXPECT_EQ(notice.dsa->text().toStdString(), "Don`t &Show This Again");
        EXPECT_FALSE(notice.dsa->isChecked());
        EXPECT_TRUE(notice.Command1->isDefault());
        notice.dsa->setChecked(true);
        notice.Command1->click();
    });
    FrmDemoDiag::offer(program.ctx());
    EXPECT_EQ(sld(), 0);
    EXPECT_EQ(program.stored(QStringLiteral("Program Options"), QStringLiteral("Load Demo Dialog")).toStdString(), "0");

    FrmDemoDiag::offer(program.ctx()); // no notice now
    EXPECT_EQ(program.stored(QStringLiteral("Program Options"), QStringLiteral("Load Demo Dialog")).toStdString(), "0");
}

TEST_F(FrmDemoDiagTest, AnUntickedBoxOrTheCloseBoxKeepsTheNotice)
{
    program.dialogs().expectModal(QStringLiteral("FrmDemoDiag"),
                                  [](QWidget &w) { static_cast<FrmDemoDiag &>(w).Command1->click(); });
    FrmDemoDiag::offer(program.ctx());
    EXPECT_EQ(sld(), 1);
    EXPECT_EQ(program.stored(QStringLiteral("Program Options"), QStringLiteral("Load Demo Dialog")).toStdString(), "1");

    // Ticked, then closed by its close box: discarded, so it counts as unticked.
    program.dialogs().expectModal(QStringLiteral("FrmDemoDiag"), [](QWidget &w) {
        auto &notice = static_cast<FrmDemoDiag &>(w);
        notice.dsa->setChecked(true);
        notice.close();
    });
    FrmDemoDiag::offer(program.ctx());
    EXPECT_EQ(sld(), 1);

    // A new notice starts unticked; one hidden by its button keeps its box.
    program.dialogs().expectModal(QStringLiteral("FrmDemoDiag"), [](QWidget &w) {
        EXPECT_FALSE(static_cast<FrmDemoDiag &>(w).dsa->isChecked());
        static_cast<FrmDemoDiag &>(w).Command1->click();
    });
    FrmDemoDiag::offer(program.ctx());
}

} // namespace
