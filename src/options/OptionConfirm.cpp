// The options page's OK and Cancel actions.
#include "options/FrmOptions.h"

void FrmOptions::wireConfirmation() {}

void FrmOptions::ok1() {}
