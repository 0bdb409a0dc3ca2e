#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class ProgramContext;

// What the main window does once it is first shown: the sound card's batch
// file at the first activation, and the tasks its one-shot timer runs half a
// second later.
namespace FirstActivation {

// Writes and starts Blaster.bat when the options ask for it and nothing has
// run it yet in this run. A failure is reported and start-up goes on.
void setBlaster(ProgramContext &ctx);

// The deferred tasks in the order they run. The tips window belongs to the
// main window, which passes how to show it when its box is ticked.
struct Task {
    QString name;
    std::function<void()> run;
};
QList<Task> deferredTasks(ProgramContext &ctx, const std::function<void()> &showTipsIfTicked);

// A favorites setting of the old single-file format (ending ".KFL" in any
// letter case).
bool isOldFavoritesSetting(const QString &setting);
// Replaces such a setting by the favorites folder (and says so).
void convertOldFavorites(ProgramContext &ctx);

// This version's release date; the update reminder comes more than 60 days
// after it.
QDate releaseDate();
bool updateReminderDue(const QDate &today);
QString updateReminderText();
// Offers the update check once, in the run whose first-run wizard allowed it.
void offerUpdate(ProgramContext &ctx);

} // namespace FirstActivation
