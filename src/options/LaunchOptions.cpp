// The launch behaviour options of the options page.
#include "options/FrmOptions.h"

void FrmOptions::wireLaunchOptions() {}

void FrmOptions::enablechecks() {}

void FrmOptions::DisableCtrlAltDelete(bool bDisabled)
{
    Q_UNUSED(bDisabled);
}
