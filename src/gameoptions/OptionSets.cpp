#include "gameoptions/OptionSets.h"

#include "filedata/PropertyFile.h"

#include "frame/Conversions.h"
#include "frame/OptionControls.h"
#include "frame/ProgramContext.h"
#include "frame/SavedConfigKeys.h"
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

namespace K = SavedConfigKeys;

// The steps of a map's option set. A failure asks once whether to go on;
// after that each failure passes its step over, and the fiftieth ends the
// call. A "No" marks the launch as failed and ends the call.
class MapOptionSteps {
public:
    explicit MapOptionSteps(ProgramContext &ctx) : m_ctx(ctx) {}

    template <typename Work> void operator()(int number, const Work &work)
    {
        if (m_ended)
            return;
        try {
            work();
        } catch (const KivError &) {
            failed(number);
        }
    }
    bool ended() const { return m_ended; }
    // A key of the slot, with no value when missing: the step then fails.
    QString read(const SettingKey &key) { return m_ctx.readSetting(m_ctx.state().SaveConfig, key.name, QString()); }

private:
    void failed(int number)
    {
        if (m_failures == 0) {
            const Msg::Answer answer =
                m_ctx.msgBox(QStringLiteral("The Duke Options Settings for The Map specified in the Maps   \r\n"
                                            "    Properties page cannot be loaded... It May be Corrupt.\r\n"
                                            "                 Do you want to continue?"),
                             Msg::YesNo, Msg::Critical, QStringLiteral("Error - ") + Conv::numText(number));
            if (answer != Msg::Yes) {
                m_ctx.launchCycle().DukeFail = true;
                m_ended = true;
                return;
            }
        }
        if (++m_failures >= 50)
            m_ended = true;
    }

    ProgramContext &m_ctx;
    int m_failures = 0;
    bool m_ended = false;
};

// Steps 54 to 63: the sounds, the level and episode, the player type.
void mapPlayerOptions(FrmDukeOptions &page, MapOptionSteps &step, Buffer &buffer)
{
    step(54, [&] { buffer.sww1 = step.read(K::addSwitches1); });
    step(55, [&] { OptionControls::setBoxFromText(page.dse, step.read(K::soundEffects)); });
    step(56, [&] { OptionControls::setBoxFromText(page.dgm, step.read(K::gameMusic)); });
    step(57, [&] { page.lelt->setText(wholeInRange(step.read(K::levelNo), 1, 99)); });
    step(58, [&] { page.leet->setText(wholeInRange(step.read(K::episodeNo), 1, 99)); });
    step(59, [&] { page.mpo->setText(step.read(K::multiPlayOption)); });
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
}

// Steps 63 to 75: the weapon order. Each position's character is compared
// with the weapon digits in turn; a character that is no number fails every
// comparison.
void mapWeaponOrder(FrmDukeOptions &page, MapOptionSteps &step)
{
    step(63, [&] {
        page.wol->clear();
        page.wo->setText(step.read(K::weaponOrder));
    });
    static const int digits[] = {3, 4, 2, 5, 6, 8, 9, 0, 7, 1};
    for (int position = 0; position < 10 && !step.ended(); ++position) {
        QString character;
        step(64, [&] { character = page.wo->text().mid(position, 1); });
        for (int i = 0; i < 10 && !step.ended(); ++i) {
            step(65 + i, [&] {
                if (Conv::toNumber(character) == digits[i])
                    page.wol->addItem(WeaponOrder::rowText(QChar(u'0' + digits[i])));
            });
        }
    }
}

// Steps 77 to 88: the files, the lists, the switches and the episode choice.
void mapFilesAndEpisode(FrmDukeOptions &page, MapOptionSteps &step)
{
    step(78, [&] { page.ConfigFile->setText(step.read(K::config)); });
    step(77, [&] { OptionControls::setIndexFromText(page.mprs, step.read(K::spawn)); });
    step(79, [&] { OptionControls::setBoxFromText(page.enemy, step.read(K::enemies)); });
    step(80, [&] { OptionControls::setIndexFromText(page.skillc, step.read(K::skillLevel)); });
    step(81, [&] { OptionControls::setIndexFromText(page.skillcde, step.read(K::skillLevelDE)); });
    step(83, [&] { page.asww1->setText(step.read(K::sww1)); });
    step(84, [&] { page.GameCon->setText(step.read(K::gameConFile)); });
    QString loadOption;
    step(85, [&] { loadOption = step.read(K::loadOption); });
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

} // namespace

QStringList rows(ProgramContext &ctx)
{
    // The rows as the properties' option-set list has them, less its first.
    const QStringList result = PropertyFile::optionSlotRows(ctx.settings(), ctx.state().RegName).mid(1);
    ctx.state().SaveConfig = K::section(SavedConfigs::slotCount);
    return result;
}

