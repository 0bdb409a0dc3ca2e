#include "frame/ShutdownSave.h"

#include "frame/SettingsKeys.h"
#include "platform/KivError.h"
#include "platform/SettingsStore.h"

namespace ShutdownSave {

namespace K = SettingsKeys;

Plan plan(const State &state)
{
    Plan p;
    // A run that never finished starting, or that ends after a fault or a
    // settings reset, must not write its half-made state over the player's.
    if (state.Loading || state.PremExit)
        return p;
    for (int i = 0; i < 4; ++i)
        if (state.fileColumns[i])
            p.writes.append({K::fileColumn[i].name, QString::number(*state.fileColumns[i])});
    // A minimised window's place says nothing of where the player wants it.
    if (!state.minimised) {
        p.writes.append({K::windowTop.name, QString::number(state.top)});
        p.writes.append({K::windowLeft.name, QString::number(state.left)});
        p.writes.append({K::windowWidth.name, QString::number(state.width)});
        p.writes.append({K::windowHeight.name, QString::number(state.height)});
        p.writes.append({K::splitBar.name, state.splitpos});
    }
    p.checkUpdate = state.UpdateCheck == 1;
    return p;
}

void save(SettingsStore &store, const QString &app, const Plan &plan)
{
    for (const Write &w : plan.writes) {
        try {
            store.write(app, K::section, w.key, w.value);
        } catch (const KivError &) {
            // The program ends all the same; the other values still count.
        }
    }
}

} // namespace ShutdownSave
