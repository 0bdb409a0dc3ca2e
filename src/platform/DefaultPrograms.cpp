#include "platform/DefaultPrograms.h"

#include "platform/CommandLine.h"
#include "platform/FileAssociations.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

} // namespace

DefaultPrograms::DefaultPrograms(const FileAssociations &associations, QString searchPath)
    : m_associations(associations), m_folders(searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
{
}

const QStringList &DefaultPrograms::commonTextViewers()
{
    static const QStringList names{QStringLiteral("gnome-text-editor"),
                                   QStringLiteral("gedit"),
                                   QStringLiteral("kate"),
                                   QStringLiteral("kwrite"),
                                   QStringLiteral("mousepad"),
                                   QStringLiteral("xed"),
                                   QStringLiteral("pluma"),
                                   QStringLiteral("featherpad"),
                                   QStringLiteral("leafpad"),
                                   QStringLiteral("geany"),
                                   QStringLiteral("xedit")};
    return names;
}

const QStringList &DefaultPrograms::commonPictureViewers()
{
    // Viewers that read PCX and TGA pictures.
    static const QStringList names{QStringLiteral("gwenview"), QStringLiteral("nomacs"), QStringLiteral("gimp"),
                                   QStringLiteral("display"), QStringLiteral("xnview")};
    return names;
}

QString DefaultPrograms::associated(const QString &extension) const
{
    const QString fileClass = m_associations.classOf(extension);
    if (fileClass.isEmpty())
        return {};
    const QString program = CommandLine::split(m_associations.openCommand(fileClass)).program;
    return isProgram(program) ? program : QString();
}

QString DefaultPrograms::onPath(const QStringList &names) const
{
    for (const QString &name : names) {
        const QString found = QStandardPaths::findExecutable(name, m_folders);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString DefaultPrograms::textViewer() const
{
    const QString program = associated(QStringLiteral(".txt"));
    return program.isEmpty() ? onPath(commonTextViewers()) : program;
}

QString DefaultPrograms::pictureViewer() const
{
    for (const char *extension : {".pcx", ".tga"}) {
        const QString program = associated(QLatin1String(extension));
        if (!program.isEmpty())
            return program;
    }
    return onPath(commonPictureViewers());
}
