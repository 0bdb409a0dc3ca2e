#include "frame/LaunchCycle.h"

void LaunchCycle::begin()
{
    DukeLoading = true;
    dependcopysuccess = true;
    DukeFail = false;
    SystemKeysOff = false;
}

void LaunchCycle::abandon()
{
    DukeLoading = false;
    DukeFail = true;
}

void LaunchCycle::putToRest()
{
    OriginalGroupFileLocation.clear();
    DukeLoading = false;
    DukeFail = false;
    RanDuke = false;
}

void LaunchCycle::dismiss()
{
    DukeFail = false;
    DukeLoading = false;
}
