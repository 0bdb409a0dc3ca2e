#include "gameoptions/OptionSets.h"

#include "filedata/PropertyFile.h"

#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/ProgramContext.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/SavedConfigs.h"
#include "gameoptions/WeaponOrder.h"
#include "platform/KivError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace OptionSets {

namespace {

[[noreturn]] void refuseValue()
{
    throw KivError(380, QStringLiteral("Invalid property value"));
}

QString boxText(const QCheckBox *box)
{
    return QString::number(OptionControls::boxValue(box));
}

QString indexText(const QComboBox *list)
{
    return QString::number(list->currentIndex());
}

// A stored whole number within its range, as the plain digits its box holds.
QString wholeInRange(const QString &stored, int lowest, int highest)
{
    const double n = Conv::toNumber(stored);
    if (n < lowest || n > highest)
        refuseValue();
    return QString::number(Conv::roundToInt16(n));
}

bool isWeaponOrder(const QString &order)
{
    return WeaponOrder::rowsFromOrder(order).complete && order.size() == 10;
}

// The player-type option of a stored code; the defaults chose Single Player.
void choosePlayerType(FrmDukeOptions &page, const QString &stored)
{
    const double code = Conv::toNumber(stored);
    if (code == 1)
        page.mpsp->setChecked(true);
    else if (code == 2)
        page.mpco->setChecked(true);
    else if (code == 3)
        page.mpdm->setChecked(true);
    else if (code == 4)
        page.mpol->setChecked(true);
    else
        refuseValue();
}

void clearListChoice(QListWidget *list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
}

} // namespace

QStringList rows(ProgramContext &ctx)
{
    // The rows as the properties' option-set list has them, less its first.
    const QStringList result = PropertyFile::optionSlotRows(ctx.settings(), ctx.state().RegName).mid(1);
    ctx.state().SaveConfig = SavedConfigs::sectionName(SavedConfigs::slotCount);
    return result;
}

