#include "filedata/FrmBackup.h"

#include "frame/Conversions.h"
#include "frame/MainWindow.h"
#include "frame/Twips.h"
#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The game's data files, in the order they are backed up.
struct DataFile {
    const char *name;     // in the game folder and in the set
    const char *shown;    // in failure messages
    const char *question; // when the set holds a copy already
    bool titleIsGameFile; // the question names the game folder's file, not the copy
    bool filesOnly;       // a folder of that name in the set is no copy
};

const DataFile DataFiles[] = {
    {"USER.CON", "User.con", "A Backup of The File `User.con` Already Exists... Overwrite?", false, true},
    {"GAME.CON", "Game.con", "A Backup of The File `Game.con` Already Exists... Overwrite?", false, false},
    {"DEFS.CON", "Defs.con", "A Backup of The File `Defs.con` Already Exists... Overwrite?", true, false},
    {"DUKE3D.CFG", "Duke.cfg", "A Backup of The File `DUKE3D.CFG` Already Exists... Overwrite?", false, false},
    {"commit.dat", "Commit.dat", "A Backup of The File `COMMIT.DAT` Already Exists... Overwrite?", false, false},
};

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

// The copy in the set may carry any letter case; an existing one is used.
QString inFolder(const QString &folder, const char *name)
{
    return FileSystem::resolveCase(PathRules::host().join(folder, QLatin1String(name)));
}

// Clears the read-only mark of a copy so that it can be replaced.
void clearAttributes(const QString &path)
{
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner))
        throw KivError(QFileInfo::exists(path) ? ErrNo::PathFileAccess : ErrNo::FileNotFound,
                       QStringLiteral("Cannot clear the read-only mark of %1.").arg(path));
}

} // namespace

