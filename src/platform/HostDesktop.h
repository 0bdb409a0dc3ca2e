#pragma once

#include "platform/Desktop.h"

class HostDesktop : public Desktop {
public:
    bool openUrl(const QString &url) override;
    bool openFile(const QString &path) override;
    QString systemOpener() const override;
    void showFileProperties(const QString &path) override;
    bool openShellFind() override { return false; }
    bool sendKeys(const QString &) override { return false; }
};
