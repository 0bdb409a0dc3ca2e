#pragma once

#include <QString>

// Host file-system lookups shared by the program.
namespace FileSystem {

// True when a file or a folder exists at the path; false for empty text.
bool exists(const QString &path);

// The path with each component looked up without regard to letter case: an
// existing entry keeps its own spelling, and the first component that does
// not exist keeps the given spelling with everything after it. A file the
// program names itself (DUKE3D.CFG, GAME.CON, ...) is found through this so
// that it is used or overwritten, never given a twin in another case.
QString resolveCase(const QString &path);

// True when the path names a regular file (links followed); a folder, a
// named pipe or a device is none.
bool isRegularFile(const QString &path);

// The size in bytes of a file; -1 when it is missing.
qint64 fileSize(const QString &path);

// Renames within one file system, never replacing an existing entry and
// never falling back to a copy (which would write straight into the final
// name); errno tells why it failed (EXDEV for another file system, EEXIST
// for a taken name).
bool renameNoReplace(const QString &from, const QString &to);

// True when anything has the name, a link that leads nowhere too.
bool present(const QString &path);

// The root, or the top folder of a mounted file system (a drive of its own).
bool isMountPoint(const QString &path);

// What one look at an entry tells, links not followed.
struct EntryLook {
    bool present = false;
    bool folder = false; // a folder itself, not a link to one
    bool link = false;
    quint64 device = 0;
};
EntryLook look(const QString &path);

// True when both paths lie on one file system, so a move between them is a
// rename; false when either is missing.
bool sameFileSystem(const QString &a, const QString &b);

// The bytes of a file, or of every file under a folder (links not followed).
qint64 treeBytes(const QString &path);
// Told of each path that treeBytes counts, on the thread that counts it;
// none by default. A test sees there which thread reads a copy's sizes.
using TreeBytesWatcher = void (*)(const QString &path);
void watchTreeBytes(TreeBytesWatcher watcher);

// The path with every link resolved, or the clean absolute path where it
// does not exist.
QString canonical(const QString &path);

} // namespace FileSystem