void writeSlot(ProgramContext &ctx, int slot, const QString &description)
{
    FrmDukeOptions &page = ctx.frmDukeOptions();
    ctx.state().SaveConfig = K::section(slot);
    auto write = [&](const SettingKey &key, const QString &value) {
        ctx.writeSetting(ctx.state().SaveConfig, key.name, value);
    };
    write(K::description, description);
    write(K::addSwitches1, page.asww1->text());
    write(K::soundEffects, boxText(page.dse));
    write(K::gameMusic, boxText(page.dgm));
    write(K::levelNo, page.lelt->text());
    write(K::episodeNo, page.leet->text());
    write(K::multiPlayOption, page.mpo->text());
    write(K::weaponOrder, page.wo->text());
    write(K::config, page.ConfigFile->text());
    write(K::spawn, indexText(page.mprs));
    write(K::enemies, boxText(page.enemy));
    write(K::skillLevel, indexText(page.skillc));
    write(K::skillLevelDE, indexText(page.skillcde));
    write(K::fakeMultiplayer, boxText(page.chkfake));
    write(K::intelligence, boxText(page.chkai));
    write(K::memorySkip, boxText(page.chkskipmem));
    write(K::networkMode, boxText(page.Chknetmode));
    write(K::networkModeValue, indexText(page.Cmbnetmode));
    write(K::packetLevel, boxText(page.Chkpktlevel));
    write(K::packetLevelValue, indexText(page.Cmbpktlevel));
    write(K::slowSerial, boxText(page.Chkslow));
    write(K::networkGame, boxText(page.Chknet));
    write(K::numberPlayers, page.txtfake->text());
    write(K::gameConFile, page.GameCon->text());
    write(K::sww1, page.asww1->text());
    write(K::loadOption, page.optepisode->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

int loadSlot(ProgramContext &ctx, int slot)
{
    FrmDukeOptions &page = ctx.frmDukeOptions();
    page.defaults();
    if (ctx.programEnded())
        return 0;
    ctx.state().SaveConfig = K::section(slot);
    auto read = [&](const SettingKey &key) { return ctx.readSetting(ctx.state().SaveConfig, key.name, key.missing); };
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
    auto box = [&](QCheckBox *control, const SettingKey &key) {
        put([&] { OptionControls::setBoxFromText(control, read(key)); });
    };
    auto index = [&](QComboBox *control, const SettingKey &key) {
        put([&] { OptionControls::setIndexFromText(control, read(key)); });
    };

    ctx.buffer().sww1 = read(K::addSwitches1);
    box(page.dse, K::soundEffects);
    box(page.dgm, K::gameMusic);
    put([&] { page.lelt->setText(wholeInRange(read(K::levelNo), 1, 99)); });
    put([&] { page.leet->setText(wholeInRange(read(K::episodeNo), 1, 99)); });
    put([&] { choosePlayerType(page, read(K::multiPlayOption)); });
    put([&] {
        const QString order = read(K::weaponOrder);
        if (!isWeaponOrder(order))
            refuseValue();
        page.wol->clear();
        page.wo->setText(order);
        page.displaywo();
    });
    page.ConfigFile->setText(read(K::config));
    index(page.mprs, K::spawn);
    box(page.enemy, K::enemies);
    index(page.skillc, K::skillLevel);
    index(page.skillcde, K::skillLevelDE);
    page.asww1->setText(read(K::sww1));
    page.GameCon->setText(read(K::gameConFile));
    const QString loadOption = read(K::loadOption);
    box(page.chkfake, K::fakeMultiplayer);
    box(page.chkai, K::intelligence);
    box(page.chkskipmem, K::memorySkip);
    box(page.Chknetmode, K::networkMode);
    index(page.Cmbnetmode, K::networkModeValue);
    box(page.Chkpktlevel, K::packetLevel);
    index(page.Cmbpktlevel, K::packetLevelValue);
    box(page.Chkslow, K::slowSerial);
    box(page.Chknet, K::networkGame);
    put([&] {
        const double count = Conv::leadingNumber(read(K::numberPlayers));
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

    MapOptionSteps step(ctx);
    step(92, [&] { ctx.state().SaveConfig = SettingsSections::savedConfigPrefix + QString::number(n); });
    if (n == 0) {
        step(93, [&] { page.LoadDOFromReg(); });
        return;
    }
    step(52, [&] { ctx.state().SaveConfig = K::section(n); });
    mapPlayerOptions(page, step, ctx.buffer());
    mapWeaponOrder(page, step);
    mapFilesAndEpisode(page, step);
}

} // namespace OptionSets
