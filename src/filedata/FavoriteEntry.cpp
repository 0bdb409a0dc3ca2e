#include "filedata/FavoriteEntry.h"

#include "files/NameTest.h"
#include "frame/Conversions.h"
#include "frame/PathHelpers.h"
#include "platform/FileSystem.h"
#include "platform/KivError.h"
#include "platform/PathRules.h"

#include <QRegularExpression>

namespace FavoriteEntry {

namespace {

const QString favoritesError = QStringLiteral("Favorites Error");

MessageRequest warning(const QString &text, const QString &title)
{
    return messageRequest(text, title, Msg::OkOnly, Msg::Exclamation);
}

// "( 53: 5)": the error and step numbers, each with its sign place.
QString numbers(int error, int step)
{
    return QStringLiteral("(") + Conv::numText(error) + QLatin1Char(':') + Conv::numText(step) + QLatin1Char(')');
}

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line starts no line
    return lines;
}

} // namespace

QString entryFileName(const QString &name)
{
    if (name.right(4).toUpper() == QLatin1String(".KFE"))
        return name;
    return name + QStringLiteral(".kfe");
}

QString headerLine(const QString &programversion)
{
    return QStringLiteral("<< Favorites Data File ") + programversion.trimmed() + QStringLiteral("... Do Not Edit");
}

WriteResult write(const QString &name, const QString &folder, const QString &target, const QString &programversion)
{
    WriteResult result;
    const QString fileName = entryFileName(name);
    if (IsInvalidName(fileName)) {
        result.status = WriteResult::Refused;
        return result;
    }
    const QString lost = Conv::lostPathCharacters(target);
    if (!lost.isEmpty()) {
        result.status = WriteResult::Refused;
        result.message =
            warning(QStringLiteral("The Path of this File holds Characters a Favorites Entry cannot keep: ") + lost +
                        QStringLiteral("\r\nRename the File or its Folder and try again."),
                    favoritesError);
        return result;
    }
    result.path = PathRules::host().join(folder, fileName);
    if (PathHelpers::FileExists(result.path)) {
        result.status = WriteResult::Exists;
        result.message = warning(QStringLiteral("An Entry With that Name already Exists..."), favoritesError);
        return result;
    }
    try {
        const qint64 size = FileSystem::fileSize(target);
        if (size < 0)
            throw KivError(ErrNo::FileNotFound, QStringLiteral("File not found"));
        Conv::writeDataLines(result.path, {headerLine(programversion), target, Conv::numText(size)});
    } catch (const KivError &error) {
        result.status = WriteResult::Failed;
        result.message =
            warning(QStringLiteral("Could Not Update The Favorites Entry... Error  ") + numbers(error.number(), 5),
                    favoritesError);
    }
    return result;
}

ReadResult read(const QString &path, const QString &programFolder, const QString &gameFolder)
{
    ReadResult result;
    const QString file = entryFileName(path);
    QString target;
    bool found = false;
    try {
        const QStringList lines = linesOf(Conv::readDataText(file));
        for (const QString &line : lines) {
            if (line.trimmed().startsWith(QLatin1String("<<")))
                continue;
            target = line.trimmed();
            found = true;
            break;
        }
        if (!found)
            throw KivError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    } catch (const KivError &error) {
        result.status = ReadResult::Unreadable;
        result.messages << warning(QStringLiteral("Could Not Load The Favorite Entries Data... It may be Corrupt."),
                                   QStringLiteral("Favorites Error  ") + numbers(error.number(), 2));
        return result;
    }

    const PathRules &rules = PathRules::host();
    result.status = ReadResult::Selected;
    if (target == QLatin1String("##01")) {
        target = FileSystem::resolveCase(
            rules.join(rules.join(programFolder, QStringLiteral("Help")), QStringLiteral("Updatedfav.htm")));
    } else if (target == QLatin1String("##02")) {
        target = FileSystem::resolveCase(rules.join(gameFolder, QStringLiteral("Duke3d.grp")));
    } else {
        if (!PathHelpers::FileExists(target)) {
            result.status = ReadResult::Missing;
            result.messages << warning(QStringLiteral("The File associated with this Entry No Longer Exists...") +
                                           QStringLiteral("\r\n\r\n") + target,
                                       QStringLiteral("File Not Found"));
        }
        if (target.right(4).toLower() == QLatin1String(".kfe")) {
            result.status = ReadResult::Illegal;
            result.messages << warning(
                QStringLiteral("This File related to this Favorites Entry is Another Favorites Entry..."),
                QStringLiteral("Illegal Favorites Entry"));
            return result;
        }
    }
    result.target = target;
    result.folder = PathHelpers::GetFolder(target);
    result.fileName = PathHelpers::GetFileName(target);
    return result;
}

QString shownLabel(const QString &displayName)
{
    if (displayName.endsWith(QLatin1String(".kfe"), Qt::CaseSensitive))
        return displayName.left(displayName.size() - 4);
    return displayName;
}

} // namespace FavoriteEntry
