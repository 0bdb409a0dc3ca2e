#pragma once

#include <QString>

// The name test of renames and new favorite entries: true when the name
// holds any of the twelve characters ! ? # $ & % * | \ / < >. It shows no
// message.
bool IsInvalidName(const QString &name);
