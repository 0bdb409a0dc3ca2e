#include "files/SeekFolderList.h"

#include "files/FolderSource.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int pathRole = Qt::UserRole + 1;

} // namespace

SeekFolderList::SeekFolderList(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
}

void SeekFolderList::setPath(const QString &path)
{
    const QString folder = path.isEmpty() ? QStringLiteral("/") : path;
    if (HostFolderSource::isSystemTree(folder))
        throw KivError(ErrNo::PermissionDenied, folder);
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw KivError(ErrNo::fromHostError(error, ErrNo::PathNotFound),
                       QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(::strerror(error))));
    }
    ::close(fd);
    m_path = folder;
    fill({});
}

void SeekFolderList::showListing(const QString &path, const QStringList &subfolders)
{
    m_path = path;
    fill(subfolders);
}

QString SeekFolderList::highlighted() const
{
    const QListWidgetItem *item = currentItem();
    if (!item || !item->isSelected())
        return QString();
    const QString path = item->data(pathRole).toString();
    return path == m_path ? QString() : path;
}

void SeekFolderList::fill(const QStringList &subfolders)
{
    clear();
    const PathRules &rules = PathRules::host();
    QStringList chain;
    for (QString p = m_path; !p.isEmpty() && p != QLatin1String("/"); p = rules.folder(p))
        chain.prepend(p);
    chain.prepend(QStringLiteral("/"));
    int depth = 0;
    for (const QString &folder : chain) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) +
                                         (folder == QLatin1String("/") ? folder : rules.fileName(folder)));
        item->setData(pathRole, folder);
        addItem(item);
        ++depth;
    }
    for (const QString &folder : subfolders) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + rules.fileName(folder));
        item->setData(pathRole, folder);
        addItem(item);
    }
    if (count() >= chain.size())
        scrollToItem(item(int(chain.size()) - 1));
}
