#pragma once

#include <QByteArray>
#include <QList>

// A keystroke text as the launcher passes it to a started program: 8-bit
// characters, each one key, and "{Sleep n}" for a pause of n seconds before
// the keys that follow ("{Sleep 1}:g" waits a second, then types ":" and
// "g"). A brace that starts no pause is a key of its own.
namespace KeyStrokes {

struct Step {
    int pauseMs = 0; // a pause, when key is 0
    char key = 0;    // the character to type
};

QList<Step> parse(const QByteArray &text);

} // namespace KeyStrokes
