#include "platform/DosView.h"

#include "platform/CommandLine.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A name or an extension: the given number of characters at most, each one
// that DOS takes in a file name.
bool dosNamePart(const QString &part, qsizetype longest)
{
    static const QString punctuation = QStringLiteral("!#$%&'()-@^_`{}~");
    if (part.isEmpty() || part.size() > longest)
        return false;
    for (QChar c : part) {
        const char16_t u = c.unicode();
        const bool letterOrDigit = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!letterOrDigit && !punctuation.contains(c))
            return false;
    }
    return true;
}

bool isDevice(const QString &base)
{
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL"), QStringLiteral("CLOCK$")};
    const QString upper = base.toUpper();
    if (devices.contains(upper))
        return true;
    return upper.size() == 4 && (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
           upper.at(3) >= QLatin1Char('1') && upper.at(3) <= QLatin1Char('9');
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString DosView::driveFolder(QChar drive) const
{
    auto mounted = [](const QString &folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? absoluteClean(folder) : QString();
    };
    switch (drive.toUpper().unicode()) {
    case 'C':
        return mounted(gameFolder);
    case 'D':
        return mounted(programFolder);
    case 'E':
        return QStringLiteral("/");
    default:
        return QString();
    }
}

QString DosView::dosForm(const QString &path) const
{
    if (!FileSystem::exists(path))
        return QString();
    const QString full = absoluteClean(path);
    for (const char letter : {'C', 'D', 'E'}) {
        const QString folder = driveFolder(QLatin1Char(letter));
        if (folder.isEmpty())
            continue;
        QString below;
        if (full == folder)
            below.clear();
        else if (folder == QLatin1String("/"))
            below = full.mid(1);
        else if (full.startsWith(folder + QLatin1Char('/')))
            below = full.mid(folder.size() + 1);
        else
            continue;
        QString dos = QLatin1Char(letter) + QStringLiteral(":");
        bool reached = true;
        if (!below.isEmpty()) {
            for (const QString &name : below.split(QLatin1Char('/'))) {
                if (!isDosName(name)) {
                    reached = false;
                    break;
                }
                dos += QLatin1Char('\\') + name.toUpper();
            }
        }
        if (reached)
            return dos;
    }
    return QString();
}

QString DosView::shortPath(const QString &path) const
{
    if (hostGame)
        return FileSystem::exists(path) ? path : QString();
    return dosForm(path);
}

bool DosView::isDosName(const QString &name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    if (!dosNamePart(base, 8) || isDevice(base))
        return false;
    return dot < 0 || dosNamePart(name.mid(dot + 1), 3);
}

QString DosView::noDosFormMessage(const QString &path)
{
    return QStringLiteral("DOS programs cannot reach %1: every name in its path must be a DOS name of up to 8 "
                          "letters or digits with an extension of up to 3 (such as DUKE3D.CFG), without blanks. "
                          "Rename it, or choose another file.")
        .arg(path);
}

bool isHostProgram(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    if (!CommandLine::isDosProgramName(info.fileName()))
        return true;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("#!") || head == QByteArray("\x7f"
                                                       "ELF");
}
