// The game program, folder, version and edition.
#include "filedata/FrmBackup.h"
#include "frame/BatchFiles.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "gameoptions/FrmDukeOptions.h"
#include "options/FrmOptions.h"
#include "options/GameVersion.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A file the program names itself, in a game folder, found without regard to
// letter case.
QString gameFile(const QString &folder, const QString &name)
{
    return FileSystem::resolveCase(PathRules::host().join(folder, name));
}

// A folder box holds a root without its separator.
QString folderBoxText(const QString &text)
{
    return PathRules::host().stripRoot(text.trimmed());
}

// The lines of showver.bat with the game folder and program as the game sees
// them: their DOS forms for a DOS game, as the page holds them for a host
// game. A name without a DOS form, or one that a batch file cannot hold as it
// is, is refused with StartRefused.
QStringList versionBatchLines(const DosView &view, const QString &pd, const QString &pdf, const QString &shortpdf)
{
    QString folder = pd;
    QString program = shortpdf;
    if (!view.hostGame) {
        folder = PathHelpers::GetShortPath(view, pd);
        if (folder.isEmpty())
            throw StartRefused(ErrNo::PathFileAccess, DosView::noDosFormMessage(pd));
        const QString shortProgram = PathHelpers::GetShortPath(view, pdf);
        if (shortProgram.isEmpty())
            throw StartRefused(ErrNo::PathFileAccess, DosView::noDosFormMessage(pdf));
        program = PathRules::windows().fileName(shortProgram);
    }
    BatchFiles::require(folder);
    BatchFiles::require(program);
    return GameVersion::showVersionBatch(folder, program, !view.hostGame);
}

} // namespace

void FrmOptions::wireGameDetection()
{
    connect(pd, &QLineEdit::textChanged, this, &FrmOptions::pd_Change);
    connect(PF, &QLineEdit::textChanged, this, &FrmOptions::PF_Change);
    connect(pdf, &QLineEdit::textChanged, this, &FrmOptions::programBox_Change);
    connect(Command1, &QPushButton::clicked, this, &FrmOptions::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &FrmOptions::Command5_Click);
    connect(cvno, &QComboBox::currentIndexChanged, this, &FrmOptions::cvno_Click);
    // Enter in the game program box detects the game (the page's default
    // button does not see that key); a long path shows whole in the tooltip.
    pdf->setMouseTracking(true);
    pdf->installEventFilter(this);
}

void FrmOptions::pd_Change(const QString &text)
{
    const QString fixed = folderBoxText(text);
    if (fixed != text)
        pd->setText(fixed);
}

void FrmOptions::PF_Change(const QString &text)
{
    if (text.trimmed() != text)
        PF->setText(text.trimmed());
}

void FrmOptions::programBox_Change()
{
    if (m_ctx.state().Loading)
        SubUpdatePaths();
}

bool FrmOptions::pdf_KeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!pdf->text().isEmpty() && PathHelpers::FileExists(pdf->text())) {
        enteredduke();
    } else {
        m_ctx.msgBox(QStringLiteral("The Duke Nukem Program Location does not Exist... ") + CrLf +
                         QStringLiteral("Please Check the Path in the Options Page."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("File Error"));
        pd->clear();
    }
    return true;
}

