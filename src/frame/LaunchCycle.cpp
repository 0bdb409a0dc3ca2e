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
    forgetGroupCopy();
    DukeLoading = false;
    DukeFail = false;
    RanDuke = false;
}

void LaunchCycle::dismiss()
{
    DukeFail = false;
    DukeLoading = false;
}

void LaunchCycle::forgetGroupCopy()
{
    OriginalGroupFileLocation.clear();
    GroupFileBackup.clear();
    GroupFileBackupMade = false;
}
