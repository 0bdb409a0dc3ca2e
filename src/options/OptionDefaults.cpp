// The options page's reset to defaults.
#include "options/FrmOptions.h"

void FrmOptions::wireDefaults() {}

void FrmOptions::icondefaults() {}