void FrmOptions::Command1_Click()
{
    const QString folder = pd->text();
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
        m_ctx.msgBox(QStringLiteral("You Must Enter The Duke3D.exe Location in the File Locations Section first..."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Version Error"));
        return;
    }
    version();
}

void FrmOptions::Command5_Click()
{
    int step = 1;
    const auto refuse = [this] {
        m_ctx.msgBox(QStringLiteral("You must Select a valid Duke Nukem Program Location First..."), Msg::OkOnly,
                     Msg::Information, QStringLiteral("Not Specified"));
    };
    try {
        if (pdf->text().isEmpty()) {
            refuse();
            return;
        }
        step = 2;
        if (!PathHelpers::FileExists(pdf->text())) {
            refuse();
            return;
        }
        step = 3;
        // The folder and program name go into a batch file: a name that the
        // game cannot reach, or that the command interpreter would read as
        // more than a name, is refused with what is wrong.
        versionBatchLines(m_ctx.dosView(), pd->text(), pdf->text(), shortpdf->text());
        dvnumber();
        step = 5;
        m_ctx.processes().startProgram(gameFile(pd->text(), QStringLiteral("showver.bat")), {}, pd->text(),
                                       WindowStyle::NormalFocus);
    } catch (const StartRefused &refused) {
        m_ctx.msgBox(refused.description(), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Load Error ") + Conv::numText(step));
    } catch (const KivError &) {
        m_ctx.msgBox(QStringLiteral("Unable to Display version screen..."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Load Error ") + Conv::numText(step));
    }
}

void FrmOptions::cvno_Click(int index)
{
    if (m_ctx.state().Loading)
        return;
    if (pdf->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You must enter the Duke3D.exe location first"), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Cannot find Duke3d.exe"));
        return;
    }
    if (index >= 3)
        return;
    m_ctx.msgBox(QStringLiteral("If your Duke Nukem Version is less than 1.3d, it is") + CrLf +
                     QStringLiteral("Recommended that you upgrade it with the patches") + CrLf +
                     QStringLiteral("Available from 3DRealms Website in the Help Menu...") + CrLf,
                 Msg::OkOnly, Msg::Information, QStringLiteral("KIV Tip"));
}

void FrmOptions::SubUpdatePaths()
{
    int step = 1;
    try {
        PF->setText(PathHelpers::GetFileName(pdf->text()));
        step = 2;
        if (!pdf->text().trimmed().isEmpty()) {
            pd->setText(PathHelpers::GetFolder(pdf->text()));
            shortpdf->setText(PathHelpers::GetFileName(pdf->text()));
        }
        step = 3;
        const std::pair<QLineEdit *, QLineEdit *> pairs[] = {{medf, med}, {npdf, npd}, {pvdf, pvd}};
        for (const auto &[full, folder] : pairs) {
            const QString path = full->text().trimmed();
            if (!path.isEmpty() && path.toUpper() != QLatin1String("NONE FOUND"))
                folder->setText(PathHelpers::GetFolder(full->text()));
        }
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("UPPA3421"),
                           .step = QString::number(step),
                           .number = QString::number(error.number())});
    }
}

void FrmOptions::enteredduke()
{
    int step = 1;
    try {
        pd->setText(PathHelpers::GetFolder(pdf->text()));
        step = 2;
        version();

        step = 3;
        FrmDukeOptions &duke = m_ctx.frmDukeOptions();
        // Upper-casing the folder is left out: this file system tells case
        // apart, and the files are found as they are named on disk.
        auto pointGameOptions = [&] {
            duke.ConfigFile->setText(gameFile(pd->text(), QStringLiteral("DUKE3D.CFG")));
            duke.GameCon->setText(gameFile(pd->text(), QStringLiteral("GAME.CON")));
        };
        if (m_ctx.state().firsttimeload) {
            pointGameOptions();
        } else if (m_ctx.msgBox(QStringLiteral("Do you wish to Change the Config File and Game.con file locations") +
                                    CrLf +
                                    QStringLiteral("in The Duke Nukem Options Page to point to this New Duke3D Folder"),
                                Msg::YesNo, Msg::Question, QStringLiteral("New Duke Nukem Location")) == Msg::Yes) {
            pointGameOptions();
            duke.SubSaveSettings();
        }

        step = 4;
        GameVersion::Edition edition = GameVersion::Edition::Unknown;
        try {
            const QString group = gameFile(pd->text(), QStringLiteral("DUKE3D.GRP"));
            if (PathHelpers::FileExists(group))
                edition = GameVersion::editionFromSize(FileSystem::fileSize(group));
        } catch (const KivError &) {
            // The edition is asked instead.
        }
        if (edition == GameVersion::Edition::Shareware) {
            regsw->setChecked(true);
        } else if (edition == GameVersion::Edition::Full) {
            regfull->setChecked(true);
        } else {
            step = 5;
            const Msg::Answer full =
                m_ctx.msgBox(QStringLiteral("Is This Copy of Duke Nukem 3D The Full Version?") + CrLf + CrLf +
                                 QStringLiteral("           Click `No` for the Shareware Version."),
                             Msg::YesNo, Msg::Question, QStringLiteral("Determine Duke Version"));
            (full == Msg::Yes ? regfull : regsw)->setChecked(true);
        }

        step = 6;
        if (m_ctx.state().firsttimeload)
            return;
        step = 7;
        if (m_ctx.msgBox(QStringLiteral("Do You Want to Backup The Data Files of This Duke Nukem Version"), Msg::YesNo,
                         Msg::Information, QStringLiteral("Backup Data")) == Msg::Yes)
            m_ctx.frmBackup().ok();
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("OPED5431"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .context = {pdf->text(), gameFile(pd->text(), QStringLiteral("DUKE3D.CFG")),
                                       gameFile(pd->text(), QStringLiteral("GAME.CON"))}});
    }
}

