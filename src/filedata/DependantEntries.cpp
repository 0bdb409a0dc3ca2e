#include "filedata/DependantEntries.h"

#include "frame/Conversions.h"
#include "platform/PathRules.h"

#include <QFileInfo>

namespace DependantEntries {

namespace {

// A folder's real path: links followed, one spelling.
QString realFolder(const QString &folder)
{
    return QFileInfo(folder.isEmpty() ? QStringLiteral("/") : folder).canonicalFilePath();
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString real = realFolder(a);
    return !real.isEmpty() && real == realFolder(b);
}

} // namespace

QString entryFor(const QString &path, const QString &mapFolder)
{
    const PathRules &host = PathRules::host();
    return sameFolder(host.folder(path), mapFolder) ? host.fileName(path) : path;
}

Refusal check(const QString &path, const QString &entry, const QStringList &list, const QString &gameFolder)
{
    if (!Conv::lostPathCharacters(path).isEmpty())
        return Refusal::Lost;
    const QFileInfo info(path);
    const PathRules &host = PathRules::host();
    if (sameFolder(host.folder(path), gameFolder) ||
        (info.exists() && sameFolder(QFileInfo(info.canonicalFilePath()).absolutePath(), gameFolder)))
        return Refusal::GameFolder;
    if (!info.exists())
        return Refusal::Missing;
    if (info.isDir())
        return Refusal::Folder;
    if (entry.contains(QLatin1Char(',')))
        return Refusal::Comma;
    if (list.contains(entry, Qt::CaseInsensitive))
        return Refusal::Duplicate;
    return Refusal::None;
}

MessageRequest message(Refusal refusal, const QString &path, const QString &entry)
{
    switch (refusal) {
    case Refusal::Lost:
        return messageRequest(QStringLiteral("A Dependant File whose Path holds the Characters ") +
                                  Conv::lostPathCharacters(path) +
                                  QStringLiteral(" cannot be Listed...\r\n"
                                                 "Rename the File or its Folder and Add it again."),
                              path, Msg::OkOnly, Msg::Exclamation);
    case Refusal::GameFolder:
        return messageRequest(QStringLiteral("These Files are already in the Duke Nukem Folder"),
                              QStringLiteral("File Error"), Msg::OkOnly, Msg::Exclamation);
    case Refusal::Missing:
        return messageRequest(QStringLiteral("This file no Longer exists..."), QStringLiteral("FFile"), Msg::OkOnly,
                              Msg::Exclamation);
    case Refusal::Folder:
        return messageRequest(QStringLiteral("A Folder cannot be a Dependant File... Select the Files in it."), path,
                              Msg::OkOnly, Msg::Exclamation);
    case Refusal::Comma:
        return messageRequest(QStringLiteral("A Dependant File whose Path holds a Comma cannot be Listed...\r\n"
                                             "Rename the File or its Folder and Add it again."),
                              path, Msg::OkOnly, Msg::Exclamation);
    case Refusal::Duplicate:
        return messageRequest(QStringLiteral("    That File has already been added to the List ...    "), entry,
                              Msg::OkOnly, Msg::Exclamation);
    case Refusal::None:
        break;
    }
    return {};
}

MessageRequest fullMessage()
{
    return messageRequest(QStringLiteral("You have Reached the Maximum of 99 Files"), QStringLiteral("Full"),
                          Msg::OkOnly, Msg::Exclamation);
}

} // namespace DependantEntries
