#include "frame/PathHelpers.h"

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/DosView.h"
#include "platform/FileSystem.h"
#include "platform/PathRules.h"

#include <QStorageInfo>

namespace PathHelpers {

bool FileExists(const QString &path)
{
    return FileSystem::exists(path);
}

QString GetFileName(const QString &path)
{
    return PathRules::host().fileName(path);
}

QString GetFolder(const QString &path)
{
    return PathRules::host().folder(path);
}

QString GetShortPath(const DosView &view, const QString &path)
{
    return view.shortPath(path);
}

QString FileKind(const QString &name)
{
    return name.right(4).toUpper();
}

bool DriveReady(const QString &root)
{
    if (root.isEmpty())
        return false;
    const QStorageInfo storage(root);
    return storage.isValid() && storage.isReady();
}

void ShowFileProperties(Desktop &desktop, const QString &path)
{
    if (!FileExists(path))
        return;
    desktop.showFileProperties(path);
}

QString BrowseForFolder(Dialogs &dialogs, QWidget *owner, const QString &title)
{
    Q_UNUSED(owner);
    QString chosen = dialogs.pickFolder(title, QString());
    // A root keeps its separator; any other folder comes back without one.
    const PathRules &rules = PathRules::host();
    while (rules.endsWithSeparator(chosen) && !rules.isRoot(chosen))
        chosen.chop(1);
    return chosen;
}

} // namespace PathHelpers
