#include "platform/FileAssociations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace {

QString homeFolder()
{
    return QDir::homePath();
}

QStringList pathList(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    QStringList folders = (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString &folder : folders)
        folder = QDir::cleanPath(folder);
    return folders;
}

QString oneFolder(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::cleanPath(value.isEmpty() ? fallback : value);
}

// The key=value lines of one group of a desktop-style file; keys keep their
// case, later duplicates are ignored.
QList<QPair<QString, QString>> readGroup(const QString &path, const QString &group)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return entries;
}

QString valueOf(const QList<QPair<QString, QString>> &entries, const QString &key)
{
    for (const auto &entry : entries)
        if (entry.first == key)
            return entry.second;
    return {};
}

// The string escapes of desktop entry values.
QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        if (n == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + QString(n);
    }
    return out;
}

} // namespace

QString HostFileAssociations::classOf(const QString &extension) const
{
    QString suffix = extension.trimmed();
    if (suffix.isEmpty())
        return {};
    if (!suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + suffix);
    return types.isEmpty() ? QString() : types.first().name();
}

QString HostFileAssociations::openCommand(const QString &fileClass) const
{
    if (fileClass.trimmed().isEmpty())
        return {};
    QStringList names{fileClass};
    const QMimeType type = QMimeDatabase().mimeTypeForName(fileClass);
    if (type.isValid()) {
        if (!names.contains(type.name()))
            names.append(type.name());
        for (const QString &alias : type.aliases())
            if (!names.contains(alias))
                names.append(alias);
    }
    const QString desktopFile = desktopFileOf(names);
    if (desktopFile.isEmpty())
        return {};
    const QString exec = valueOf(readGroup(desktopFile, QStringLiteral("Desktop Entry")), QStringLiteral("Exec"));
    return exec.isEmpty() ? QString() : commandFromExec(exec);
}

QStringList HostFileAssociations::configFolders()
{
    QStringList folders{oneFolder("XDG_CONFIG_HOME", homeFolder() + QStringLiteral("/.config"))};
    folders += pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    return folders;
}

QStringList HostFileAssociations::applicationFolders()
{
    QStringList folders{oneFolder("XDG_DATA_HOME", homeFolder() + QStringLiteral("/.local/share"))};
    folders += pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString &folder : folders)
        folder += QStringLiteral("/applications");
    return folders;
}

QString HostFileAssociations::desktopFileOf(const QStringList &mimeNames) const
{
    const QStringList appFolders = applicationFolders();
    auto installed = [&appFolders](const QString &id) -> QString {
        if (!id.endsWith(QStringLiteral(".desktop")))
            return {};
        QString nested = id;
        nested.replace(QLatin1Char('-'), QLatin1Char('/'));
        for (const QString &folder : appFolders)
            for (const QString &candidate : {folder + QLatin1Char('/') + id, folder + QLatin1Char('/') + nested})
                if (QFileInfo(candidate).isFile())
                    return candidate;
        return {};
    };
    auto firstInstalled = [&](const QString &listFile, const QString &group) -> QString {
        const auto entries = readGroup(listFile, group);
        for (const QString &mime : mimeNames)
            for (const QString &id : valueOf(entries, mime).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString found = installed(id.trimmed());
                if (!found.isEmpty())
                    return found;
            }
        return {};
    };

    // The player's and the system's chosen defaults, in the desktop's order.
    QStringList lists;
    for (const QString &folder : configFolders())
        lists << folder + QStringLiteral("/mimeapps.list");
    for (const QString &folder : appFolders)
        lists << folder + QStringLiteral("/mimeapps.list") << folder + QStringLiteral("/defaults.list");
    for (const QString &list : lists) {
        const QString found = firstInstalled(list, QStringLiteral("Default Applications"));
        if (!found.isEmpty())
            return found;
    }
    // Else any installed application that takes the type.
    for (const QString &folder : appFolders) {
        const QString found = firstInstalled(folder + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache"));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString HostFileAssociations::commandFromExec(const QString &exec)
{
    const QString line = unescapeValue(exec).trimmed();
    if (line.isEmpty())
        return {};
    QString program;
    qsizetype pos = 0;
    if (line.startsWith(QLatin1Char('"'))) {
        for (pos = 1; pos < line.size(); ++pos) {
            const QChar c = line.at(pos);
            if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
                program += line.at(++pos);
                continue;
            }
            if (c == QLatin1Char('"')) {
                ++pos;
                break;
            }
            program += c;
        }
    } else {
        while (pos < line.size() && !line.at(pos).isSpace())
            program += line.at(pos++);
    }
    const QString rest = line.mid(pos);
    const QString found = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return line;
    return QLatin1Char('"') + found + QLatin1Char('"') + rest;
}
