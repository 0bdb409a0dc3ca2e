// The file locations tab: browsing and default lookups.
#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/PathHelpers.h"
#include "mainwindow/MainSelection.h"
#include "options/FrmOptions.h"
#include "options/GameVersion.h"
#include "platform/DefaultPrograms.h"
#include "platform/Desktop.h"
#include "platform/FileAssociations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString FilterA = QStringLiteral("Programs (*.exe)|*.exe|All Files (*.*)|*.*");
const QString FilterB = QStringLiteral("Programs (*.Exe)|*.exe|All Files (*.*)|*.*");
const QString OpenCommandKey = QStringLiteral("\\shell\\open\\command");

// Where the game is looked for by default: the host's counterpart of the
// game's own install folder, in the player's home folder.
QString defaultGameProgram()
{
    return PathRules::host().join(QDir::homePath(), QStringLiteral("Duke3D/Duke3D.exe"));
}

// A Windows program the program names as a default, or the desktop's own
// opener that stands in for it where one is installed.
QString standIn(const Desktop &desktop, const QString &windowsProgram)
{
    const QString opener = desktop.systemOpener();
    return opener.isEmpty() ? FileSystem::resolveCase(windowsProgram) : opener;
}

} // namespace

void FrmOptions::wireFileLocations()
{
    connect(md, &QLineEdit::textChanged, this, &FrmOptions::md_Change);
    connect(md, &QLineEdit::editingFinished, this, &FrmOptions::md_LostFocus);
    connect(med, &QLineEdit::textChanged, this, [this](const QString &text) { folderBox_Change(med, text); });
    connect(pvd, &QLineEdit::textChanged, this, [this](const QString &text) { folderBox_Change(pvd, text); });
    connect(pvdf, &QLineEdit::textChanged, this, &FrmOptions::pvdf_Change);
    connect(medf, &QLineEdit::textChanged, this, &FrmOptions::programBox_Change);
    connect(npdf, &QLineEdit::textChanged, this, &FrmOptions::programBox_Change);
    // Browse buttons.
    connect(Command21, &QPushButton::clicked, this, &FrmOptions::Command21_Click);
    connect(Command19, &QPushButton::clicked, this, &FrmOptions::Command19_Click);
    connect(Command7, &QPushButton::clicked, this, &FrmOptions::Command7_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmOptions::Command3_Click);
    connect(Command10, &QPushButton::clicked, this, &FrmOptions::Command10_Click);
    connect(Command20, &QPushButton::clicked, this, &FrmOptions::Command20_Click);
    connect(Command11, &QPushButton::clicked, this, &FrmOptions::Command11_Click);
    // Default buttons.
    connect(Command18, &QPushButton::clicked, this, &FrmOptions::Command18_Click);
    connect(Command16, &QPushButton::clicked, this, &FrmOptions::Command16_Click);
    connect(cmdgetwindir, &QPushButton::clicked, this, &FrmOptions::cmdgetwindir_Click);
    connect(command22, &QPushButton::clicked, this, &FrmOptions::command22_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmOptions::Command4_Click);
    connect(Command12, &QPushButton::clicked, this, &FrmOptions::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &FrmOptions::lookUpDefaultBrowser);
    // A long path can be read in full in the tooltip; the map editor's
    // argument boxes carry a notice whenever they are entered.
    for (QLineEdit *box : {md, medf, npdf, pvdf, sbf, saf}) {
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
}

// --- Box rules ---

// The maps folder keeps no trailing separator. A path set by code loses it at
// once; one the player types keeps it until the box is left, since every path
// typed here starts with a separator.
void FrmOptions::md_Change()
{
    if (!md->isModified())
        stripMapsSeparator();
}

void FrmOptions::md_LostFocus()
{
    stripMapsSeparator();
}

void FrmOptions::stripMapsSeparator()
{
    const QString text = md->text();
    if (PathRules::host().endsWithSeparator(text))
        md->setText(text.chopped(1)); // runs again on its own change
}

// The derived folders of the map editor and the viewer hold a root without
// its separator.
void FrmOptions::folderBox_Change(QLineEdit *folder, const QString &text)
{
    const QString fixed = PathRules::host().stripRoot(text.trimmed());
    if (fixed != text)
        folder->setText(fixed);
}

void FrmOptions::pvdf_Change(const QString &text)
{
    QString fixed = text.trimmed();
    if (fixed.endsWith(QLatin1Char('"')))
        fixed.chop(1);
    if (fixed != text) {
        pvdf->setText(fixed); // the rule runs again on its own change
        return;
    }
    programBox_Change();
}

void FrmOptions::locationBox_MouseMove(QLineEdit *box)
{
    box->setToolTip(box->text());
}

void FrmOptions::mapEditBox_GotFocus(QFocusEvent *event)
{
    // Coming back from another window (the notice itself) is no entry.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_ctx.msgBox(QStringLiteral("Note: This Feature Should be Left Blank if you are Using the Build Editor..."),
                 Msg::OkOnly, Msg::Information);
}