FrmBackup::FrmBackup(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBackup"));
    setWindowTitle(QStringLiteral(" Backup Duke Nukem Data Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Label1 = label(this, "Label1",
                   QStringLiteral("To Help Prevent the loss of Duke Nukem 3D Data Files, The Program Can Backup These "
                                  "Files and Then Restore them When Needed By Selecting the `Restore Data Files` "
                                  "Option From The Files Menu."));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems({QStringLiteral(" Defs.con"), QStringLiteral(" User.Con"), QStringLiteral(" Game.con"),
                     QStringLiteral(" Duke3d.cfg"), QStringLiteral(" Commit.dat")});
    List1->setFixedWidth(Twips::toPixels(1400));

    Frame1 = new QGroupBox(QStringLiteral("IMPORTANT"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3 = label(Frame1, "Label3", QStringLiteral("Your Version of Duke Nukem  is set as"));
    Label4 = label(Frame1, "Label4", QStringLiteral("(Not Detected)"));
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label5 = label(Frame1, "Label5",
                   QStringLiteral("If this is not Correct you should Select `No` and set the Correct Version in the "
                                  "Program Options Page. You can then Backup the Data Files by Selecting the `Data "
                                  "Files` Entry in the Files Menu."));
    auto *frame = new QVBoxLayout(Frame1);
    frame->addWidget(Label3);
    frame->addWidget(Label4);
    frame->addWidget(Label5);
    frame->addStretch();

    Label2 = label(this, "Label2", QStringLiteral("Do You Want To Backup These Files?"));
    Label2->setFont(bold);
    Command1 = new QPushButton(QStringLiteral("&Yes"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&No"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 4);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(Frame1, 1, 1, 1, 3);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Command1, 2, 2);
    grid->addWidget(Command2, 2, 3);
    grid->setColumnStretch(1, 1);

    // The window's own size, grown where the desktop's font needs more room.
    setMinimumWidth(Twips::toPixels(4995) * 3 / 2);
    adjustSize();
    setFixedSize(size().expandedTo(QSize(Twips::toPixels(4995), Twips::toPixels(3240))));

    connect(Command1, &QPushButton::clicked, this, [this] {
        ok();
        hide();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_ctx.buffer().tmp6 = ModeWord::skipbu;
        ok();
        hide();
    });
}

void FrmBackup::activated()
{
    FrmOptions &options = m_ctx.frmOptions();
    const QWidget &main = m_ctx.mainWindow().widget();
    Label4->setText(options.cvno->currentText());
    if (main.isVisible())
        move(main.frameGeometry().center() - rect().center());
    if (options.gameProgram().length() < 3) {
        m_ctx.closeModal(*this);
        if (!m_ctx.state().firsttimeload)
            m_ctx.msgBox(QStringLiteral("The Duke Nukem 3D Program File Must be Specified in The ") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("Program Options Page Before This Function can be Used."),
                         Msg::OkOnly, Msg::Exclamation, QStringLiteral("Data Backup Problem"));
    }
}

void FrmBackup::getname()
{
    static const char *const codes[] = {"V10", "V11", "V12", "V13d", "V14"};
    const FrmOptions &options = m_ctx.frmOptions();
    const QString edition = options.regfull->isChecked() ? QStringLiteral("Full") : QStringLiteral("SW");
    const int index = options.gameVersion();
    const QString version = index >= 0 && index < 5 ? QLatin1String(codes[index]) : QStringLiteral("V00");
    buname2 = version + edition;
}

void FrmBackup::ok()
{
    Buffer &buffer = m_ctx.buffer();
    if (buffer.tmp6 == ModeWord::skipbu) {
        buffer.tmp6.clear();
        return;
    }
    const PathRules &rules = PathRules::host();
    int step = 2;
    QString set;
    QString gameFolder;
    // Which folder is being made, for its own message.
    QString making;
    try {
        getname();
        gameFolder = m_ctx.options().gameFolder();

        step = 3;
        const QString data = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Data")));
        set = FileSystem::resolveCase(rules.join(data, buname2));

        step = 4;
        for (const QString &folder : {data, set}) {
            making = folder == data ? data + QLatin1Char('/') : set;
            if (FileSystem::exists(folder))
                continue;
            if (!QDir().mkdir(folder))
                throw KivError(QFileInfo(QFileInfo(folder).absolutePath()).isDir() ? ErrNo::PathFileAccess
                                                                                   : ErrNo::PathNotFound,
                               QStringLiteral("Cannot create the folder %1.").arg(folder));
        }
        making.clear();

        step = 5;
        for (const DataFile &file : DataFiles) {
            const QString source = inFolder(gameFolder, file.name);
            // A data file the game does not have is passed over.
            if (!QFileInfo(source).isFile())
                continue;
            const QString copy = inFolder(set, file.name);
            const QFileInfo existing(copy);
            if (file.filesOnly ? existing.isFile() : existing.exists()) {
                const QString title = file.titleIsGameFile ? source : copy;
                if (m_ctx.msgBox(QLatin1String(file.question), Msg::YesNo, Msg::Information, title) != Msg::Yes)
                    continue;
                try {
                    clearAttributes(copy);
                } catch (const KivError &error) {
                    if (error.number() == ErrNo::DiskFull)
                        throw;
                    m_ctx.msgBox(QStringLiteral("Cannot Overwrite The Existing ") + QLatin1String(file.shown) +
                                     QStringLiteral(" File..."),
                                 Msg::OkOnly, Msg::Exclamation,
                                 QStringLiteral("File Error ") + Conv::numText(error.number() + 33));
                }
            }
            // The copy replaces the old one in a single step: should it fail,
            // the old copy stays as it was.
            FileOpOutcome outcome;
            if (existing.isDir()) {
                outcome.result = FileOpOutcome::Failed;
                outcome.errorNumber = ErrNo::PathFileAccess;
            } else {
                outcome = m_ctx.files().copy({{source, copy}}, false);
            }
            if (outcome.result == FileOpOutcome::Failed) {
                if (outcome.errorNumber == ErrNo::DiskFull)
                    throw KivError(ErrNo::DiskFull, outcome.message);
                m_ctx.msgBox(QStringLiteral("Unable to Backup the ") + QLatin1String(file.shown) +
                                 QStringLiteral(" File..."),
                             Msg::OkOnly, Msg::Exclamation,
                             QStringLiteral("File Error ") + Conv::numText(outcome.errorNumber + 55));
            }
        }
    } catch (const KivError &error) {
        if (error.number() == ErrNo::DiskFull) {
            m_ctx.msgBox(QStringLiteral("Unable to Backup The Data Files Because The Disk is Full..."), Msg::OkOnly,
                         Msg::Critical, QStringLiteral("File Error"));
            return;
        }
        if (!making.isEmpty()) {
            m_ctx.msgBox(QStringLiteral("Unable to Create the Backups Folder: ") + making, Msg::OkOnly,
                         Msg::Exclamation, Conv::numText(error.number()));
            return;
        }
        m_ctx.reportFault({.location = QStringLiteral("BUOK9830"),
                           .step = QString::number(step),
                           .number = QString::number(error.number()),
                           .mayContinue = QStringLiteral("1"),
                           .description = error.description(),
                           .context = {set, gameFolder}});
        return;
    }
    m_ctx.msgBox(QStringLiteral("Backups Stored at ") + set, Msg::OkOnly, Msg::Information, QStringLiteral("Finished"));
}
