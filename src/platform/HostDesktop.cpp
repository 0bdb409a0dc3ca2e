#include "platform/HostDesktop.h"

#include "platform/XTestKeys.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool HostDesktop::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool HostDesktop::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString HostDesktop::systemOpener() const
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

QList<QStringList> HostDesktop::findTools()
{
    return {{QStringLiteral("catfish")},          {QStringLiteral("kfind")},
            {QStringLiteral("mate-search-tool")}, {QStringLiteral("gnome-search-tool")},
            {QStringLiteral("searchmonkey")},     {QStringLiteral("fsearch")},
            {QStringLiteral("angrysearch")}};
}

bool HostDesktop::openShellFind()
{
    for (const QStringList &tool : findTools()) {
        const QString program = QStandardPaths::findExecutable(tool.first());
        if (!program.isEmpty())
            return QProcess::startDetached(program, tool.mid(1));
    }
    return false;
}

void HostDesktop::showFileProperties(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    const QLocale locale;
    QString text = QStringLiteral("Name: %1\nFolder: %2\nKind: %3\n")
                       .arg(info.fileName(), info.absolutePath(),
                            info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File"));
    if (!info.isDir())
        text += QStringLiteral("Size: %1 bytes\n").arg(locale.toString(info.size()));
    text += QStringLiteral("Modified: %1\n").arg(locale.toString(info.lastModified(), QLocale::LongFormat));
    text += QStringLiteral("Read-only: %1").arg(info.isWritable() ? QStringLiteral("No") : QStringLiteral("Yes"));
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("%1 Properties").arg(info.fileName()), text,
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool HostDesktop::sendKeys(const QByteArray &keys, qint64 processId)
{
    return XTestKeys::send(keys, processId);
}
