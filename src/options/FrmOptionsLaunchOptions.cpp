// The launch behaviour options of the options page.
#include "frame/MainWindow.h"
#include "options/FrmOptions.h"

#include "frame/OptionControls.h"
#include "frame/ProgramOptionKeys.h"
#include "platform/SystemInfo.h"

#include <QCheckBox>

using OptionControls::boxValue;
using OptionControls::setBoxValue;

void FrmOptions::wireLaunchOptions()
{
    connect(cpdl, &QCheckBox::stateChanged, this, guarded(&FrmOptions::enablechecks));
    connect(ChKCheckUpdate, &QCheckBox::stateChanged, this, guarded(&FrmOptions::ChKCheckUpdate_Click));
    connect(exital, &QCheckBox::stateChanged, this, guarded(&FrmOptions::exital_Click));
    connect(reopenkiv, &QCheckBox::clicked, this, guarded(&FrmOptions::reopenkiv_MouseUp));
    connect(usp, &QCheckBox::stateChanged, this, guarded(&FrmOptions::usp_Click));
    connect(uspflme, &QCheckBox::stateChanged, this, guarded(&FrmOptions::uspflme_Click));
    connect(sbos, &QCheckBox::clicked, this, guarded(&FrmOptions::sbos_MouseUp));
    connect(dskeys1, &QCheckBox::stateChanged, this, guarded(&FrmOptions::dskeys1_Click));
    connect(dskeys2, &QCheckBox::stateChanged, this, guarded(&FrmOptions::dskeys2_Click));
    // Only a mouse release over these boxes asks; the keyboard and code do not.
    for (QCheckBox *box : {reopenkiv, sbos})
        box->installEventFilter(this);
}

// The box's clicked signal also comes from the space bar and from click() in
// code, neither of which may ask the player anything: the box handles a
// mouse release itself here, so a click it makes is known to come from the
// mouse.
bool FrmOptions::clickedByMouse(QObject *box, QEvent *release)
{
    if (m_releasedBox == box)
        return false;
    m_releasedBox = box;
    box->event(release);
    m_releasedBox = nullptr;
    return true;
}

void FrmOptions::ChKCheckUpdate_Click()
{
    m_ctx.state().UpdateCheck = static_cast<qint16>(boxValue(ChKCheckUpdate));
}

void FrmOptions::exital_Click()
{
    if (boxValue(exital) == 1) {
        reopenkiv->setEnabled(true);
        if (!m_ctx.state().Loading)
            m_ctx.msgBox(QStringLiteral("Certain Features such as Screen Shot Detection will not be availiable when "
                                        "closing KIV During a game..."),
                         Msg::OkOnly, Msg::Information, QStringLiteral("Important"));
    }
    if (boxValue(exital) == 0)
        reopenkiv->setEnabled(false);
    // Re-opening needs the batch file; this holds during start-up too.
    if (boxValue(usp) == 0 && boxValue(reopenkiv) == 1 && boxValue(exital) == 1) {
        m_ctx.msgBox(QStringLiteral("The Re-Open Option below is only Availiable if using the \r\n`Use Batch File` "
                                    "Option in the Advanced Section..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Deactivating Re-Open Feature\""));
        setBoxValue(reopenkiv, 0);
        m_ctx.writeSetting(ProgramOptionKeys::section, ProgramOptionKeys::reopenKiv.name, QStringLiteral("0"));
    }
}

void FrmOptions::reopenkiv_MouseUp()
{
    if (m_releasedBox != reopenkiv || boxValue(usp) == 1)
        return;
    const Msg::Answer answer = m_ctx.msgBox(
        QStringLiteral("The Re-Open Options is only Availiable if using the\r\n`Use Batch File` Option in the "
                       "Advanced Section...\r\n\r\n        Do you want KIV to Activate it Now?"),
        Msg::YesNo, Msg::Exclamation, QStringLiteral("Re-Open Feature"));
    if (answer == Msg::No)
        setBoxValue(reopenkiv, 0);
    else
        setBoxValue(usp, 1);
}

