#pragma once

#include <QString>
#include <QStringList>

// The root of the file-type classes, as the program names it when it asks for
// an association.
constexpr quint32 HkeyClassesRoot = 0x80000000u;

// File-type associations, read only: the class of a file extension and the
// command that opens a file of that class.
class FileAssociations {
public:
    virtual ~FileAssociations() = default;

    // The class of an extension such as ".pcx"; empty when none is known.
    virtual QString classOf(const QString &extension) const = 0;
    // The open command of a class, a command line whose first word is the
    // program; empty when none is known.
    virtual QString openCommand(const QString &fileClass) const = 0;
};

// Knows no association at all.
class NoFileAssociations : public FileAssociations {
public:
    QString classOf(const QString &) const override { return {}; }
    QString openCommand(const QString &) const override { return {}; }
};

// The desktop's own associations: the class of an extension is its MIME type,
// and the open command of a MIME type is the Exec line of its default
// application as the desktop's mimeapps.list files (or, failing those, the
// mimeinfo.cache files) name it. The program of the command is made an
// absolute path in double quotes, so that it reads as one word.
class HostFileAssociations : public FileAssociations {
public:
    QString classOf(const QString &extension) const override;
    QString openCommand(const QString &fileClass) const override;

    // The Exec value of a desktop entry turned into an open command.
    static QString commandFromExec(const QString &exec);

private:
    static QStringList configFolders();
    static QStringList applicationFolders();
    QString desktopFileOf(const QStringList &mimeNames) const;
};
