#pragma once

#include <QList>
#include <QString>
#include <optional>

class SettingsStore;

// What the main window's unload step saves into "Settings", decided from the
// state the run ends in, and whether it runs the silent update check.
namespace ShutdownSave {

struct State {
    bool Loading = false;  // start-up did not finish
    bool PremExit = false; // the run ends after a fault or a reset
    bool minimised = false;
    // Widths of the explorer list's columns 0 to 3 in the list's own units;
    // a width that could not be read is left out.
    std::optional<int> fileColumns[4];
    // The window's edges and size in twips.
    int top = 0, left = 0, width = 0, height = 0;
    QString splitpos; // the explorer split position, saved as it is
    int UpdateCheck = 0;
};

struct Write {
    QString key;
    QString value;
};

struct Plan {
    QList<Write> writes; // in order, into "Settings"
    bool checkUpdate = false;
};

Plan plan(const State &state);

// Writes the plan into the application's "Settings", passing over a value
// that cannot be written so that the others are still saved.
void save(SettingsStore &store, const QString &app, const Plan &plan);

} // namespace ShutdownSave
