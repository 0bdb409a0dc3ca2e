#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

// What a search's walk and filters ask of the window that runs them: whether
// the player has stopped the search, the folder being visited (where the
// window shows it and lets its events run), and the messages to show, which
// the search waits for.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    virtual bool stopRequested() = 0;
    virtual void visiting(const QString &folder, const QStringList &subfolders) = 0;
    virtual Msg::Answer message(const MessageRequest &request) = 0;
};
