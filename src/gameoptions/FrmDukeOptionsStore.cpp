// The game options between runs: the settings section "Duke Options".

#include "frame/Conversions.h"
#include "frame/DukeOptionKeys.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
#include "frame/ProgramOptionKeys.h"
#include "gameoptions/ConfigFiles.h"
#include "gameoptions/FrmDukeOptions.h"
#include "gameoptions/SwitchStrings.h"
#include "options/FrmOptions.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace {

namespace K = DukeOptionKeys;

// Check boxes and lists take their stored values as the options page's do.
void setBox(QCheckBox *box, const QString &stored)
{
    OptionControls::setBoxFromText(box, stored);
}

void setIndex(QComboBox *list, const QString &stored)
{
    OptionControls::setIndexFromText(list, stored);
}

QString boxValue(const QCheckBox *box)
{
    return QString::number(OptionControls::boxValue(box));
}

QString indexValue(const QComboBox *list)
{
    return QString::number(list->currentIndex());
}

// A number that passed its test goes into its box as plain digits: the boxes
// hold one or two characters, and a stored " 5" or "1e1" cut to that length
// would read as another number.
QString wholeNumber(double n)
{
    return QString::number(Conv::roundToInt16(n));
}

// A stored value that fails its own test: the code names it in the message.
struct CorruptValue {
    int code;
};

[[noreturn]] void failWith(int code)
{
    throw CorruptValue{code};
}

QString read(ProgramContext &ctx, const SettingKey &key, const QString &missing)
{
    return ctx.readSetting(K::section, key.name, missing);
}

QString read(ProgramContext &ctx, const SettingKey &key)
{
    return read(ctx, key, key.missing);
}

void write(ProgramContext &ctx, const SettingKey &key, const QString &value)
{
    ctx.writeSetting(K::section, key.name, value);
}

} // namespace

void FrmDukeOptions::LoadDOFromReg()
{
    int step = 10;
    try {
        taboptions->setCurrentIndex(0);
        step = 11;
        const QString pd = gameFolder();
        loadPlayerOptions(step);
        loadFilesAndLists(step, pd);
        loadAdvancedOptions(step);
        step = 38;
        filecoms::CheckConfigFiles(m_ctx);
        step = 39;
        checkboxes();
        step = 40;
        displaywo();
    } catch (const CorruptValue &corrupt) {
        corruptReset(corrupt.code);
    } catch (const KivError &) {
        corruptReset(step);
    }
}

void FrmDukeOptions::loadPlayerOptions(int &step)
{
    step = 12;
    setBox(dse, read(m_ctx, K::soundEffects));
    step = 13;
    setBox(dgm, read(m_ctx, K::gameMusic));
    step = 14;
    {
        const double n = Conv::toNumber(read(m_ctx, K::levelNo));
        if (n < 1 || n > 99)
            failWith(55);
        lelt->setText(wholeNumber(n));
    }
    step = 15;
    {
        const double n = Conv::toNumber(read(m_ctx, K::episodeNo));
        if (n < 1 || n > 99)
            failWith(50);
        leet->setText(wholeNumber(n));
    }
    step = 16;
    mpo->setText(read(m_ctx, K::multiPlayOption));
    step = 17;
    const QString order = read(m_ctx, K::weaponOrder, QLatin1String(SwitchBuilder::defaultWeaponOrder));
    if (order.size() != 10)
        failWith(99);
    wo->setText(order);
}

void FrmDukeOptions::loadFilesAndLists(int &step, const QString &pd)
{
    const PathRules &rules = PathRules::host();
    step = 18;
    ConfigFile->setText(read(m_ctx, K::config, FileSystem::resolveCase(rules.join(pd, QStringLiteral("DUKE3D.CFG")))));
    step = 19;
    setIndex(mprs, read(m_ctx, K::spawn));
    step = 20;
    setBox(enemy, read(m_ctx, K::enemies));
    step = 21;
    setIndex(skillc, read(m_ctx, K::skillLevel));
    step = 22;
    setIndex(skillcde, read(m_ctx, K::skillLevelDE));
    step = 23;
    asww1->setText(read(m_ctx, K::addSww11));
    step = 24;
    asww2->setText(read(m_ctx, K::addSww12));
    step = 25;
    GameCon->setText(read(m_ctx, K::gameConFile, FileSystem::resolveCase(rules.join(pd, QStringLiteral("GAME.CON")))));
    step = 26;
    setBox(ssenable, read(m_ctx, K::shotDisplayEnable));
    step = 27;
    lopt = read(m_ctx, K::loadOption);
}

