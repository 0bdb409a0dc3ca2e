// The file locations tab: browsing and default lookups.
#include "options/FrmOptions.h"

void FrmOptions::wireFileLocations() {}
