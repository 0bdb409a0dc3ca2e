#include "frame/WindowSettings.h"
#include "platform/IniSettingsStore.h"
#include "platform/KivError.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using WindowSettings::Values;

// A screen of 1024 by 768 pixels at 96 DPI, in twips.
const QSize Screen(15360, 11520);

// The value the load step goes on with for a key, as text.
QString used(const Values &v, const QString &key)
{
    const auto n = [](double d) { return QString::number(d); };
    const auto b = [](bool x) { return x ? QStringLiteral("true") : QStringLiteral("false"); };
    static const QStringList columns{"File Column 0", "File Column 1", "File Column 2", "File Column 3"};
    if (key == "Split Bar")
        return v.splitpos;
    if (key == "PosFav")
        return v.posfav;
    if (key == "Window Top")
        return n(v.top);
    if (key == "Window Left")
        return n(v.left);
    if (key == "Window Width")
        return n(v.width);
    if (key == "Window Height")
        return n(v.height);
    if (columns.contains(key))
        return v.FileColumn[columns.indexOf(key)];
    if (key == "File Filter")
        return n(v.fileFilter);
    if (key == "Edit Requester")
        return b(v.editRequester);
    if (key == "View Status Bar")
        return b(v.viewStatusBar);
    if (key == "Show Launch Bar")
        return b(v.showLaunchBar);
    if (key == "Show Switch Bar")
        return b(v.showSwitchBar);
    if (key == "Icon Space 1")
        return n(v.iconSpace1);
    if (key == "Icon Space 2")
        return n(v.iconSpace2);
    if (key == "Pass Name")
        return b(v.passName);
    if (key == "Display Tool Tips")
        return b(v.displayToolTips);
    if (key == "Player Name")
        return v.playerName;
    if (key == "Show Startup Tips")
        return n(v.showStartupTips);
    ADD_FAILURE() << "no such key " << key.toStdString();
    return {};
}

struct Case {
    const char *key;
    const char *stored; // nullptr: the key is missing
    const char *value;  // the value used; ignored when the read fails
    const char *code;
    int failedStep; // 0: no failure
};

