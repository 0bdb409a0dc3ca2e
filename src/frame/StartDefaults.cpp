#include "frame/StartDefaults.h"

#include "BuildSettings.h"
#include "platform/PathRules.h"

namespace StartDefaults {

QString versionText()
{
    return QStringLiteral(KIV_VERSION_TEXT);
}

QString buildText()
{
    return QStringLiteral(KIV_BUILD_TEXT);
}

Values values(const QString &programFolder, QSize screenTwips, const QString &osv)
{
    Values v;
    v.programversion = versionText();
    v.Build = buildText();
    v.ScreenResWidth = screenTwips.width();
    v.ScreenResHeight = screenTwips.height();
    v.osv = osv;
    v.dumpfile1 = PathRules::host().join(programFolder, QStringLiteral("Depend.dat"));
    return v;
}

} // namespace StartDefaults
