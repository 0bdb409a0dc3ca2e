#include "frame/BlasterBatch.h"

#include "frame/BatchFiles.h"
#include "frame/Conversions.h"
#include "platform/FileSystem.h"
#include "platform/PathRules.h"
#include "platform/ProcessStarter.h"

namespace BlasterBatch {

QString path(const QString &programFolder)
{
    return FileSystem::resolveCase(PathRules::host().join(programFolder, QStringLiteral("Blaster.bat")));
}

void writeAndStart(ProcessStarter &processes, const QString &programFolder, const QString &setBlasterLine)
{
    BatchFiles::require(setBlasterLine);
    const QString file = path(programFolder);
    Conv::writeLines8(file, {setBlasterLine});
    processes.startProgram(file, {}, programFolder, WindowStyle::MinimizedNoFocus, QString());
}

} // namespace BlasterBatch
