#include "gameoptions/SwitchesBatch.h"

namespace SwitchesBatch {

QStringList lines(const QString &gameProgram)
{
    return {QStringLiteral("@echo off"),
            QStringLiteral("Echo Instructing Duke Nukem to Display Supported Command Switches..."),
            QStringLiteral("echo ."),
            QStringLiteral("Echo If you have replaced The Duke3d.exe File with a Custom Version"),
            QStringLiteral("Echo such as a Port, This DOS box Command may result in an error."),
            QStringLiteral("echo ."),
            QStringLiteral("Pause"),
            gameProgram + QStringLiteral(" /?"),
            QStringLiteral("echo"),
            QStringLiteral("Pause")};
}

} // namespace SwitchesBatch
