// The launch string: built from the selection, kept in the hidden field ls
// and shown in the status bar, with the commands that copy, edit and capture
// it. The short forms of the selection that it is made of follow umdi and umfi.
#include "mainwindow/FrmMain.h"

#include "frame/PathHelpers.h"
#include "gameoptions/FrmDukeOptions.h"
#include "launcher/CompanionStart.h"
#include "launcher/LaunchString.h"
#include "mainwindow/LaunchLine.h"
#include "options/FrmOptions.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"
#include "platform/PathRules.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// A short form is a host path, or a DOS path when the game runs under DOS:
// it is split and joined by the rules of its own kind.
const PathRules &rulesOf(const QString &shortPath)
{
    return shortPath.contains(QLatin1Char('\\')) || shortPath.mid(1, 1) == QLatin1String(":") ? PathRules::windows()
                                                                                              : PathRules::host();
}

} // namespace

void FrmMain::wireLaunchLine()
{
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(ls, &QLineEdit::textChanged, this, &FrmMain::lsChanged);
    connect(Timer1, &QTimer::timeout, this, &FrmMain::timer1Tick);
    connect(umdi, &QLineEdit::textChanged, this, &FrmMain::umdiChanged);
    connect(umfi, &QLineEdit::textChanged, this, &FrmMain::umfiChanged);
}

void FrmMain::umdiChanged()
{
    const PathRules &rules = PathRules::host();
    const QString folder = umdi->text();
    if (rules.endsWithSeparator(folder)) {
        // Writing the field again runs this reaction again, so every
        // trailing separator goes ("/" becomes the empty text of the root).
        umdi->setText(folder.chopped(1));
        return;
    }
    shortumdi->setText(PathHelpers::GetShortPath(m_ctx.dosView(), folder.isEmpty() ? QStringLiteral("/") : folder));
}

void FrmMain::umfiChanged()
{
    if (m_ctx.state().Loading)
        return;
    const QString shortFile =
        PathHelpers::GetShortPath(m_ctx.dosView(), PathRules::host().join(umdi->text(), umfi->text()));
    shortumfi->setText(rulesOf(shortFile).fileName(shortFile));
    // A file without a short form has no short path either: joined to an
    // empty folder its empty name would read as the root.
    const QString folder = shortumdi->text();
    shortumdf->setText(shortFile.isEmpty() ? QString() : rulesOf(folder).join(folder, shortumfi->text()));
}

void FrmMain::MakeLaunchString()
{
    if (umfi->text().isEmpty()) {
        ls->setText(QString());
        umdf.clear();
        return;
    }
    const FrmOptions &options = m_ctx.frmOptions();
    const Buffer &buffer = m_ctx.buffer();
    LaunchInputs in;
    in.umfi = umfi->text();
    in.umdf = umdf;
    in.umdi = umdi->text();
    in.shortumfi = shortumfi->text();
    in.shortumdf = shortumdf->text();
    in.PF = options.PF->text();
    in.cmd = options.cmd->text();
    in.npdf = options.npdf->text();
    in.pvdf = options.pvdf->text();
    in.pd = options.gameFolder();
    in.sww1 = buffer.sww1;
    in.rec = buffer.rec;
    in.CaptureFilename = m_ctx.state().CaptureFilename;
    const LaunchString built = LaunchString::build(in);
    ls->setText(built.ls);
    const QIcon pictures[] = {d1, dm, dukesa, dukegr};
    Image4->setIcon(pictures[built.picture]);
}

// An emptied or cancelled box makes the game's preparation fail.
void FrmMain::EditLaunchString()
{
    if (CompanionStart::EditLaunchString(m_ctx) != CompanionStart::Edit::Edited)
        m_ctx.launchCycle().DukeFail = true;
}

void FrmMain::lsChanged()
{
    m_statusLabel->setText(ls->text());
    const QString warning = LaunchLine::longStringWarning(ls->text(), IgnoreLongLS);
    if (warning.isNull())
        return;
    // Marked before the box shows, so a change while it is open cannot warn twice.
    IgnoreLongLS = true;
    m_ctx.msgBox(warning, Msg::OkOnly, Msg::Exclamation, QStringLiteral("Launch String to Long"));
}

void FrmMain::timer1Tick()
{
    if (LaunchLine::clearedByTimer(ls->text()))
        ls->setText(QString());
}

void FrmMain::copyLaunchStringNow()
{
    if (ls->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("The Launch String is Blank..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Nothing to Copy"));
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ls->text());
}

void FrmMain::setCopyMode(bool whenLoading)
{
    MnuCopyOff->setChecked(!whenLoading);
    MnuCopyLoading->setChecked(whenLoading);
}

void FrmMain::captureToggle()
{
    // The item has flipped its own mark already; the question decides whether
    // it may be set.
    const bool wasOn = !mnucaptureload->isChecked();
    if (!wasOn) {
        const QString config = m_ctx.frmDukeOptions().ConfigFile->text();
        if (config.compare(QLatin1String("Choose During Game Start"), Qt::CaseInsensitive) == 0) {
            const QString nl = QStringLiteral("\r\n");
            const Msg::Answer answer =
                m_ctx.msgBox(QStringLiteral("You will not be able to choose which Config File") + nl +
                                 QStringLiteral("to use If KIV is Capturing the Duke Load Screen...") + nl + nl + nl +
                                 nl + QStringLiteral("There will be a 10 Pause during Loading before Duke") + nl + nl +
                                 QStringLiteral("Nukem Chooses the Default Config File.") + nl + nl +
                                 QStringLiteral("    Do you want to Capture Anyway?"),
                             Msg::YesNo, Msg::Information, QStringLiteral("Capture Load Screen"));
            if (answer != Msg::Yes) {
                mnucaptureload->setChecked(false);
                return;
            }
        }
        mnucaptureload->setChecked(true);
    } else {
        mnucaptureload->setChecked(false);
    }
    m_ctx.frmDukeOptions().MakeCommandLine();
    MakeLaunchString();
}

void FrmMain::viewCaptureCommand()
{
    const QString capture = PathRules::host().join(m_ctx.options().gameFolder(), QStringLiteral("capture.txt"));
    if (PathHelpers::FileExists(FileSystem::resolveCase(capture))) {
        ViewCapture();
        return;
    }
    m_ctx.msgBox(QStringLiteral("There is no Duke Load Screen capture to display..."), Msg::OkOnly, Msg::Information,
                 capture + QStringLiteral(" not Present"));
}
