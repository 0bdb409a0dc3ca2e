#pragma once

#include "platform/Dialogs.h"

// The host dialog layer: Qt's message boxes, input box and pickers.
class WidgetDialogs : public Dialogs {
public:
    Msg::Answer message(const MessageRequest &request) override;
    QString input(const InputRequest &request) override;
    std::optional<QString> inputOrCancel(const InputRequest &request) override;
    QString openFile(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    QString pickFolder(const QString &title, const QString &startFolder) override;
    int pickColour(int initial) override;
    void runModal(QWidget &window) override;

    // "Programs (*.exe)|*.exe|All Files (*.*)|*.*" as Qt writes filters.
    static QString qtFilter(const QString &filter);
    // Where the file dialog opens: the start folder with the file name in it;
    // a file name that is a full path (the choice kept from an earlier use)
    // stands for itself.
    static QString startPath(const QString &startFolder, const QString &fileName);
    // Widens a window too narrow for the title the desktop draws over it
    // (with the title bar's buttons), keeping its centre and staying on its
    // screen; a window that fits is left as it is.
    static void fitTitle(QWidget &window);
    // How wide a window must be for the desktop to draw this title whole.
    static int titleRoom(const QString &title);
};