void FrmDukeOptions::loadAdvancedOptions(int &step)
{
    step = 28;
    setBox(chkfake, read(m_ctx, K::fakeMultiplayer));
    step = 29;
    setBox(chkai, read(m_ctx, K::intelligence));
    step = 30;
    setBox(chkskipmem, read(m_ctx, K::memorySkip));
    step = 31;
    setBox(Chknetmode, read(m_ctx, K::networkMode));
    step = 32;
    setIndex(Cmbnetmode, read(m_ctx, K::networkModeValue));
    step = 33;
    setBox(Chkpktlevel, read(m_ctx, K::packetLevel));
    step = 34;
    setIndex(Cmbpktlevel, read(m_ctx, K::packetLevelValue));
    step = 35;
    setBox(Chkslow, read(m_ctx, K::slowSerial));
    step = 36;
    setBox(Chknet, read(m_ctx, K::networkGame));
    step = 37;
    const double players = Conv::leadingNumber(read(m_ctx, K::numberPlayers));
    if (players < 2 || players > 8)
        failWith(90);
    txtfake->setText(wholeNumber(players));
}

// At start-up the game options load before the program options, so until
// those are on the options page the game folder is the one the stored
// program options name, found as the page finds it: the folder of the game
// program.
QString FrmDukeOptions::gameFolder() const
{
    const QString pd = m_ctx.options().gameFolder();
    if (!pd.isEmpty() || !m_ctx.state().Loading)
        return pd;
    const QString program = m_ctx
                                .readSetting(ProgramOptionKeys::section, ProgramOptionKeys::duke3DFull.name,
                                             ProgramOptionKeys::duke3DFull.missing)
                                .trimmed();
    return program.isEmpty() ? QString() : PathHelpers::GetFolder(program);
}

void FrmDukeOptions::corruptReset(int code)
{
    m_ctx.msgBox(QStringLiteral("Some Duke Nukem Option Settings are Corrupt and have been Reset... \r\n"
                                "  Open The Duke Options Page and Click OK to Resave Your options."),
                 Msg::OkOnly, Msg::Critical, QStringLiteral("Duke Options Error ") + Conv::numText(code));
    m_ctx.state().ClickDOptionsOk = true;
    m_ctx.buffer().tmp2 = ModeWord::ignoremakecommandline;
    defaults();
    if (m_ctx.programEnded())
        return;
    SubSaveSettings();
}

void FrmDukeOptions::SubSaveSettings()
{
    Buffer &buffer = m_ctx.buffer();
    try {
        if (buffer.tmp2 == ModeWord::ignoremakecommandline) {
            buffer.tmp2.clear();
        } else {
            MakeCommandLine();
            if (m_ctx.programEnded())
                return;
        }
        settleNumberBox(leet, lees);
        settleNumberBox(lelt, lels);
        lopt = Optdefault->isChecked() ? QStringLiteral("1") : QStringLiteral("2");

        writeSettings();

        MakeCommandLine();
        if (m_ctx.programEnded())
            return;
        m_ctx.mainWindow().MakeLaunchString();
        if (isVisible())
            hide();
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("DOSS3861"),
                                      .number = QString::number(e.number()),
                                      .description = e.description()});
    }
}

