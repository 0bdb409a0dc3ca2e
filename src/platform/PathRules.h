#pragma once

#include <QChar>
#include <QString>

// The program's path rules. The Windows instance keeps the program's own
// rules (backslash, "three characters or fewer is a drive root", "second
// character is ':'"); the host instance applies the same ideas to the host's
// paths. Program code builds paths through these and never hard-codes a
// separator or a drive letter.
class PathRules {
public:
    static const PathRules &windows();
    static const PathRules &host();

    QChar separator() const { return m_separator; }

    // A drive root: "C:\", "C:" on Windows; "/" on the host.
    bool isRoot(const QString &path) const;
    // A root loses its trailing separator: "C:\" becomes "C:", and "/" becomes
    // the empty text that stands for the host root in joined paths. On
    // Windows any text of exactly three characters loses its third.
    QString stripRoot(const QString &path) const;
    // Folder and name joined by one separator; a folder that already ends in
    // the separator (a root) takes none. join("", "x") is "/x" on the host,
    // as a program folder in the root is held as empty text.
    QString join(const QString &folder, const QString &name) const;
    // The text after the last separator; the whole text when there is none.
    QString fileName(const QString &path) const;
    // The text before the last separator; empty when there is none.
    QString folder(const QString &path) const;
    // Windows: the second character is ':'. Host: starts with '/'.
    bool isAbsolute(const QString &path) const;
    // Whether the path ends with the separator.
    bool endsWithSeparator(const QString &path) const;

private:
    PathRules(QChar separator, bool windowsRules) : m_separator(separator), m_windows(windowsRules) {}

    QChar m_separator;
    bool m_windows;
};
