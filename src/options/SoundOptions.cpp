// The sound and screen options of the options page.
#include "options/FrmOptions.h"

void FrmOptions::wireSoundOptions() {}
