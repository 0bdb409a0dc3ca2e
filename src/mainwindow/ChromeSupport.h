#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

class ProgramContext;
class QWidget;

// Small services the main window's dialogs share.
namespace ChromeSupport {

// Puts a window in the middle of its owner (the program's active window);
// with no shown owner the window stays where it is.
void centreOnOwner(ProgramContext &ctx, QWidget &window);
// Moves a window's outer top-left corner to a place in twips on the screen.
void moveToTwips(QWidget &window, QPoint twips);

// Writes values of one settings section in order. A store that cannot be
// written says so in a message naming the error and stops there; true when
// every value was written.
bool writeSettings(ProgramContext &ctx, const QString &section, const QList<QPair<QString, QString>> &values);

} // namespace ChromeSupport
