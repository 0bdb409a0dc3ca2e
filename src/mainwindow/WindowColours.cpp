#include "mainwindow/WindowColours.h"

#include "frame/Conversions.h"
#include "frame/SettingsKeys.h"
#include "platform/KivError.h"
#include "platform/SettingsStore.h"

#include <cmath>

namespace WindowColours {

std::optional<Code> parse(const QString &stored)
{
    double number = 0;
    try {
        number = Conv::toNumber(stored);
    } catch (const KivError &) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(number);
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
        return std::nullopt;
    const Code code = Code(whole);
    if (code >= 0)
        return code <= 0xFFFFFF ? std::optional<Code>(code) : std::nullopt;
    if ((quint32(code) & 0x7FFFFF00u) != 0 || systemIndex(code) > lastSystemIndex)
        return std::nullopt;
    return code;
}

const QStringList &keys()
{
    namespace K = SettingsKeys;
    static const QStringList names = {
        K::explorerProgram.name,  K::explorerWindow.name,  K::explorerText.name,
        K::favoritesProgram.name, K::favoritesWindow.name, K::favoritesText.name,
    };
    return names;
}

std::array<std::optional<Code>, itemCount> load(const SettingsStore &store, const QString &app)
{
    std::array<std::optional<Code>, itemCount> colours{};
    for (int i = 0; i < itemCount; ++i)
        colours[i] = parse(store.read(app, SettingsKeys::section, keys().at(i), SettingsKeys::explorerProgram.missing));
    return colours;
}

} // namespace WindowColours
