#include "platform/FileOperations.h"

#include "platform/DesktopTrash.h"
#include "platform/Dialogs.h"
#include "platform/FileCopy.h"
#include "platform/FileJournal.h"
#include "platform/FileOpWatch.h"
#include "platform/FilePlacement.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

FileOpOutcome FileOperations::createFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return {};
    const int error = errno;
    return FileOpOutcome::failure(
        ErrNo::fromHostError(error, ErrNo::PathNotFound),
        QStringLiteral("Cannot create the folder %1: %2.").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

QList<qint64> FileOperations::countWatched(const QStringList &paths, FileOpProgress &progress)
{
    Q_UNUSED(progress);
    QList<qint64> bytes;
    for (const QString &path : paths)
        bytes << FileSystem::treeBytes(path);
    return bytes;
}

void FileOperations::lookWatched(const Look &job, FileOpProgress &progress)
{
    Q_UNUSED(progress);
    const std::atomic<bool> goOn{false};
    job(goOn);
}

QList<FileOpOutcome> FileOperations::runWatched(const QList<RunItem> &items, bool moving, FileOpProgress &progress)
{
    QList<FileOpOutcome> outcomes;
    for (const RunItem &item : items) {
        if (!outcomes.isEmpty() && outcomes.last().result == FileOpOutcome::Cancelled) {
            outcomes << outcomes.last();
            continue;
        }
        outcomes << (moving ? moveWatched({item.transfer}, item.askBeforeReplacing, progress)
                            : copyWatched({item.transfer}, item.askBeforeReplacing, progress));
        if (outcomes.last().result == FileOpOutcome::Failed)
            progress.itemFailed(item.transfer, outcomes.last());
    }
    return outcomes;
}

QList<Transfer> FileOperations::intoFolder(const QStringList &sources, const QString &folder) const
{
    QList<Transfer> items;
    for (const QString &source : sources)
        items.append({source, QDir(folder).filePath(QFileInfo(source).fileName())});
    return items;
}

namespace {

// The folders above a path, nearest first.
QStringList foldersAbove(const QString &cleanPath)
{
    QStringList above;
    for (qsizetype slash = cleanPath.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = cleanPath.lastIndexOf(QLatin1Char('/'), slash - 1))
        above << cleanPath.left(slash);
    return above;
}

// One target inside another would be placed twice over. Each target's
// folders are looked up among the targets, so the check grows with the
// number of items, not with its square.
std::optional<FileOpOutcome> nestedTargets(const QList<Transfer> &items, const QStringList &targets)
{
    QHash<QString, qsizetype> firstOfTarget;
    for (qsizetype i = 0; i < items.size(); ++i)
        firstOfTarget.insert(targets.at(i), firstOfTarget.value(targets.at(i), i));
    for (qsizetype inner = 0; inner < items.size(); ++inner)
        for (const QString &folder : foldersAbove(targets.at(inner)))
            if (const auto outer = firstOfTarget.constFind(folder); outer != firstOfTarget.cend())
                return FileOpOutcome::failure(ErrNo::PathFileAccess,
                                              QStringLiteral("%1 and %2 cannot be placed in one operation.")
                                                  .arg(items.at(*outer).from, items.at(inner).from));
    return std::nullopt;
}

// Checks every item of a whole operation and asks about each target that is
// there, before anything is done. Two sources of one name: the later one
// replaces the earlier one, as it would replace a file already there, and
// the earlier one stays where it is.
FileOpOutcome checkWhole(const QList<Transfer> &items, bool askBeforeReplacing, bool moving, Dialogs &dialogs,
                         QList<FilePlacement::Item> &kept)
{
    FilePlacement::KnownFolders folders;
    for (const Transfer &item : items)
        if (const auto refused = FilePlacement::refusal(item, moving, folders))
            return *refused;
    QStringList targets;
    for (const Transfer &item : items)
        targets << FileCopy::cleanAbsolute(item.to);
    if (const auto nested = nestedTargets(items, targets))
        return *nested;

    QHash<QString, qsizetype> lastOfTarget;
    for (qsizetype i = 0; i < items.size(); ++i)
        lastOfTarget.insert(targets.at(i), i);
    QHash<QString, bool> claimed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool there = FileCopy::present(items.at(i).to) || claimed.contains(targets.at(i));
        if (askBeforeReplacing && there && dialogs.message(FilePlacement::replaceQuestion(items.at(i))) != Msg::Yes)
            return FileOpOutcome::ended(FileOpOutcome::Declined);
        claimed.insert(targets.at(i), true);
        if (lastOfTarget.value(targets.at(i)) == i)
            kept.append({items.at(i), askBeforeReplacing, true, there || !askBeforeReplacing});
    }
    return {};
}

} // namespace

HostFileOperations::HostFileOperations(Dialogs &dialogs, QString journalFolder)
    : m_dialogs(dialogs), m_journalFolder(std::move(journalFolder))
{
}

FileOpOutcome HostFileOperations::transfer(const QList<Transfer> &items, bool askBeforeReplacing, bool moving,
                                           FileOpProgress *progress)
{
    QList<FilePlacement::Item> kept;
    const FileOpOutcome checked = checkWhole(items, askBeforeReplacing, moving, m_dialogs, kept);
    if (!checked.done() || kept.isEmpty())
        return checked;
    FileOpWatch watch;
    watch.fileCopied = [this] { reached("file-copied"); };
    FilePlacement placement(FilePlacement::Policy::Whole, moving,
                            {m_journalFolder, m_dialogs, progress ? &watch : nullptr, progress,
                             [this](const char *point) { reached(point); }});
    if (!progress)
        return placement.run(kept).first();
    FileOpOutcome outcome;
    watch.watchWhile(*progress, [&] { outcome = placement.run(kept).first(); });
    return outcome;
}

