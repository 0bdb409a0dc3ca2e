#pragma once

#include "files/SeekPattern.h"

#include <QString>
#include <QStringList>

// One folder as the search engine's cursor sees it: its subfolders (full
// paths) and the names of its files that match the pattern, each in the
// folder list's order (names without regard to case).
struct FolderListing {
    QStringList subfolders;
    QStringList files;
};

// Where the search engine reads folders from.
class FolderSource {
public:
    virtual ~FolderSource() = default;
    // Throws KivError when the folder cannot be read (76 missing, 70 refused).
    virtual FolderListing list(const QString &folder, const SeekPattern &pattern) = 0;
};

// The host's folders. Hidden entries (a name that begins with a point) are
// left out, as the file list leaves out hidden files; a link to a folder is
// no subfolder, so a walk never loops; the system's own trees (/proc, /sys,
// /dev, /run) are never read. With stayOnDevice, a subfolder on another
// file system than the first folder read (a mount point) is left out: a
// drive is the file system mounted at its root.
class HostFolderSource : public FolderSource {
public:
    explicit HostFolderSource(bool stayOnDevice = false) : m_stayOnDevice(stayOnDevice) {}
    FolderListing list(const QString &folder, const SeekPattern &pattern) override;

    // Whether a path lies in one of the trees that are never read.
    static bool isSystemTree(const QString &path);

private:
    bool m_stayOnDevice;
    bool m_deviceKnown = false;
    unsigned long long m_device = 0;
};
