#pragma once

#include <QString>
#include <QStringList>

class FileAssociations;

// This desktop's own programs where the program names a Windows one as a
// default: the text viewer in Notepad.exe's place and the screenshot viewer
// in the picture viewer's. Each is the program the desktop opens such files
// with (its MIME defaults), else a common one found on the PATH; empty when
// there is none.
class DefaultPrograms {
public:
    explicit DefaultPrograms(const FileAssociations &associations, QString searchPath = qEnvironmentVariable("PATH"));

    // For plain text.
    QString textViewer() const;
    // For PCX screenshots: the program for PCX, then for TGA pictures, else
    // a common viewer that reads both.
    QString pictureViewer() const;

    // The common programs looked for on the PATH, in this order.
    static const QStringList &commonTextViewers();
    static const QStringList &commonPictureViewers();

private:
    QString associated(const QString &extension) const;
    QString onPath(const QStringList &names) const;

    const FileAssociations &m_associations;
    QStringList m_folders;
};
