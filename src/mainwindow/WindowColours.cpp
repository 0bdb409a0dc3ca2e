#include "mainwindow/WindowColours.h"

#include "frame/Conversions.h"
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
    static const QStringList names = {
        QStringLiteral("Explorer Program"),  QStringLiteral("Explorer Window"),  QStringLiteral("Explorer Text"),
        QStringLiteral("Favorites Program"), QStringLiteral("Favorites Window"), QStringLiteral("Favorites Text"),
    };
    return names;
}

std::array<std::optional<Code>, itemCount> load(const SettingsStore &store, const QString &app)
{
    std::array<std::optional<Code>, itemCount> colours{};
    for (int i = 0; i < itemCount; ++i)
        colours[i] = parse(store.read(app, QStringLiteral("Settings"), keys().at(i), QStringLiteral("D")));
    return colours;
}

} // namespace WindowColours