// --- Browsing ---

bool FrmOptions::browseFile(QLineEdit *box, int *step, BrowseSteps steps)
{
    const auto at = [step](int number) {
        if (step)
            *step = number;
    };
    const QString chosen = m_ctx.dialogs().openFile(CommonDialog1);
    at(steps.emptyTest);
    if (chosen.isEmpty())
        return false;
    CommonDialog1.fileName = chosen;
    at(steps.existsTest);
    if (!PathHelpers::FileExists(chosen)) {
        m_ctx.msgBox(QStringLiteral("     That File does not Exist...    "), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("File Error"));
        return false;
    }
    at(steps.storing);
    box->setText(chosen);
    return true;
}

bool FrmOptions::confirmNewGameLocation(bool browseForm)
{
    const QString text =
        (browseForm
             ? QStringLiteral("It is HIGHLY Recommended Not to Change the Duke3D Path once it has been Entered...")
             : QStringLiteral("It is Recommended Not to Change the Duke3D Path once it has been Entered...")) +
        CrLf +
        (browseForm
             ? QStringLiteral(
                   "If you changing to a Duke Nukem Program in another Folder, you Should Rename the Current")
             : QStringLiteral("If you Entering an Different Duke Nukem Program, you Should Rename the Current")) +
        CrLf + QStringLiteral("Duke Folder to Another Name and Rename the New Duke3D Folder to The Current Folder.") +
        CrLf + CrLf +
        QStringLiteral("If You Change the Current Location to Another Folder, Any Folder Paths that are ") + CrLf +
        QStringLiteral("Contained in any Saved Duke Options Settings such as Game.con Files Will Still ") + CrLf +
        QStringLiteral("Point to the old Location and you will have to Manually Reset Them.");
    return m_ctx.msgBox(text, Msg::OkCancel, Msg::Exclamation, QStringLiteral("Changing Duke Program Location")) ==
           Msg::Ok;
}

void FrmOptions::browseFolder(QLineEdit *box, const QString &title)
{
    try {
        QLineEdit *destination = m_ctx.selection().TxtDestDir;
        destination->clear();
        destination->setText(PathHelpers::BrowseForFolder(m_ctx.dialogs(), this, title));
        if (destination->text().isEmpty())
            return;
        box->setText(destination->text());
    } catch (const KivError &) {
    }
}

void FrmOptions::Command21_Click()
{
    int step = 0;
    try {
        const bool warned = !m_ctx.state().firsttimeload;
        if (warned && !confirmNewGameLocation(true))
            return;
        step = 10;
        // Offered as the game folder names it, so the dialog can open it as offered.
        CommonDialog1.fileName =
            QFileInfo(FileSystem::resolveCase(PathRules::host().join(pd->text(), QStringLiteral("Duke3D.exe"))))
                .fileName();
        step = 12;
        CommonDialog1.title = QStringLiteral("Select the Duke3D Program file");
        step = 14;
        CommonDialog1.startFolder = pd->text();
        step = 16;
        CommonDialog1.filter = FilterA;
        step = 18;
        if (!browseFile(pdf, &step, {20, 21, 22}))
            return;
        // Only a location actually written counts as a change of it.
        if (warned)
            ChangeDukeLoc = true;
        step = 23;
        enteredduke();
    } catch (const KivError &error) {
        m_ctx.msgBox(QStringLiteral("Cannot Enter Duke Location... Error: ") + Conv::numText(step) + QLatin1Char(':') +
                     Conv::numText(error.number()));
    }
}

void FrmOptions::Command19_Click()
{
    int step = 1;
    try {
        CommonDialog1.title = QStringLiteral("Select the Text Viewer Program file");
        step = 2;
        CommonDialog1.fileName.clear();
        step = 3;
        CommonDialog1.startFolder = npd->text();
        step = 4;
        CommonDialog1.filter = FilterB;
        browseFile(npdf, &step, {4, 4, 24});
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("OPIJ1631"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .context = {CommonDialog1.fileName, npd->text()}});
    }
}

