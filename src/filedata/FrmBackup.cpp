#include "filedata/FrmBackup.h"

#include "options/FrmOptions.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

FrmBackup::FrmBackup(ProgramContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmBackup"));
    setWindowTitle(QStringLiteral(" Backup Duke Nukem Data Files"));
}

QString FrmBackup::getname() const
{
    static const QStringList codes{QStringLiteral("V10"), QStringLiteral("V11"), QStringLiteral("V12"),
                                   QStringLiteral("V13d"), QStringLiteral("V14")};
    const FrmOptions &options = m_ctx.frmOptions();
    const int index = options.cvno->currentIndex();
    const QString code = index >= 0 && index < codes.size() ? codes.at(index) : QString();
    return code + (options.regfull->isChecked() ? QStringLiteral("Full") : QStringLiteral("SW"));
}

// The least backup: the window itself and the restore belong to the data
// files' own work.
void FrmBackup::ok()
{
    Buffer &buffer = m_ctx.buffer();
    if (buffer.tmp6 == QLatin1String("skipbu")) {
        buffer.tmp6.clear();
        return;
    }
    const PathRules &rules = PathRules::host();
    const QString gameFolder = m_ctx.frmOptions().pd->text();
    const QString folder = FileSystem::resolveCase(m_ctx.programPath(QStringLiteral("Data/") + getname()));
    try {
        if (!QDir().mkpath(folder))
            throw KivError(ErrNo::PathFileAccess, QStringLiteral("Cannot create the folder %1.").arg(folder));
        for (const char *name : {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE3D.CFG", "COMMIT.DAT"}) {
            const QString source = FileSystem::resolveCase(rules.join(gameFolder, QLatin1String(name)));
            if (!QFileInfo(source).isFile())
                continue;
            const QString target = FileSystem::resolveCase(rules.join(folder, QLatin1String(name)));
            // One file at a time, so that keeping one old copy skips only that file.
            const FileOpOutcome outcome = m_ctx.files().copy({{source, target}}, true);
            if (outcome.result == FileOpOutcome::Failed)
                throw KivError(outcome.errorNumber, outcome.message);
        }
    } catch (const KivError &error) {
        if (error.number() == ErrNo::DiskFull) {
            m_ctx.msgBox(QStringLiteral("Unable to Backup The Data Files Because The Disk is Full..."), Msg::OkOnly,
                         Msg::Exclamation, QStringLiteral("File Error"));
            return;
        }
        m_ctx.reportFault({QStringLiteral("BUOK9830"),
                           QString(),
                           QString::number(error.number()),
                           QString(),
                           error.description(),
                           {folder}});
        return;
    }
    m_ctx.msgBox(QStringLiteral("Backups Stored at ") + folder, Msg::OkOnly, Msg::Information,
                 QStringLiteral("Finished"));
}
