#include "files/RenameRules.h"

#include "filedata/FavoriteEntry.h"
#include "files/NameTest.h"
#include "frame/Conversions.h"
#include "platform/PathRules.h"

namespace RenameRules {

namespace {

const PathRules &rules()
{
    return PathRules::host();
}

QString parentOf(const QString &path)
{
    const QString parent = rules().folder(path);
    // "/maps" lies in the root, which has no text before its separator.
    return parent.isEmpty() && rules().isAbsolute(path) ? QString(rules().separator()) : parent;
}

} // namespace

QString invalidNameMessage()
{
    return QStringLiteral("Names cannot contain the following Characters: ! ? # $ & % * | \\ / < > ");
}

bool refusedAtOk(const QString &name)
{
    return IsInvalidName(name) || name == QLatin1String(".") || name == QLatin1String("..");
}

Outcome outcome(bool renameFail, bool nameNotChanged, const QString &typed, const QString &shown)
{
    if (renameFail)
        return Outcome::Cancelled;
    if (nameNotChanged || typed.trimmed().isEmpty() || typed == shown)
        return Outcome::Unchanged;
    return Outcome::Rename;
}

QString shownName(Kind kind, const QString &path)
{
    const QString name = rules().fileName(path);
    return kind == Kind::Entry ? FavoriteEntry::shownLabel(name) : name;
}

QString target(Kind kind, const QString &path, const QString &typed, bool itemIsFolder)
{
    if (kind == Kind::Entry && !itemIsFolder)
        return rules().join(parentOf(path), typed + QStringLiteral(".kfe"));
    return rules().join(parentOf(path), typed);
}

bool nameTaken(const QStringList &folderEntries, const QString &oldName, const QString &newName)
{
    for (const QString &entry : folderEntries)
        if (entry != oldName && entry.compare(newName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

FolderRefusal folderRefusal(Kind kind, const QString &path, bool mountPoint, bool favoritesRoot)
{
    if (path.isEmpty() || rules().isRoot(path) || mountPoint)
        return FolderRefusal::DriveOrVirtual;
    if (kind == Kind::FavFolder && favoritesRoot)
        return FolderRefusal::FavoritesRoot;
    return FolderRefusal::None;
}

MessageRequest refusalMessage(FolderRefusal refusal)
{
    if (refusal == FolderRefusal::FavoritesRoot)
        return messageRequest(QStringLiteral("The Favorites Folder itself cannot be Renamed here... You can choose "
                                             "another Favorites Folder in The Program Options Page."),
                              QStringLiteral("Rename Error"), Msg::OkOnly, Msg::Exclamation);
    return messageRequest(QStringLiteral("You Cannot use KIV to Rename a Drive Label or System/Virtual Folder..."),
                          QStringLiteral("Rename Error"), Msg::OkOnly, Msg::Exclamation);
}

MessageRequest tooManyFilesMessage()
{
    return messageRequest(QStringLiteral("You can Only Rename a Maximum of 50 Files at a time"),
                          QStringLiteral("Error"), Msg::OkOnly, Msg::Exclamation);
}

MessageRequest targetExistsMessage(const QString &from, const QString &to)
{
    return messageRequest(QStringLiteral("Cannot rename %1 to %2: a file or folder of that name is already there. "
                                         "Choose another name.")
                              .arg(from, rules().fileName(to)),
                          QStringLiteral("Rename Error"), Msg::OkOnly, Msg::Exclamation);
}

MessageRequest failedMessage(const QString &message, int errorNumber)
{
    return messageRequest(message, QStringLiteral("Rename Error ") + Conv::numText(errorNumber), Msg::OkOnly,
                          Msg::Exclamation);
}

} // namespace RenameRules
