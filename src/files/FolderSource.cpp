#include "files/FolderSource.h"

#include "files/FoundList.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DirHandle {
public:
    explicit DirHandle(DIR *dir) : m_dir(dir) {}
    ~DirHandle()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    DirHandle(const DirHandle &) = delete;
    DirHandle &operator=(const DirHandle &) = delete;
    DIR *get() const { return m_dir; }

private:
    DIR *m_dir;
};

[[noreturn]] void refuse(int error, const QString &folder)
{
    throw KivError(ErrNo::fromHostError(error, ErrNo::PathNotFound),
                   QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(::strerror(error))));
}

// The match of an ASCII name against an ASCII pattern, before the name is
// decoded; none for any other name.
std::optional<bool> quickMatch(const SeekPattern &pattern, const char *name)
{
    if (!pattern.isAscii())
        return std::nullopt;
    qsizetype length = 0;
    for (; name[length]; ++length)
        if (static_cast<unsigned char>(name[length]) >= 0x80)
            return std::nullopt;
    return pattern.matchesAscii(name, length);
}

bool lessCaseBlind(const QString &a, const QString &b)
{
    return FoundList::before(a, b);
}

} // namespace

bool HostFolderSource::isSystemTree(const QString &path)
{
    for (const char *tree : {"/proc", "/sys", "/dev", "/run"}) {
        const QLatin1String root(tree);
        if (path == root || (path.startsWith(root) && path.size() > root.size() && path.at(root.size()) == u'/'))
            return true;
    }
    return false;
}

FolderListing HostFolderSource::list(const QString &folder, const SeekPattern &pattern)
{
    if (isSystemTree(folder))
        refuse(EACCES, folder);
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        refuse(errno, folder);
    struct stat self;
    if (m_stayOnDevice && !m_deviceKnown && ::fstat(fd, &self) == 0) {
        m_device = self.st_dev;
        m_deviceKnown = true;
    }
    DirHandle dir(::fdopendir(fd));
    if (!dir.get()) {
        const int error = errno;
        ::close(fd);
        refuse(error, folder);
    }
    FolderListing listing;
    const PathRules &rules = PathRules::host();
    while (const dirent *entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue; // hidden, and the two entries "." and ".."
        unsigned char type = entry->d_type;
        struct stat info;
        const bool needStat = type == DT_UNKNOWN || (type == DT_DIR && m_stayOnDevice);
        if (needStat) {
            if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : S_ISLNK(info.st_mode) ? DT_LNK : 0;
        }
        if (type == DT_DIR) {
            const QString name = QFile::decodeName(entry->d_name);
            if (m_stayOnDevice && m_deviceKnown && info.st_dev != m_device)
                continue;
            const QString path = rules.join(folder, name);
            if (!isSystemTree(path))
                listing.subfolders.append(path);
            continue;
        }
        if (type == DT_LNK) {
            // A link counts as a file when it leads to one; a link to a
            // folder is never followed.
            if (::fstatat(::dirfd(dir.get()), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
                continue;
        } else if (type != DT_REG) {
            continue;
        }
        if (const std::optional<bool> quick = quickMatch(pattern, entry->d_name); quick.has_value()) {
            if (*quick)
                listing.files.append(QFile::decodeName(entry->d_name));
            continue;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (pattern.matches(name))
            listing.files.append(name);
    }
    std::sort(listing.subfolders.begin(), listing.subfolders.end(), lessCaseBlind);
    std::sort(listing.files.begin(), listing.files.end(), lessCaseBlind);
    return listing;
}