// Each key missing, in range, out of range and not a number.
const Case Cases[] = {
    {"Split Bar", nullptr, "3550", "", 0},
    {"Split Bar", "1000", "1000", "", 0},
    {"Split Bar", "500", "1000", "", 0},
    {"Split Bar", "wide", "", "", 66},
    // Wider than this screen (15360 twips across), as one saved on a larger
    // screen is, a split is kept as it is: the layout brings it within the
    // window, and a huge one within its bound.
    {"Split Bar", "15360", "15360", "", 0},
    {"Split Bar", "15361", "15361", "", 0},
    {"Split Bar", "4294967296", "4294967296", "", 0},
    {"Split Bar", "2147483647", "2147483647", "", 0},
    {"PosFav", nullptr, "3250", "", 0},
    {"PosFav", "999", "1000", "", 0},
    {"PosFav", "x", "", "", 68},
    {"PosFav", "15360", "15360", "", 0},
    {"PosFav", "25600", "25600", "", 0},
    {"PosFav", "4294967296", "4294967296", "", 0},
    {"Window Top", nullptr, "300", "", 0},
    {"Window Top", "-60", "-60", "", 0},
    {"Window Top", "-61", "1300", "A", 0},
    {"Window Top", "11020", "11020", "", 0}, // the screen's height less 500 twips
    {"Window Top", "11021", "1300", "A", 0},
    {"Window Top", "9000", "9000", "", 0}, // the lower third of the screen is no corruption
    {"Window Top", "12abc", "12", "", 0},
    {"Window Top", "abc", "0", "", 0}, // no leading number counts as 0
    {"Window Left", nullptr, "1000", "", 0},
    {"Window Left", "14860", "14860", "", 0},
    {"Window Left", "12000", "12000", "", 0},
    {"Window Left", "14861", "1000", "B", 0},
    {"Window Left", "-61", "1000", "B", 0},
    {"Window Width", nullptr, "8900", "", 0},
    {"Window Width", "100", "100", "", 0},
    {"Window Width", "60000", "6000", "C", 0},
    {"Window Width", "99", "6000", "C", 0},
    {"Window Width", "letters", "", "", 86},
    {"Window Height", nullptr, "6310", "", 0},
    {"Window Height", "50000", "50000", "", 0},
    {"Window Height", "50001", "7000", "D", 0},
    {"Window Height", "tall", "", "", 88},
    {"File Column 0", nullptr, "150", "", 0},
    {"File Column 0", "49", "250", "D", 0},
    {"File Column 1", nullptr, "70", "", 0},
    {"File Column 1", "50001", "160", "D", 0},
    {"File Column 2", nullptr, "110", "", 0},
    {"File Column 2", "20", "610", "D", 0},
    {"File Column 2", "wide", "", "", 93},
    {"File Column 3", nullptr, "120", "", 0},
    {"File Column 3", "50000", "50000", "", 0},
    {"File Column 3", "0", "510", "D", 0},
    {"File Column 3", "?", "", "", 94},
    {"File Filter", nullptr, "0", "", 0},
    {"File Filter", "1", "1", "", 0},
    {"File Filter", "2", "0", "L", 0},
    {"File Filter", "-1", "0", "L", 0},
    {"File Filter", "all", "", "", 112},
    {"Edit Requester", nullptr, "true", "", 0},
    {"Edit Requester", "False", "false", "", 0},
    {"Edit Requester", "maybe", "", "", 118},
    {"View Status Bar", nullptr, "true", "", 0},
    {"View Status Bar", "False", "false", "", 0},
    {"View Status Bar", "maybe", "true", "F", 0},
    {"Show Launch Bar", nullptr, "true", "", 0},
    {"Show Launch Bar", "false", "false", "", 0},
    {"Show Launch Bar", "1", "true", "M", 0},
    {"Show Switch Bar", nullptr, "true", "", 0},
    {"Show Switch Bar", "False", "false", "", 0},
    {"Show Switch Bar", "off", "true", "H", 0},
    {"Icon Space 1", nullptr, "57", "", 0},
    {"Icon Space 1", "99", "99", "", 0},
    {"Icon Space 1", "0", "31", "I", 0},
    {"Icon Space 1", "wide", "", "", 150},
    {"Icon Space 2", nullptr, "72", "", 0},
    {"Icon Space 2", "1", "1", "", 0},
    {"Icon Space 2", "100", "2", "J", 0},
    {"Icon Space 2", "x", "", "", 155},
    {"Pass Name", nullptr, "false", "", 0},
    {"Pass Name", "1", "true", "", 0},
    {"Pass Name", "2", "false", "K", 0},
    {"Pass Name", " 1", "false", "K", 0},
    {"Display Tool Tips", nullptr, "true", "", 0},
    {"Display Tool Tips", "False", "false", "", 0},
    {"Display Tool Tips", "no", "true", "Q", 0},
    {"Player Name", nullptr, "Unnamed", "", 0},
    {"Player Name", "Duke, the 2nd", "Duke, the 2nd", "", 0},
    {"Show Startup Tips", nullptr, "1", "", 0},
    {"Show Startup Tips", "0", "0", "", 0},
    {"Show Startup Tips", "yes", "1", "W", 0},
};

class WindowSettingsRead : public ::testing::Test {
protected:
    WindowSettingsRead() { store = std::make_unique<IniSettingsStore>(dir.filePath("kiv.ini")); }

    QByteArray fileBytes() const
    {
        QFile f(dir.filePath("kiv.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<IniSettingsStore> store;
};

TEST_F(WindowSettingsRead, EachKeyMissingInRangeOutOfRangeAndNoNumber)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored : "<missing>"));
        store->deleteApplication("KIV");
        store->write("KIV", "Settings", "First Run", "1");
        if (c.stored)
            store->write("KIV", "Settings", c.key, c.stored);
        const QByteArray before = fileBytes();

        const WindowSettings::Result r = WindowSettings::read(*store, "KIV", Screen);

