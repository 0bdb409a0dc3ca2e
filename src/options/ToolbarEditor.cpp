// The toolbar order editor of the options page.
#include "options/FrmOptions.h"

void FrmOptions::wireToolbarEditor() {}

void FrmOptions::enabbuttons() {}