QList<FileOpOutcome> HostFileOperations::runWatched(const QList<RunItem> &items, bool moving, FileOpProgress &progress)
{
    if (items.isEmpty())
        return {};
    QList<FilePlacement::Item> run;
    run.reserve(items.size());
    for (const RunItem &item : items)
        run.append({item.transfer, item.askBeforeReplacing, false, !item.askBeforeReplacing});
    FileOpWatch watch;
    watch.fileCopied = [this] { reached("file-copied"); };
    FilePlacement placement(
        FilePlacement::Policy::EachItem, moving,
        {m_journalFolder, m_dialogs, &watch, &progress, [this](const char *point) { reached(point); }});
    QList<FileOpOutcome> outcomes;
    watch.watchWhile(progress, [&] { outcomes = placement.run(run); });
    return outcomes;
}

QList<qint64> HostFileOperations::countWatched(const QStringList &paths, FileOpProgress &progress)
{
    QList<qint64> bytes(paths.size(), 0);
    if (paths.isEmpty())
        return bytes;
    FileOpWatch watch;
    watch.watchWhile(progress, [&] {
        for (qsizetype i = 0; i < paths.size() && !watch.cancelled; ++i) {
            bytes[i] = FileSystem::treeBytes(paths.at(i));
            watch.total += bytes.at(i);
        }
    });
    return bytes;
}

void HostFileOperations::lookWatched(const Look &job, FileOpProgress &progress)
{
    FileOpWatch watch;
    watch.watchWhile(progress, [&] {
        job(watch.cancelled);
        reached("looked");
    });
}

QStringList HostFileOperations::recoverInterrupted()
{
    QStringList problems;
    QDir folder(m_journalFolder);
    if (!folder.exists())
        return problems;
    // A journal that was being written when the crash came: nothing had changed.
    for (const QString &name : folder.entryList({QStringLiteral("*.journal.*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
    for (const QString &name : folder.entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden)) {
        FileJournal journal;
        journal.path = folder.filePath(name);
        if (!journal.lock())
            continue; // a running operation of another instance
        if (!journal.read(journal.path)) {
            problems << QStringLiteral("The journal %1 of an interrupted file operation cannot be read; it is kept.")
                            .arg(journal.path);
            journal.keep();
            continue;
        }
        if (FilePlacement::recover(journal)) {
            journal.close();
            continue;
        }
        QStringList names;
        for (const JournalStep &s : journal.steps)
            names << s.to;
        problems << QStringLiteral("An interrupted file operation on %1 cannot be put right; its journal %2 is "
                                   "kept and KIV tries again at its next start.")
                        .arg(names.join(QStringLiteral(", ")), journal.path);
        journal.keep();
    }
    FileJournal::removeLoneLocks(folder);
    for (const QString &side : SideFiles::removeLeftovers(m_journalFolder))
        problems << QStringLiteral("The unfinished copy %1 of a file that KIV was writing cannot be removed; KIV tries "
                                   "again at its next start.")
                        .arg(side);
    return problems;
}

FileOpOutcome HostFileOperations::copy(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, false);
}

FileOpOutcome HostFileOperations::move(const QList<Transfer> &items, bool askBeforeReplacing)
{
    return transfer(items, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::copyWatched(const QList<Transfer> &items, bool askBeforeReplacing,
                                              FileOpProgress &progress)
{
    return transfer(items, askBeforeReplacing, false, &progress);
}

FileOpOutcome HostFileOperations::moveWatched(const QList<Transfer> &items, bool askBeforeReplacing,
                                              FileOpProgress &progress)
{
    return transfer(items, askBeforeReplacing, true, &progress);
}

FileOpOutcome HostFileOperations::rename(const QString &from, const QString &to, bool askBeforeReplacing)
{
    return transfer({{from, to}}, askBeforeReplacing, true);
}

FileOpOutcome HostFileOperations::remove(const QStringList &paths)
{
    return trash(paths, nullptr);
}

FileOpOutcome HostFileOperations::removeWatched(const QStringList &paths, FileOpProgress &progress)
{
    FileOpWatch watch;
    watch.items = paths.size();
    FileOpOutcome outcome;
    watch.watchWhile(progress, [&] { outcome = trash(paths, &watch); });
    return outcome;
}

// Every path goes to the trash or none does: a refusal or a Cancel brings
// back the ones already moved.
FileOpOutcome HostFileOperations::trash(const QStringList &paths, FileOpWatch *watch)
{
    for (const QString &path : paths)
        if (!FileCopy::present(path))
            return FileOpOutcome::failure(ErrNo::FileNotFound, QStringLiteral("Cannot find %1.").arg(path));
    QList<DesktopTrash::Trashed> trashed;
    const auto putBack = [&trashed] {
        for (auto done = trashed.crbegin(); done != trashed.crend(); ++done)
            DesktopTrash::putBack(*done);
    };
    for (const QString &path : paths) {
        try {
            FileCopy::goOn(watch);
            if (watch)
                watch->setCurrent(path);
            trashed.append(DesktopTrash::moveToTrash(path));
            reached("trashed");
            if (watch)
                ++watch->itemsDone;
        } catch (const FileCopy::Cancelled &) {
            putBack();
            return FileOpOutcome::ended(FileOpOutcome::Cancelled);
        } catch (const KivError &error) {
            putBack();
            return FileOpOutcome::failure(error.number(),
                                          error.description() + QStringLiteral(" Nothing was deleted."));
        }
    }
    return {};
}