void FrmOptions::Command7_Click()
{
    try {
        CommonDialog1.title = QStringLiteral("Select the Map Editor Program");
        CommonDialog1.filter = FilterA;
        CommonDialog1.fileName.clear();
        browseFile(medf);
    } catch (const KivError &) {
        // Like the other browse buttons without a report: what was written stays.
    }
}

void FrmOptions::Command3_Click()
{
    try {
        CommonDialog1.title = QStringLiteral("Select the ScreenShot Viewer");
        CommonDialog1.filter = FilterA;
        CommonDialog1.startFolder = m_ctx.buffer().WinDir;
        browseFile(pvdf);
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("OPC1-4061"),
                           .mayContinue = QStringLiteral("1"),
                           .description = error.description()});
    }
}

void FrmOptions::Command10_Click()
{
    try {
        CommonDialog1.title = QStringLiteral("Select the Browser to Use...");
        CommonDialog1.filter = FilterA;
        CommonDialog1.startFolder = m_ctx.buffer().lad();
        browseFile(TxtBrowser);
    } catch (const KivError &) {
    }
}

void FrmOptions::Command20_Click()
{
    browseFolder(md, QStringLiteral("Select the Destination Folder..."));
}

void FrmOptions::Command11_Click()
{
    browseFolder(TxtFavFileToUse, QStringLiteral("Select the Default Favorites Start Folder..."));
}

// --- Defaults ---

