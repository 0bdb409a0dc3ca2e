#pragma once

#include <QString>

// Makes a folder one in which no file can be created, for the length of a
// test: its write permissions go, and, for root (whom permissions do not
// stop), it is marked immutable as well, or, on a file system without that
// mark (tmpfs, overlays), bound read-only onto itself. effective() tells
// whether that worked here; a test skips when it did not.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool effective() const;

private:
    QString m_folder;
    bool m_immutable = false;
    bool m_bound = false;
};
