#pragma once

#include <QString>

// File attributes as the program resets them before it replaces or deletes
// one of its own files.
namespace FileAttributes {

// Gives the file the attributes of a normal file: readable and writable by
// its owner. False when nothing is there or the change is refused.
bool setNormal(const QString &path);

} // namespace FileAttributes
