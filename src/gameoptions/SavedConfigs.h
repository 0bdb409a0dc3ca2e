#pragma once

#include <QString>

// The saved option sets: eighteen slots, each a settings section of its own
// (SavedConfigKeys::section: "SavedConfig 01" to "SavedConfig 18") holding a
// description and the game options it was saved with.
namespace SavedConfigs {

constexpr int slotCount = 18;

// How the saved-set lists show a slot without a description: " ** Empty **".
QString emptyRow();

// Whether a row or description reads "** Empty **" once its outer blanks are
// gone, in the given letter case rule.
bool readsEmpty(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The description to store for the text typed in the save dialog: one blank
// becomes "No Description"; empty text, the prompt "Description:" and a text
// that reads as an empty slot in any case are refused (a null text).
QString descriptionToStore(const QString &typed);

} // namespace SavedConfigs
