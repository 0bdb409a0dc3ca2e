#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QStringList>

class HostDesktop : public Desktop {
public:
    bool openUrl(const QString &url) override;
    bool openFile(const QString &path) override;
    QString systemOpener() const override;
    void showFileProperties(const QString &path) override;
    // The desktop's own file search tool, the first of the usual ones on the
    // PATH, started with its argument list; false when none is installed.
    bool openShellFind() override;
    // The tools looked for, in order: the program and its arguments.
    static QList<QStringList> findTools();
    // Through the X server's test extension (XTestKeys).
    bool sendKeys(const QByteArray &keys, qint64 processId) override;
};
