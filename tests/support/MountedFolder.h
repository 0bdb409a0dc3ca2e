#pragma once

#include <QString>

// A small file system mounted on a folder for the length of a test, for
// refusals that hold for root too, whom permissions do not stop: a tmpfs of
// a given size (full once that much is written), or a read-only one; or
// another folder bound onto it, the same file system under a mount of its
// own. Mounting needs root (CAP_SYS_ADMIN); effective() tells whether it
// worked here, and a test skips when it did not.
class MountedFolder {
public:
    // A tmpfs of the given size on the folder (made when missing).
    MountedFolder(QString folder, qint64 bytes);
    // The source folder bound onto the folder (made when missing).
    static MountedFolder binding(const QString &source, QString folder);
    ~MountedFolder();
    MountedFolder(const MountedFolder &) = delete;
    MountedFolder &operator=(const MountedFolder &) = delete;

    bool effective() const { return m_mounted; }
    const QString &path() const { return m_folder; }
    // From now on nothing on it can be changed, as on a read-only medium.
    bool makeReadOnly();

private:
    struct Bind {};
    MountedFolder(const QString &source, QString folder, Bind);

    QString m_folder;
    bool m_mounted = false;
    bool m_binding = false;
};
