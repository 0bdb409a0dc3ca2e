#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class SettingsStore;

// The window colours as the program stores them: the decimal text of a
// signed 32-bit number, 0x00BBGGRR for a plain colour, or a system colour
// (top bit set, the system colour's index in the low byte), stored negative.
namespace WindowColours {

using Code = qint32;

constexpr Code systemColour(int index)
{
    return Code(0x80000000u | quint32(index));
}
constexpr int lastSystemIndex = 30;

// The system colours the program uses by name.
constexpr Code SysWindow = systemColour(5);      // window background
constexpr Code SysWindowText = systemColour(8);  // window text
constexpr Code SysButtonFace = systemColour(15); // button face
// The plain colours of the dialog's defaults.
constexpr Code White = 0xFFFFFF;
constexpr Code LightGrey = 0xC0C0C0;

constexpr Code rgb(int r, int g, int b)
{
    return Code(r | (g << 8) | (b << 16));
}
constexpr bool isSystem(Code c)
{
    return c < 0;
}
constexpr int systemIndex(Code c)
{
    return int(quint32(c) & 0xFF);
}
constexpr int red(Code c)
{
    return c & 0xFF;
}
constexpr int green(Code c)
{
    return (c >> 8) & 0xFF;
}
constexpr int blue(Code c)
{
    return (c >> 16) & 0xFF;
}

// A stored text as a colour; nullopt for a missing value ("D", the default
// the program reads with), a text that is no number, and a number that is
// neither a plain colour nor a known system colour.
std::optional<Code> parse(const QString &stored);
inline QString storedText(Code c)
{
    return QString::number(c);
}

// The six colours, in the order they are read and stored (section "Settings").
enum Item { ExplorerProgram, ExplorerWindow, ExplorerText, FavoritesProgram, FavoritesWindow, FavoritesText };
constexpr int itemCount = 6;
const QStringList &keys();

// loadcolors' reading: every value that is stored and good; the others are
// nullopt and leave their sample as it is.
std::array<std::optional<Code>, itemCount> load(const SettingsStore &store, const QString &app);

} // namespace WindowColours