        EXPECT_EQ(r.failedStep, c.failedStep);
        EXPECT_EQ(r.code, c.code);
        if (c.failedStep == 0)
            EXPECT_EQ(used(r.values, c.key), c.value);
        else
            EXPECT_EQ(r.errorNumber, 13);
        // Replacements live in memory only.
        EXPECT_EQ(fileBytes(), before);
    }
}

TEST_F(WindowSettingsRead, ASectionWithOnlyTheFirstRunMarkGivesTheDefaults)
{
    store->write("KIV", "Settings", "First Run", "1");
    const WindowSettings::Result r = WindowSettings::read(*store, "KIV", Screen);
    EXPECT_EQ(r.failedStep, 0);
    EXPECT_EQ(r.code, "");
    const Values &v = r.values;
    EXPECT_EQ(v.top, 300);
    EXPECT_EQ(v.left, 1000);
    EXPECT_EQ(v.width, 8900);
    EXPECT_EQ(v.height, 6310);
    EXPECT_EQ(v.splitpos, "3550");
    EXPECT_EQ(v.posfav, "3250");
    EXPECT_EQ(v.iconSpace1, 57);
    EXPECT_EQ(v.iconSpace2, 72);
    EXPECT_EQ(v.playerName, "Unnamed");
    EXPECT_EQ(v.showStartupTips, 1);
    EXPECT_TRUE(v.viewStatusBar && v.showLaunchBar && v.showSwitchBar && v.displayToolTips);
}

TEST_F(WindowSettingsRead, LettersAreCollectedInTheOrderOfReading)
{
    store->write("KIV", "Settings", "Pass Name", "yes");
    store->write("KIV", "Settings", "Window Left", "-500");
    EXPECT_EQ(WindowSettings::read(*store, "KIV", Screen).code, "BK");

    const char *const corrupt[][2] = {
        {"Window Top", "-100"},     {"Window Left", "-100"},  {"Window Width", "1"},    {"Window Height", "1"},
        {"File Column 0", "1"},     {"File Column 1", "1"},   {"File Column 2", "1"},   {"File Column 3", "1"},
        {"File Filter", "7"},       {"View Status Bar", "x"}, {"Show Launch Bar", "x"}, {"Show Switch Bar", "x"},
        {"Icon Space 1", "0"},      {"Icon Space 2", "0"},    {"Pass Name", "x"},       {"Display Tool Tips", "x"},
        {"Show Startup Tips", "x"},
    };
    for (const auto &kv : corrupt)
        store->write("KIV", "Settings", kv[0], kv[1]);
    EXPECT_EQ(WindowSettings::read(*store, "KIV", Screen).code, "ABCDDDDDLFMHIJKQW");
}

TEST_F(WindowSettingsRead, AFailedConversionStopsTheReadWithTheLettersSoFar)
{
    store->write("KIV", "Settings", "Window Left", "99999");
    store->write("KIV", "Settings", "Show Launch Bar", "perhaps");
    store->write("KIV", "Settings", "Icon Space 1", "wide");
    store->write("KIV", "Settings", "Pass Name", "x");
    const WindowSettings::Result r = WindowSettings::read(*store, "KIV", Screen);
    EXPECT_EQ(r.failedStep, 150);
    EXPECT_EQ(r.code, "BM"); // Pass Name comes after the failure and is never read
    EXPECT_TRUE(r.reached(WindowSettings::Step::ApplyLaunchBar));
    EXPECT_FALSE(r.reached(WindowSettings::Step::IconSpace1));
    EXPECT_TRUE(WindowSettings::asksToReset(r.failedStep));
}

TEST_F(WindowSettingsRead, AHugeScreenIsNoProblem)
{
    store->write("KIV", "Settings", "Window Left", "80000");
    // 8K pixels across at 96 DPI: more than a 16-bit number can hold.
    EXPECT_EQ(WindowSettings::read(*store, "KIV", QSize(7680 * 15, 4320 * 15)).code, "");
}

