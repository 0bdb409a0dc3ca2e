#pragma once

#include <QString>

// The level screenshots of the program folder's ScreenShots folder:
// E<ee>L<ll>-<n>.gif, up to ten pictures (n = 0 to 9) per level.
namespace LevelShots {

// The two-digit form of an episode or level number box's text: a number
// below 10 is "0" and the trimmed text ("3" gives "03"); others stay as they
// are ("11"). Throws KivError 13 when the text is no number.
QString twoDigits(const QString &boxText);

// "E" + episode + "L" + level + "-": the name all pictures of a level begin with.
QString prefix(const QString &episode, const QString &level);

// The file name of picture n of a level ("E02L11-0.gif").
QString fileName(const QString &episode, const QString &level, int n);

} // namespace LevelShots
