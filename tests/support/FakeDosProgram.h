#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A real DOS program for the end-to-end tests: 141 bytes of 8086 code, a .COM
// image (DOS runs a file named .EXE without an MZ header as a .COM). It
// writes its command tail, byte for byte, into TAIL.TXT and its environment
// block (NAME=value strings, each ended by a NUL, then one more NUL) into
// ENV.TXT, both in its own folder, and exits.
namespace FakeDosProgram {

QByteArray image();

// Writes the program to a path, replacing any file there.
bool write(const QString &path);

} // namespace FakeDosProgram

// A temporary folder that DOS programs reach through E:, every name of its
// path being a DOS name: under the system's temporary folder when its path
// has DOS names, else under /tmp.
class DosTempDir {
public:
    DosTempDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};