void FrmOptions::version()
{
    const QString folder = pd->text();
    if (folder.isEmpty())
        return;
    const QString config = gameFile(folder, QStringLiteral("DUKE3D.CFG"));
    int index = -1;
    // A folder, a named pipe or a device of that name counts as no file.
    if (FileSystem::isRegularFile(config)) {
        try {
            if (const auto text =
                    GameVersion::versionTextFromConfig(Conv::readHead8(config, GameVersion::configReadLimit)))
                index = GameVersion::versionIndex(*text);
        } catch (const KivError &) {
            m_ctx.msgBox(QStringLiteral("    An Error occured determining the Duke3D.exe Version...") + CrLf +
                             QStringLiteral("You must manually select the version from the `general Settings` "
                                            "section."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Version Error"));
            return;
        }
    }
    if (index >= 0) {
        cvno->setCurrentIndex(index);
        return;
    }
    const QStringList lines{QStringLiteral("  Make Sure The Correct Duke3D.exe File is Entered and you  "),
                            QStringLiteral("  Have Run the Setup Program in the Duke Nukem Folder.  "),
                            QStringLiteral("  You can Select the Version from The `General Settings` Tab,  "),
                            QStringLiteral("  But if it is Incorrect, The Game may Crash While loading.  "),
                            QString(),
                            QStringLiteral("  You Should be able to Ignore this message if you have a "),
                            QStringLiteral("  Installed a custom Version of Duke Nukem such as a Port.")};
    m_ctx.msgBox(lines.join(CrLf), Msg::OkOnly, Msg::Exclamation,
                 QStringLiteral("Cannot Find The Duke Nukem Version Number."));
    cvno->setCurrentIndex(4);
}

void FrmOptions::dvnumber()
{
    if (pdf->text().trimmed().isEmpty() || !PathHelpers::FileExists(pdf->text())) {
        m_ctx.msgBox(QStringLiteral("You must select a valid Duke3D.exe Location from the `File Locations' Tab First."),
                     Msg::OkOnly, Msg::Exclamation, QStringLiteral("Duke3D.exe File not found"));
        return;
    }
    const QString batch = gameFile(pd->text(), QStringLiteral("showver.bat"));
    if (PathHelpers::FileExists(batch)) {
        QFile::setPermissions(batch, QFile::permissions(batch) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QFile::remove(batch);
    }
    try {
        Conv::writeLines8(batch, versionBatchLines(m_ctx.dosView(), pd->text(), pdf->text(), shortpdf->text()));
    } catch (const KivError &) {
        // A refused name or a folder that cannot be written leaves no batch
        // file; the version screen's start reports it.
    }
}

QString FrmOptions::sLongName(const QString &sShortName)
{
    if (sShortName.isEmpty())
        return QString();
    const QChar sep = PathRules::host().separator();
    // The true name of the last component of a path, or empty text.
    auto lookUp = [](const QString &path) -> QString {
        if (path.isEmpty())
            return QString();
        const QString found = FileSystem::resolveCase(path);
        return QFileInfo::exists(found) ? PathHelpers::GetFileName(found) : QString();
    };

    QString copy = sShortName;
    const bool trailing = copy.endsWith(sep);
    if (trailing)
        copy.chop(1);

    QString result;
    if (!copy.contains(sep)) {
        result = lookUp(copy);
    } else {
        bool first = true;
        while (copy.contains(sep)) {
            const QString name = lookUp(copy);
            if (first) {
                if (name.isEmpty())
                    return sShortName;
                result = name;
                first = false;
            } else {
                result = name + sep + result;
            }
            copy = PathHelpers::GetFolder(copy);
        }
        result = copy + sep + result;
    }
    if (trailing)
        result += sep;
    LongName = result;
    return result;
}
