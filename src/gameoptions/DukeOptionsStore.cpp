// The game options between runs: the settings section "Duke Options".

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/OptionControls.h"
#include "frame/PathHelpers.h"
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

const QString section = QStringLiteral("Duke Options");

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

} // namespace

void FrmDukeOptions::LoadDOFromReg()
{
    int step = 10;
    int code = 0;
    auto read = [this](const char *key, const QString &missing) {
        return m_ctx.readSetting(section, QLatin1String(key), missing);
    };
    auto failWith = [&code](int value) {
        code = value;
        throw CorruptValue{value};
    };
    try {
        taboptions->setCurrentIndex(0);
        step = 11;
        const QString pd = gameFolder();
        const PathRules &rules = PathRules::host();

        step = 12;
        setBox(dse, read("Sound Effects", QStringLiteral("0")));
        step = 13;
        setBox(dgm, read("Game Music", QStringLiteral("0")));
        step = 14;
        {
            const QString level = read("Level No.", QStringLiteral("1"));
            const double n = Conv::toNumber(level);
            if (n < 1 || n > 99)
                failWith(55);
            lelt->setText(wholeNumber(n));
        }
        step = 15;
        {
            const QString episode = read("Episode No.", QStringLiteral("1"));
            const double n = Conv::toNumber(episode);
            if (n < 1 || n > 99)
                failWith(50);
            leet->setText(wholeNumber(n));
        }
        step = 16;
        mpo->setText(read("MultiPlayOption", QStringLiteral("1")));
        step = 17;
        {
            const QString order = read("Weapon Order", QLatin1String(SwitchBuilder::defaultWeaponOrder));
            if (order.size() != 10)
                failWith(99);
            wo->setText(order);
        }
        step = 18;
        ConfigFile->setText(read("Config", FileSystem::resolveCase(rules.join(pd, QStringLiteral("DUKE3D.CFG")))));
        step = 19;
        setIndex(mprs, read("Spawn", QStringLiteral("0")));
        step = 20;
        setBox(enemy, read("Enemies", QStringLiteral("0")));
        step = 21;
        setIndex(skillc, read("Skill Level", QStringLiteral("0")));
        step = 22;
        setIndex(skillcde, read("Skill LevelDE", QStringLiteral("0")));
        step = 23;
        asww1->setText(read("Add sww11", QString()));
        step = 24;
        asww2->setText(read("Add sww12", QString()));
        step = 25;
        GameCon->setText(read("GameCon File", FileSystem::resolveCase(rules.join(pd, QStringLiteral("GAME.CON")))));
        step = 26;
        setBox(ssenable, read("Shot Display Enable", QStringLiteral("0")));
        step = 27;
        lopt = read("Load Option", QStringLiteral("1"));
        step = 28;
        setBox(chkfake, read("Fake Multiplayer", QStringLiteral("0")));
        step = 29;
        setBox(chkai, read("Intelligence", QStringLiteral("1")));
        step = 30;
        setBox(chkskipmem, read("Memory Skip", QStringLiteral("0")));
        step = 31;
        setBox(Chknetmode, read("Network Mode", QStringLiteral("0")));
        step = 32;
        setIndex(Cmbnetmode, read("Network Mode Value", QStringLiteral("0")));
        step = 33;
        setBox(Chkpktlevel, read("Packet Level", QStringLiteral("0")));
        step = 34;
        setIndex(Cmbpktlevel, read("Packet Level Value", QStringLiteral("0")));
        step = 35;
        setBox(Chkslow, read("Slow Serial", QStringLiteral("0")));
        step = 36;
        setBox(Chknet, read("Network Game", QStringLiteral("0")));
        step = 37;
        {
            const QString players = read("Number Players", QStringLiteral("2"));
            const double n = Conv::leadingNumber(players);
            if (n < 2 || n > 8)
                failWith(90);
            txtfake->setText(wholeNumber(n));
        }
        step = 38;
        filecoms::CheckConfigFiles(m_ctx);
        step = 39;
        checkboxes();
        step = 40;
        displaywo();
    } catch (const CorruptValue &) {
        corruptReset(code);
    } catch (const KivError &) {
        corruptReset(code != 0 ? code : step);
    }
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
    const QString program =
        m_ctx.readSetting(QStringLiteral("Program Options"), QStringLiteral("Duke3D Full"), QString()).trimmed();
    return program.isEmpty() ? QString() : PathHelpers::GetFolder(program);
}

void FrmDukeOptions::corruptReset(int code)
{
    m_ctx.msgBox(QStringLiteral("Some Duke Nukem Option Settings are Corrupt and have been Reset... \r\n"
                                "  Open The Duke Options Page and Click OK to Resave Your options."),
                 Msg::OkOnly, Msg::Critical, QStringLiteral("Duke Options Error ") + Conv::numText(code));
    m_ctx.state().ClickDOptionsOk = true;
    m_ctx.buffer().tmp2 = QStringLiteral("ignoremakecommandline");
    defaults();
    if (m_ctx.programEnded())
        return;
    SubSaveSettings();
}

void FrmDukeOptions::SubSaveSettings()
{
    Buffer &buffer = m_ctx.buffer();
    try {
        if (buffer.tmp2 == QLatin1String("ignoremakecommandline")) {
            buffer.tmp2.clear();
        } else {
            MakeCommandLine();
            if (m_ctx.programEnded())
                return;
        }
        settleNumberBox(leet, lees);
        settleNumberBox(lelt, lels);
        lopt = Optdefault->isChecked() ? QStringLiteral("1") : QStringLiteral("2");

        auto write = [this](const char *key, const QString &value) {
            m_ctx.writeSetting(section, QLatin1String(key), value);
        };
        write("Sound Effects", boxValue(dse));
        write("Game Music", boxValue(dgm));
        write("Episode Choice", QString());
        write("Level No.", lelt->text());
        write("Episode No.", leet->text());
        write("Saved Game", indexValue(sgc));
        write("MultiPlayOption", mpo->text());
        write("Weapon Order", wo->text());
        write("Config", ConfigFile->text());
        write("Spawn", indexValue(mprs));
        write("Enemies", boxValue(enemy));
        write("Skill Level", indexValue(skillc));
        write("Skill LevelDE", indexValue(skillcde));
        write("Load Option", lopt);
        write("Add sww11", asww1->text());
        write("Add sww12", asww2->text());
        write("Description", QString());
        write("GameCon File", GameCon->text());
        write("Shot Display Enable", boxValue(ssenable));
        write("Fake Multiplayer", boxValue(chkfake));
        write("Intelligence", boxValue(chkai));
        write("Memory Skip", boxValue(chkskipmem));
        write("Network Mode", boxValue(Chknetmode));
        write("Network Mode Value", indexValue(Cmbnetmode));
        write("Packet Level", boxValue(Chkpktlevel));
        write("Packet Level Value", indexValue(Cmbpktlevel));
        write("Slow Serial", boxValue(Chkslow));
        write("Network Game", boxValue(Chknet));
        write("Number Players", txtfake->text());

        MakeCommandLine();
        if (m_ctx.programEnded())
            return;
        m_ctx.mainWindow().MakeLaunchString();
        if (isVisible())
            hide();
    } catch (const KivError &e) {
        m_ctx.reportFault(FaultReport{
            QStringLiteral("DOSS3861"), QString(), QString::number(e.number()), QString(), e.description(), {}});
    }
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
        m_ctx.reportFault(FaultReport{QStringLiteral("DODE9831"),
                                      QString::number(step),
                                      QString::number(e.number()),
                                      QStringLiteral("1"),
                                      QString(),
                                      {}});
    }
}
