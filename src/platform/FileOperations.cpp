#include "platform/FileOperations.h"

#include "platform/Dialogs.h"
#include "platform/KivError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

QList<Transfer> FileOperations::intoFolder(const QStringList &sources, const QString &folder) const
{
    QList<Transfer> items;
    for (const QString &source : sources)
        items.append({source, QDir(folder).filePath(QFileInfo(source).fileName())});
    return items;
}

namespace {

FileOpOutcome failed(int number, const QString &message)
{
    FileOpOutcome outcome;
    outcome.result = FileOpOutcome::Failed;
    outcome.errorNumber = number;
    outcome.message = message;
    return outcome;
}

int errorNumberOf(const QFileDevice &file)
{
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return ErrNo::DiskFull;
    case QFileDevice::PermissionsError:
        return ErrNo::PermissionDenied;
    case QFileDevice::OpenError:
        return QFileInfo::exists(file.fileName()) ? ErrNo::PermissionDenied : ErrNo::FileNotFound;
    default:
        return ErrNo::PathFileAccess;
    }
}

QString sideName(const QString &target, const char *tag)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.kiv-%2-%3")
                                   .arg(info.fileName(), QLatin1String(tag),
                                        QUuid::createUuid().toString(QUuid::WithoutBraces).left(8)));
}

bool isInside(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// Copies a file or a whole folder to a new path that does not exist yet.
// On failure it removes what it made and throws.
void copyTree(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir().mkpath(to))
            throw KivError(ErrNo::PathFileAccess, QStringLiteral("Cannot create the folder %1.").arg(to));
        try {
            const QStringList entries =
                QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries)
                copyTree(QDir(from).filePath(entry), QDir(to).filePath(entry));
        } catch (...) {
            QDir(to).removeRecursively();
            throw;
        }
        return;
    }
    QFile source(from);
    if (!source.copy(to)) {
        QFile::remove(to);
        throw KivError(errorNumberOf(source), QStringLiteral("Cannot copy %1 to %2: %3.")
                                                  .arg(from, to, source.errorString()));
    }
}

bool removeTree(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// One placed item: what to undo if a later item fails.
struct Placed {
    QString target;
    QString backup; // the replaced target, moved aside; empty when none
    QString movedFrom; // set when the item was renamed into place
};

void undo(QList<Placed> &placed)
{
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->movedFrom.isEmpty())
            QDir().rename(it->target, it->movedFrom);
        else
            removeTree(it->target);
        if (!it->backup.isEmpty())
            QDir().rename(it->backup, it->target);
    }
    placed.clear();
}

} // namespace

FileOpOutcome HostFileOperations::check(const QList<Transfer> &items, bool askBeforeReplacing)
{
    for (const Transfer &item : items) {
        const QFileInfo source(item.from);
        if (!source.exists() && !source.isSymLink())
            return failed(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(item.from));
        const QFileInfo targetFolder(QFileInfo(item.to).absolutePath());
        if (!targetFolder.isDir())
            return failed(ErrNo::PathNotFound,
                          QStringLiteral("The folder %1 does not exist.").arg(targetFolder.filePath()));
        if (source.isDir() && isInside(item.to, item.from))
            return failed(ErrNo::PathFileAccess,
                          QStringLiteral("Cannot put the folder %1 into itself or into one of its own folders.")
                              .arg(item.from));
        if (QFileInfo(item.to).absoluteFilePath() == source.absoluteFilePath())
            return failed(ErrNo::PathFileAccess,
                          QStringLiteral("%1 cannot take the place of itself.").arg(item.from));
    }
    for (const Transfer &item : items) {
        const QFileInfo target(item.to);
        if (!target.exists())
            continue;
        if (!askBeforeReplacing)
            continue;
        MessageRequest question;
        question.title = QStringLiteral("Confirm File Replace");
        question.text = QStringLiteral("%1 already exists.\r\n\r\nDo you want to replace it with %2?")
                            .arg(QDir::toNativeSeparators(item.to), QDir::toNativeSeparators(item.from));
        question.buttons = Msg::YesNo;
        question.icon = Msg::Question;
        if (m_dialogs.message(question) != Msg::Yes) {
            FileOpOutcome outcome;
            outcome.result = FileOpOutcome::Declined;
            return outcome;
        }
    }
    return {};
}

FileOpOutcome HostFileOperations::transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving)
{
    FileOpOutcome checked = check(items, askBeforeReplacing);
    if (!checked.done())
        return checked;

    QList<Placed> placed;
    QStringList copiedSources; // sources of cross-device moves, deleted at the end
    try {
        for (const Transfer &item : items) {
            Placed step;
            step.target = item.to;
            if (QFileInfo::exists(item.to) || QFileInfo(item.to).isSymLink()) {
                step.backup = sideName(item.to, "old");
                if (!QDir().rename(item.to, step.backup))
                    throw KivError(ErrNo::PermissionDenied,
                                   QStringLiteral("Cannot replace %1: it cannot be moved aside.").arg(item.to));
            }
            if (moving && QDir().rename(item.from, item.to)) {
                step.movedFrom = item.from;
                placed.append(step);
                continue;
            }
            const QString part = sideName(item.to, "part");
            try {
                copyTree(item.from, part);
            } catch (...) {
                if (!step.backup.isEmpty())
                    QDir().rename(step.backup, item.to);
                throw;
            }
            if (!QDir().rename(part, item.to)) {
                removeTree(part);
                if (!step.backup.isEmpty())
                    QDir().rename(step.backup, item.to);
                throw KivError(ErrNo::PathFileAccess, QStringLiteral("Cannot create %1.").arg(item.to));
            }
            placed.append(step);
            if (moving)
                copiedSources.append(item.from);
        }
    } catch (const KivError &error) {
        undo(placed);
        return failed(error.number(), error.description());
    }

    // Everything is in place: the replaced files and the copied sources go.
    for (const Placed &step : placed)
        if (!step.backup.isEmpty())
            removeTree(step.backup);
    for (const QString &source : copiedSources)
        removeTree(source);
    return {};
}

FileOpOutcome HostFileOperations::copy(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, false);
}

FileOpOutcome HostFileOperations::move(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::rename(const QString &from, const QString &to, bool askBeforeReplacing)
{
    return transfer({{from, to}}, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::remove(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return failed(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(path));
    QList<QPair<QString, QString>> trashed;
    for (const QString &path : paths) {
        QString inTrash;
        if (!QFile::moveToTrash(path, &inTrash)) {
            for (const auto &done : trashed)
                QDir().rename(done.second, done.first);
            return failed(ErrNo::PermissionDenied,
                          QStringLiteral("Cannot move %1 to the trash. Check that the desktop has a trash "
                                         "folder you can write.")
                              .arg(path));
        }
        trashed.append({path, inTrash});
    }
    return {};
}