void FrmOptions::Command18_Click()
{
    int step = 5;
    try {
        m_ctx.buffer().tmp1 = ModeWord::walkGoesOn;
        if (!m_ctx.state().firsttimeload && !confirmNewGameLocation(false))
            return;
        const QString shown = defaultGameProgram();
        const QString program = FileSystem::resolveCase(shown);
        if (!PathHelpers::FileExists(program)) {
            m_ctx.msgBox(QStringLiteral("The Default Location does not Exist... You must choose the Location Manually"),
                         Msg::OkOnly, Msg::Information, shown);
            return;
        }
        pd->setText(PathHelpers::GetFolder(program));
        pdf->setText(program);
        PF->setText(PathHelpers::GetFileName(program));
        step = 23;
        enteredduke();
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("OPFD8431"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1")});
    }
}

void FrmOptions::Command16_Click()
{
    if (pd->text().isEmpty()) {
        m_ctx.msgBox(QStringLiteral("You must specify the Duke3D.exe Program first."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Cannot Process"));
        return;
    }
    md->setText(pd->text());
    // The maps folder becomes the current folder; one that cannot be entered
    // gives way to the program folder.
    if (!QDir::setCurrent(md->text()))
        md->setText(m_ctx.buffer().lad());
}

void FrmOptions::cmdgetwindir_Click()
{
    // This desktop's own text viewer takes Notepad.exe's place.
    const QString viewer = DefaultPrograms(m_ctx.associations()).textViewer();
    if (viewer.isEmpty()) {
        m_ctx.msgBox(QStringLiteral("Notepad.exe could not be found."), Msg::OkOnly, Msg::Exclamation,
                     QStringLiteral("Load Error"));
        return;
    }
    npd->setText(PathHelpers::GetFolder(viewer));
    npdf->setText(viewer);
}

void FrmOptions::command22_Click()
{
    try {
        if (pdf->text().isEmpty()) {
            m_ctx.msgBox(QStringLiteral("You must set the Duke3D.exe program Location first"), Msg::OkOnly,
                         Msg::Information, QStringLiteral("Cannot Process"));
            return;
        }
        const QString editor = FileSystem::resolveCase(PathRules::host().join(pd->text(), QStringLiteral("BUILD.EXE")));
        const QFileInfo info(editor);
        if (info.isFile() && !info.isHidden()) {
            medf->setText(editor);
            med->setText(pd->text());
            return;
        }
        m_ctx.msgBox(QStringLiteral("  No Default Map Editor Found..."), Msg::OkOnly, Msg::Exclamation, editor);
        med->clear();
        medf->setText(QStringLiteral("None Found"));
    } catch (const KivError &error) {
        m_ctx.reportFault({.location = QStringLiteral("opdm-1201"),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .description = error.description()});
    }
}

void FrmOptions::Command4_Click()
{
    QString code;
    int step = 10;
    try {
        const QString fileClass = regQuery_A_Key(HkeyClassesRoot, QStringLiteral(".pcx"), QString()).toString();
        step = 12;
        if (!fileClass.isEmpty()) {
            step = 14;
            const QString command = regQuery_A_Key(HkeyClassesRoot, fileClass + OpenCommandKey, QString()).toString();
            step = 16;
            if (!command.isEmpty()) {
                step = 22;
                const QString program = GameVersion::programOfOpenCommand(command, GameVersion::CommandForm::Viewer);
                step = 48;
                if (!program.isNull()) {
                    pvdf->setText(program);
                    return;
                }
                code = QStringLiteral("NF1");
            }
        }
        if (code.isEmpty()) {
            step = 160;
            // This desktop's own picture viewer takes kodakprv.exe's place.
            const QString candidate = DefaultPrograms(m_ctx.associations()).pictureViewer();
            step = 165;
            if (PathHelpers::FileExists(candidate)) {
                pvdf->setText(candidate);
                return;
            }
            code = QStringLiteral("NFAL");
        }
    } catch (const KivError &) {
        code = Conv::numText(step);
    }
    const Msg::Answer download =
        m_ctx.msgBox(QStringLiteral("Cannot find a Capable Program. Do you wish to Download a Free Viewer?"),
                     Msg::YesNo, Msg::Exclamation, QStringLiteral("No Program Found: Code") + code);
    pvdf->setText(QStringLiteral("None Found"));
    pvd->clear();
    if (download == Msg::Yes) {
        m_ctx.state().InternetSite = QStringLiteral("screenshots");
        m_ctx.mainWindow().Internet();
    }
}

void FrmOptions::Command12_Click()
{
    TxtFavFileToUse->setText(m_ctx.programPath(QStringLiteral("Favorites")));
}

void FrmOptions::lookUpDefaultBrowser()
{
    QString code;
    int step = 11;
    try {
        const QString fileClass = regQuery_A_Key(HkeyClassesRoot, QStringLiteral(".htm"), QString()).toString();
        step = 12;
        if (fileClass.isEmpty()) {
            code = QStringLiteral("NF3");
        } else {
            step = 14;
            const QString command = regQuery_A_Key(HkeyClassesRoot, fileClass + OpenCommandKey, QString()).toString();
            step = 15;
            if (command.isEmpty()) {
                code = QStringLiteral("NS2");
            } else {
                step = 20;
                const QString path = GameVersion::programOfOpenCommand(command, GameVersion::CommandForm::Browser);
                step = 80;
                if (path.isNull()) {
                    code = QStringLiteral("ND8");
                } else {
                    step = 85;
                    sLongName(path);
                    step = 88;
                    if (LongName.trimmed().isEmpty()) {
                        code = QStringLiteral("ND1");
                    } else {
                        step = 89;
                        if (!PathHelpers::FileExists(LongName)) {
                            code = QStringLiteral("ND4");
                        } else {
                            step = 90;
                            TxtBrowser->setText(LongName);
                            return;
                        }
                    }
                }
            }
        }
    } catch (const KivError &) {
        code = Conv::numText(step);
    }

    // The fallback: the desktop's opener, standing in for the system's own browser.
    const PathRules &rules = PathRules::host();
    const QString candidate =
        standIn(m_ctx.desktop(),
                rules.join(QString(rules.separator()), QStringLiteral("Program Files/Internet Explorer/IExplore.exe")));
    if (PathHelpers::FileExists(candidate)) {
        TxtBrowser->setText(candidate);
        return;
    }
    if (!m_ctx.state().firsttimeload)
        TxtBrowser->setText(QStringLiteral("Cannot Determine your Web Browser. (Code ") + code + QLatin1Char(')'));
}

QVariant FrmOptions::regQuery_A_Key(quint32 hKey, const QString &sRegKeyPath, const QString &sRegSubKey)
{
    // Only the default values of the file-type classes are known here.
    if (hKey != HkeyClassesRoot || !sRegSubKey.isEmpty())
        return QString();
    const FileAssociations &associations = m_ctx.associations();
    if (sRegKeyPath.startsWith(QLatin1Char('.')) && !sRegKeyPath.contains(QLatin1Char('\\')))
        return associations.classOf(sRegKeyPath);
    if (sRegKeyPath.endsWith(OpenCommandKey, Qt::CaseInsensitive))
        return associations.openCommand(sRegKeyPath.chopped(OpenCommandKey.size()));
    return QString();
}
