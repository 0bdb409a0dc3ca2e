// The game program, folder, version and edition.
#include "options/FrmOptions.h"

void FrmOptions::wireGameDetection() {}

void FrmOptions::SubUpdatePaths() {}

void FrmOptions::enteredduke() {}

void FrmOptions::version() {}

void FrmOptions::dvnumber() {}

QString FrmOptions::sLongName(const QString &sShortName)
{
    return sShortName;
}
