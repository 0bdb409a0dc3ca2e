#pragma once

#include <QString>
#include <QStringList>

// The rows of the episode and level list, by game edition and version.
namespace EpisodeRows {

// The rows shown: episode 1 for the shareware edition, episodes 1 to 3 for
// the full edition, and episode 4 as well from version index 4; every list
// ends with the three closing rows (rule, legend, blank).
QStringList rows(bool shareware, int version);

struct Level {
    int episode = 0; // 0 when the row names no level
    int level = 0;
};

// The episode and level that a row of a list of rowCount rows selects.
Level levelAt(int row, int rowCount);

} // namespace EpisodeRows
