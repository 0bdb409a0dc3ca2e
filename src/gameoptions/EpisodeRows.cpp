#include "gameoptions/EpisodeRows.h"

namespace EpisodeRows {

namespace {

const char *const episode1[] = {" ",
                                "            EPISODE 01",
                                "         L.A MELTDOWN",
                                " 01 - Hollywood Holocaust",
                                " 02 - Red Light District",
                                " 03 - Death Row",
                                " 04 - Toxic Dump",
                                " 05 - The Abyss",
                                " 06 - Launch Facility **",
                                " "};

const char *const episodes2and3[] = {"             EPISODE 02",
                                     "     LUNAR APPOCALYPSE",
                                     " 01 - SpacePort ",
                                     " 02 - The Incubator",
                                     " 03 - Warp Factor",
                                     " 04 - Fusion Station",
                                     " 05 - Occupied Territory",
                                     " 06 - Tiberius Station",
                                     " 07 - Lunar Reactor",
                                     " 08 - Dark Side",
                                     " 09 - OverLord",
                                     " 10 - Spin Cycle **",
                                     " 11 - Lunatic Fringe **",
                                     " ",
                                     "             EPISODE 03",
                                     "       SCHRAPNEL CITY",
                                     " 01 - Raw Meat",
                                     " 02 - Bank Roll",
                                     " 03 - Flood Zone",
                                     " 04 - L.A Rumble",
                                     " 05 - Movie Set",
                                     " 06 - Rabid Transport",
                                     " 07 - Fahrenheit",
                                     " 08 - Hotel Hell",
                                     " 09 - Stadium",
                                     " 10 - Tier Drops **",
                                     " 11 - Freeway **"};

const char *const episode4[] = {" ",
                                "            EPISODE 04 ",
                                "        THE BIRTH",
                                " 01 - It`s Impossible",
                                " 02 - Duke Burger",
                                " 03 - Shop.N.Bag",
                                " 04 - Babe Land",
                                " 05 - Pigsty",
                                " 06 - Going Postal",
                                " 07 - XXX-Stacy",
                                " 08 - Critical Mass",
                                " 09 - Derelict",
                                " 10 - The Queen",
                                " 11 - Area 51 **"};

constexpr int closingRows = 3;

// First row and level count of each episode's levels in the full list.
struct Span {
    int first;
    int levels;
};
constexpr Span spans[] = {{3, 6}, {12, 11}, {26, 11}, {40, 11}};

template <std::size_t N> void add(QStringList &list, const char *const (&texts)[N])
{
    for (const char *text : texts)
        list << QLatin1String(text);
}

} // namespace

QStringList rows(bool shareware, int version)
{
    QStringList list;
    add(list, episode1);
    if (!shareware) {
        add(list, episodes2and3);
        if (version >= 4)
            add(list, episode4);
    }
    list << QStringLiteral(" ") + QString(37, QLatin1Char('-')) << QStringLiteral("  **  =  Secret Level ")
         << QStringLiteral(" ");
    return list;
}

Level levelAt(int row, int rowCount)
{
    if (row < 0 || row >= rowCount - closingRows)
        return {};
    for (int e = 0; e < 4; ++e)
        if (row >= spans[e].first && row < spans[e].first + spans[e].levels)
            return {e + 1, row - spans[e].first + 1};
    return {};
}

} // namespace EpisodeRows