void writeSlot(ProgramContext &ctx, int slot, const QString &description)
{
    FrmDukeOptions &page = ctx.frmDukeOptions();
    ctx.state().SaveConfig = SavedConfigs::sectionName(slot);
    auto write = [&](const char *key, const QString &value) {
        ctx.writeSetting(ctx.state().SaveConfig, QLatin1String(key), value);
    };
    write("Description", description);
    write("Add Switches1", page.asww1->text());
    write("Sound Effects", boxText(page.dse));
    write("Game Music", boxText(page.dgm));
    write("Level No.", page.lelt->text());
    write("Episode No.", page.leet->text());
    write("MultiPlayOption", page.mpo->text());
    write("Weapon Order", page.wo->text());
    write("Config", page.ConfigFile->text());
    write("Spawn", indexText(page.mprs));
    write("Enemies", boxText(page.enemy));
    write("Skill Level", indexText(page.skillc));
    write("Skill LevelDE", indexText(page.skillcde));
    write("Fake Multiplayer", boxText(page.chkfake));
    write("Intelligence", boxText(page.chkai));
    write("Memory Skip", boxText(page.chkskipmem));
    write("Network Mode", boxText(page.Chknetmode));
    write("Network Mode Value", indexText(page.Cmbnetmode));
    write("Packet Level", boxText(page.Chkpktlevel));
    write("Packet Level Value", indexText(page.Cmbpktlevel));
    write("Slow Serial", boxText(page.Chkslow));
    write("Network Game", boxText(page.Chknet));
    write("Number Players", page.txtfake->text());
    write("GameCon File", page.GameCon->text());
    write("sww1", page.asww1->text());
    write("Load Option", page.optepisode->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

int loadSlot(ProgramContext &ctx, int slot)
{
    FrmDukeOptions &page = ctx.frmDukeOptions();
    page.defaults();
    if (ctx.programEnded())
        return 0;
    ctx.state().SaveConfig = SavedConfigs::sectionName(slot);
    auto read = [&](const char *key, const QString &missing = QString()) {
        return ctx.readSetting(ctx.state().SaveConfig, QLatin1String(key), missing);
    };
    // Each value that cannot go onto the page leaves its option as the
    // defaults set it, and is counted.
    int bad = 0;
    auto put = [&bad](const auto &work) {
        try {
            work();
        } catch (const KivError &) {
            ++bad;
        }
    };
    auto box = [&](QCheckBox *control, const char *key, const QString &missing = QString()) {
        put([&] { OptionControls::setBoxFromText(control, read(key, missing)); });
    };
    auto index = [&](QComboBox *control, const char *key, const QString &missing = QString()) {
        put([&] { OptionControls::setIndexFromText(control, read(key, missing)); });
    };

    ctx.buffer().sww1 = read("Add Switches1");
    box(page.dse, "Sound Effects");
    box(page.dgm, "Game Music");
    put([&] { page.lelt->setText(wholeInRange(read("Level No."), 1, 99)); });
    put([&] { page.leet->setText(wholeInRange(read("Episode No."), 1, 99)); });
    put([&] { choosePlayerType(page, read("MultiPlayOption")); });
    put([&] {
        const QString order = read("Weapon Order");
        if (!isWeaponOrder(order))
            refuseValue();
        page.wol->clear();
        page.wo->setText(order);
        page.displaywo();
    });
    page.ConfigFile->setText(read("Config"));
    index(page.mprs, "Spawn");
    box(page.enemy, "Enemies");
    index(page.skillc, "Skill Level");
    index(page.skillcde, "Skill levelDE");
    page.asww1->setText(read("sww1"));
    page.GameCon->setText(read("GameCon File"));
    const QString loadOption = read("Load Option");
    box(page.chkfake, "Fake Multiplayer", QStringLiteral("0"));
    box(page.chkai, "Intelligence", QStringLiteral("1"));
    box(page.chkskipmem, "Memory Skip", QStringLiteral("0"));
    box(page.Chknetmode, "Network Mode", QStringLiteral("0"));
    index(page.Cmbnetmode, "Network Mode Value", QStringLiteral("0"));
    box(page.Chkpktlevel, "Packet Level", QStringLiteral("0"));
    index(page.Cmbpktlevel, "Packet Level Value", QStringLiteral("0"));
    box(page.Chkslow, "Slow Serial", QStringLiteral("0"));
    box(page.Chknet, "Network Game", QStringLiteral("0"));
    put([&] {
        const double count = Conv::leadingNumber(read("Number Players", QStringLiteral("2")));
        if (count < 2 || count > 8)
            refuseValue();
        page.txtfake->setText(QString::number(Conv::roundToInt16(count)));
    });
    put([&] {
        const double choice = Conv::toNumber(loadOption);
        if (choice == 0)
            page.optepisode->setChecked(true);
        else if (choice == 1)
            page.Optdefault->setChecked(true);
        else
            refuseValue();
    });
    clearListChoice(page.List1);
    return bad;
}

void mapdoptions(ProgramContext &ctx, int n)
{
    FrmDukeOptions &page = ctx.frmDukeOptions();
    page.defaults();
    if (ctx.programEnded())
        return;

    int failures = 0;
    bool ended = false;
    // Runs one numbered step. A failure asks once whether to go on; after
    // that each failure passes its step over, and the fiftieth ends the call.
    auto step = [&](int number, const auto &work) {
        if (ended)
            return;
        try {
            work();
        } catch (const KivError &) {
            if (failures == 0) {
                const Msg::Answer answer =
                    ctx.msgBox(QStringLiteral("The Duke Options Settings for The Map specified in the Maps   \r\n"
                                              "    Properties page cannot be loaded... It May be Corrupt.\r\n"
                                              "                 Do you want to continue?"),
                               Msg::YesNo, Msg::Critical, QStringLiteral("Error - ") + Conv::numText(number));
                if (answer != Msg::Yes) {
                    ctx.launchCycle().DukeFail = true;
                    ended = true;
                    return;
                }
            }
            if (++failures >= 50)
                ended = true;
        }
    };
    auto read = [&](const char *key) { return ctx.readSetting(ctx.state().SaveConfig, QLatin1String(key), QString()); };

    step(92, [&] { ctx.state().SaveConfig = QStringLiteral("SavedConfig ") + QString::number(n); });
    if (n == 0) {
        step(93, [&] { page.LoadDOFromReg(); });
        return;
    }
    step(52, [&] { ctx.state().SaveConfig = SavedConfigs::sectionName(n); });
    step(54, [&] { ctx.buffer().sww1 = read("Add Switches1"); });
    step(55, [&] { OptionControls::setBoxFromText(page.dse, read("Sound Effects")); });
    step(56, [&] { OptionControls::setBoxFromText(page.dgm, read("Game Music")); });
    step(57, [&] { page.lelt->setText(wholeInRange(read("Level No."), 1, 99)); });
    step(58, [&] { page.leet->setText(wholeInRange(read("Episode No."), 1, 99)); });
    step(59, [&] { page.mpo->setText(read("MultiPlayOption")); });
    step(60, [&] {
        if (Conv::toNumber(page.mpo->text()) == 2)
            page.mpco->setChecked(true);
    });
    step(61, [&] {
        if (Conv::toNumber(page.mpo->text()) == 3)
            page.mpdm->setChecked(true);
    });
    step(62, [&] {
        if (Conv::toNumber(page.mpo->text()) == 4)
            page.mpol->setChecked(true);
    });
    step(63, [&] {
        page.wol->clear();
        page.wo->setText(read("Weapon Order"));
    });
    // Each position's character is compared with the weapon digits in turn;
    // a character that is no number fails every comparison.
    static const int digits[] = {3, 4, 2, 5, 6, 8, 9, 0, 7, 1};
    for (int position = 0; position < 10 && !ended; ++position) {
        QString character;
        step(64, [&] { character = page.wo->text().mid(position, 1); });
        for (int i = 0; i < 10 && !ended; ++i) {
            step(65 + i, [&] {
                if (Conv::toNumber(character) == digits[i])
                    page.wol->addItem(WeaponOrder::rowText(QChar(u'0' + digits[i])));
            });
        }
    }
    step(78, [&] { page.ConfigFile->setText(read("Config")); });
    step(77, [&] { OptionControls::setIndexFromText(page.mprs, read("Spawn")); });
    step(79, [&] { OptionControls::setBoxFromText(page.enemy, read("Enemies")); });
    step(80, [&] { OptionControls::setIndexFromText(page.skillc, read("Skill Level")); });
    step(81, [&] { OptionControls::setIndexFromText(page.skillcde, read("Skill levelDE")); });
    step(83, [&] { page.asww1->setText(read("sww1")); });
    step(84, [&] { page.GameCon->setText(read("GameCon File")); });
    QString loadOption;
    step(85, [&] { loadOption = read("Load Option"); });
    step(86, [&] {
        if (Conv::toNumber(loadOption) == 0)
            page.optepisode->setChecked(true);
    });
    step(87, [&] {
        if (Conv::toNumber(loadOption) == 1)
            page.Optdefault->setChecked(true);
    });
    step(88, [&] { clearListChoice(page.List1); });
}

} // namespace OptionSets