TEST(WindowSettingsSteps, OnlyStepsOfTheSettingsReadAskToReset)
{
    const std::pair<int, bool> cases[] = {{10, false}, {20, false}, {63, false},  {64, true},  {66, true},
                                          {114, true}, {169, true}, {170, false}, {254, false}};
    for (const auto &[step, asks] : cases)
        EXPECT_EQ(WindowSettings::asksToReset(step), asks) << step;
}

TEST(WindowSettingsReport, CorruptValuesAreReportedTogetherUnderOneMessage)
{
    ScriptedDialogs dialogs;
    dialogs.expectBox("Some Settings were Corrupt and will be set to the Defaults... Code: CI", "Load Settings Error!",
                      Msg::OkOnly, Msg::Exclamation);
    WindowSettings::reportCorruption(dialogs, "CI");
    WindowSettings::reportCorruption(dialogs, ""); // nothing corrupt: no message
}

const QString ResetText = QStringLiteral("KIV has detected errors loading the Program Settings \r\n"
                                         "as Some of the Data may be Corrupt or Incorrect... \r\n"
                                         "\r\n"
                                         "Do you want to resets the Settings to the Defaults?");

void expectResetQuestion(ScriptedDialogs &dialogs, Msg::Answer answer)
{
    dialogs.expectMessageWith([answer](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Cannot Load. Error  66");
        EXPECT_EQ(r.text, ResetText);
        EXPECT_EQ(r.buttons, Msg::YesNo);
        EXPECT_EQ(r.icon, Msg::Exclamation);
        EXPECT_EQ(r.defaultButton, 2); // No
        return answer;
    });
}

TEST_F(WindowSettingsRead, TheResetQuestionAnsweredYesRemovesTheSettingsSection)
{
    store->write("KIV", "Settings", "Split Bar", "wide");
    store->write("KIV", "Program Options", "Duke3D Full", "/games/duke/DUKE3D.EXE");
    ScriptedDialogs dialogs;
    expectResetQuestion(dialogs, Msg::Yes);
    dialogs.expectBox("Bad Settings Removed... Please Reload KIV.", "Resetting Data", Msg::OkOnly, Msg::Information);
    const int step = WindowSettings::read(*store, "KIV", Screen).failedStep;
    EXPECT_TRUE(WindowSettings::offerReset(dialogs, *store, "KIV", step));
    EXPECT_EQ(store->read("KIV", "Settings", "Split Bar", "<missing>"), "<missing>");
    EXPECT_EQ(store->read("KIV", "Program Options", "Duke3D Full", ""), "/games/duke/DUKE3D.EXE");
}

TEST_F(WindowSettingsRead, TheResetQuestionAnsweredNoKeepsEverything)
{
    store->write("KIV", "Settings", "Split Bar", "wide");
    const QByteArray before = fileBytes();
    ScriptedDialogs dialogs;
    expectResetQuestion(dialogs, Msg::No);
    EXPECT_FALSE(WindowSettings::offerReset(dialogs, *store, "KIV", 66));
    EXPECT_EQ(fileBytes(), before);
}

// A store whose sections cannot be deleted.
class LockedStore : public SettingsStore {
public:
    QString read(const QString &, const QString &, const QString &, const QString &d) const override { return d; }
    void write(const QString &, const QString &, const QString &, const QString &) override {}
    void deleteSection(const QString &, const QString &) override
    {
        throw KivError(ErrNo::PathFileAccess, "kiv.ini cannot be written");
    }
    void deleteApplication(const QString &) override {}
};

TEST(WindowSettingsReset, AResetThatFailsIsNotReportedAsDone)
{
    LockedStore store;
    ScriptedDialogs dialogs;
    expectResetQuestion(dialogs, Msg::Yes);
    dialogs.expectMessageWith([](const MessageRequest &r) {
        EXPECT_EQ(r.title, "Resetting Data");
        EXPECT_TRUE(r.text.contains("kiv.ini cannot be written")) << r.text.toStdString();
        EXPECT_FALSE(r.text.contains("Bad Settings Removed"));
        return Msg::Ok;
    });
    EXPECT_FALSE(WindowSettings::offerReset(dialogs, store, "KIV", 66));
}

} // namespace