void FrmDukeOptions::writeSettings()
{
    write(m_ctx, K::soundEffects, boxValue(dse));
    write(m_ctx, K::gameMusic, boxValue(dgm));
    write(m_ctx, K::episodeChoice, QString());
    write(m_ctx, K::levelNo, lelt->text());
    write(m_ctx, K::episodeNo, leet->text());
    write(m_ctx, K::savedGame, indexValue(sgc));
    write(m_ctx, K::multiPlayOption, mpo->text());
    write(m_ctx, K::weaponOrder, wo->text());
    write(m_ctx, K::config, ConfigFile->text());
    write(m_ctx, K::spawn, indexValue(mprs));
    write(m_ctx, K::enemies, boxValue(enemy));
    write(m_ctx, K::skillLevel, indexValue(skillc));
    write(m_ctx, K::skillLevelDE, indexValue(skillcde));
    write(m_ctx, K::loadOption, lopt);
    write(m_ctx, K::addSww11, asww1->text());
    write(m_ctx, K::addSww12, asww2->text());
    write(m_ctx, K::description, QString());
    write(m_ctx, K::gameConFile, GameCon->text());
    write(m_ctx, K::shotDisplayEnable, boxValue(ssenable));
    write(m_ctx, K::fakeMultiplayer, boxValue(chkfake));
    write(m_ctx, K::intelligence, boxValue(chkai));
    write(m_ctx, K::memorySkip, boxValue(chkskipmem));
    write(m_ctx, K::networkMode, boxValue(Chknetmode));
    write(m_ctx, K::networkModeValue, indexValue(Cmbnetmode));
    write(m_ctx, K::packetLevel, boxValue(Chkpktlevel));
    write(m_ctx, K::packetLevelValue, indexValue(Cmbpktlevel));
    write(m_ctx, K::slowSerial, boxValue(Chkslow));
    write(m_ctx, K::networkGame, boxValue(Chknet));
    write(m_ctx, K::numberPlayers, txtfake->text());
}

void FrmDukeOptions::defaults()
{
    int step = 1;
    try {
        const PathRules &rules = PathRules::host();
        const QString pd = gameFolder();
        if (List1->count() > 5)
            List1->setCurrentRow(3);
        step = 2;
        ConfigFile->setText(FileSystem::resolveCase(rules.join(pd, QStringLiteral("Duke3D.cfg"))));
        step = 3;
        dse->setCheckState(Qt::Unchecked);
        dgm->setCheckState(Qt::Unchecked);
        enemy->setCheckState(Qt::Unchecked);
        step = 4;
        GameCon->setText(FileSystem::resolveCase(rules.join(pd, QStringLiteral("Game.con"))));
        step = 5;
        lelt->setText(QStringLiteral("1"));
        leet->setText(QStringLiteral("1"));
        step = 6;
        sgc->setCurrentIndex(0);
        mpo->setText(QStringLiteral("1"));
        mprs->setCurrentIndex(0);
        skillc->setCurrentIndex(0);
        skillcde->setCurrentIndex(1);
        step = 7;
        asww1->setText(QString());
        asww2->setText(QString());
        step = 8;
        wo->setText(QLatin1String(SwitchBuilder::defaultWeaponOrder));
        step = 9;
        m_ctx.buffer().sww1.clear();
        m_ctx.buffer().sww2.clear();
        step = 10;
        mpo->setText(QStringLiteral("1"));
        mpsp->setChecked(true);
        // Option buttons of one frame exclude each other: choosing
        // "De&fault Episodes" is what turns "Episode" off.
        Optdefault->setChecked(true);
        step = 11;
        wol->clear();
        step = 12;
        for (QCheckBox *box : {chkfake, chkai, chkskipmem, Chknetmode})
            box->setCheckState(Qt::Unchecked);
        Cmbnetmode->setCurrentIndex(0);
        Chkpktlevel->setCheckState(Qt::Unchecked);
        Cmbpktlevel->setCurrentIndex(0);
        Chkslow->setCheckState(Qt::Unchecked);
        Chknet->setCheckState(Qt::Unchecked);
        step = 13;
        txtfake->setText(QStringLiteral("2"));
        step = 14;
        displaywo();
        doorder();
        step = 15;
        if (m_ctx.state().ClickDOptionsOk) {
            m_ctx.state().ClickDOptionsOk = false;
            okAction();
        }
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{.location = QStringLiteral("DODE9831"),
                                      .step = QString::number(step),
                                      .number = QString::number(e.number()),
                                      .mayContinue = QStringLiteral("1")});
    }
}
