#pragma once

#include <QDir>
#include <QString>

struct FileOpWatch;

// The steps that copies, moves and their journals are made of, on the
// player's files. Failures throw KivError with a message that names the file
// as the player sees it.
namespace FileCopy {

// Thrown on the operation's thread when the progress cancelled it.
struct Cancelled {};

// Throws Cancelled once the watch is cancelled.
void goOn(FileOpWatch *watch);

[[noreturn]] void throwErrno(int error, const QString &what);

// Whether anything (a dangling link too) has this name.
bool present(const QString &path);
// Whether the path is a folder itself, not a link to one.
bool isFolder(const QString &path);
bool removeTree(const QString &path);
// Renames without replacing anything; false with errno set.
bool renameEntry(const QString &from, const QString &to);
// Makes the entries of a folder (new names, renames) durable.
void syncFolder(const QString &folder);

// A hidden name beside the target for a side file of one operation:
// ".<name>.kiv-<tag>-" and eight hexadecimal digits, the number's.
QString sideName(const QString &target, const char *tag, quint32 number);

QString cleanAbsolute(const QString &path);
bool isInside(const QString &path, const QString &folder);
// The target with its folder's links resolved: a folder reached through a
// link may lie inside the source.
QString canonicalTarget(const QString &target);

// Where a copy is made: under a side name, while every message names the
// entry by the final name that the player sees.
struct CopyTarget {
    QString path;  // what is written
    QString shown; // the same entry under its final name

    CopyTarget entry(const QString &name) const { return {QDir(path).filePath(name), QDir(shown).filePath(name)}; }
};

// Copies a file, a link or a whole folder to a new path that does not exist
// yet, with each file's bytes, times and mode; with syncEach each file is on
// disk before this returns, else the caller puts the file system on disk at
// once. What it made is left for the caller's roll-back when it throws.
void copyTree(const QString &from, const CopyTarget &to, FileOpWatch *watch, bool syncEach);

// Puts everything written to the file system that holds the folder on disk:
// for thousands of files one wait instead of one each.
void syncFileSystemOf(const CopyTarget &folder);

} // namespace FileCopy
