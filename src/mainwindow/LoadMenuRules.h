#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Which items of the Load menu and of the context menu fit the selection,
// and the captions of the context menu's file operations in each view mode.
namespace LoadMenuRules {

// The items whose visibility follows the selection, in both menus.
const QStringList &selectionItems();

// The visibility of every item of selectionItems() (and of "mnuop") for the
// selection kind (the upper-cased last four characters of the file name)
// while the search window is shown or not.
QMap<QString, bool> visibility(const QString &kind, bool searchShown);

// The captions of "rcrm", "rccmt", "rcdelm" and "rcmmt" for a view mode;
// empty for a mode that leaves them as they are.
QMap<QString, QString> popupCaptions(const QString &viewmode);

} // namespace LoadMenuRules
