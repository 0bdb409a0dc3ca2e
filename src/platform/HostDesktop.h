#pragma once

#include "platform/Desktop.h"

class HostDesktop : public Desktop {
public:
    bool openUrl(const QString &url) override;
    bool openFile(const QString &path) override;
    QString systemOpener() const override;
    void showFileProperties(const QString &path) override;
    bool openShellFind() override { return false; }
    // Through the X server's test extension (XTestKeys).
    bool sendKeys(const QByteArray &keys, qint64 processId) override;
};