void FrmOptions::usp_Click()
{
    enablechecks();
    if (m_ctx.state().Loading || m_ctx.buffer().tmp5 == ModeWord::DEF)
        return;
    if (boxValue(usp) == 0 && boxValue(ChkSVGA) == 1) {
        const Msg::Answer answer = m_ctx.msgBox(
            QStringLiteral("The `Enable SVGA Modes in Windows 2000/XP` Option is set... \r\n\r\nThis Function "
                           "Requires The `Use Shell Program` Option to remain on.\r\n Disabling this Option Will "
                           "also disable the SVGA Screen Feature...\r\n\r\n                Do You still want to "
                           "Continue?"),
            Msg::YesNo, Msg::Question, QStringLiteral("Confirmation"));
        if (answer == Msg::No) {
            setBoxValue(usp, 1);
            return;
        }
        setBoxValue(ChkSVGA, 0);
        setBoxValue(usp, 0);
    }
    if (boxValue(reopenkiv) == 1 && boxValue(usp) == 0) {
        m_ctx.msgBox(QStringLiteral("KIV is Unable to automatically Reload after each game\r\nIf the `Use Batch File "
                                    "for Loading` Option is Not Activated\r\nSo The `ReOpen KIV after game` Option "
                                    "will also be Disabled..."),
                     Msg::OkOnly, Msg::Information, QStringLiteral("Function No Longer Avaliable"));
        setBoxValue(reopenkiv, 0);
    }
}

void FrmOptions::uspflme_Click()
{
    if (m_ctx.state().Loading)
        return;
    if (boxValue(uspflme) == 1 && boxValue(sbos) == 1)
        m_ctx.msgBox(QStringLiteral("The `Supress Build Opening Screen` Option may not work if this setting is "
                                    "Enabled..."),
                     Msg::OkOnly, Msg::Information, QStringLiteral("Settings Warning"));
}

void FrmOptions::sbos_MouseUp()
{
    if (m_releasedBox != sbos || m_ctx.state().Loading || boxValue(sbos) != 1)
        return;
    if (boxValue(uspflme) == 1)
        m_ctx.msgBox(QStringLiteral("Suppresion may not work while the `Use Batch File for loading \r\nMap Editor` "
                                    "Setting in the shell Program Section is Selected."),
                     Msg::OkOnly, Msg::Information, QStringLiteral("Settings Warning"));
    m_ctx.msgBox(QStringLiteral("NOTE: This Function only works when Using KIV to Load the Editor\r\nEither through "
                                "the `Edit map` or `Load Map Editor` Features..."),
                 Msg::OkOnly, Msg::Information, QStringLiteral("Nag Screen Suppression"));
}

void FrmOptions::dskeys1_Click()
{
    systemKeysBox_Click(dskeys1, ProgramOptionKeys::keykillOptionByBox);
}

void FrmOptions::dskeys2_Click()
{
    systemKeysBox_Click(dskeys2, ProgramOptionKeys::keykillOptionBuildByBox);
}

// Where the system keys cannot be switched the options are refused as on the
// Windows versions that do not support them.
void FrmOptions::systemKeysBox_Click(QCheckBox *box, const QString &key)
{
    if (boxValue(box) == 1 &&
        (m_ctx.mainWindow().OSVersion() == QLatin1String("Windows 2000") || !m_ctx.system().canSwitchSystemKeys())) {
        m_ctx.msgBox(QStringLiteral("Disabling Does not work with Windows 2000/XP..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Not Available."));
        setBoxValue(box, 0);
    }
    m_ctx.writeSetting(ProgramOptionKeys::section, key, QString::number(boxValue(box)));
}

void FrmOptions::enablechecks()
{
    if (boxValue(usp) == 0) {
        cpdl->setEnabled(false);
        batchpause->setEnabled(false);
    }
    if (boxValue(usp) == 1) {
        cpdl->setEnabled(true);
        batchpause->setEnabled(true);
    }
}

void FrmOptions::DisableCtrlAltDelete(bool bDisabled)
{
    m_ctx.system().setSystemKeysDisabled(bDisabled);
}
