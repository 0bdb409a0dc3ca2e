list(APPEND KIV_CORE_SOURCES
  src/launcher/LaunchBatches.h src/launcher/LaunchBatches.cpp
  src/launcher/LaunchString.h src/launcher/LaunchString.cpp
  src/launcher/LaunchRoute.h src/launcher/LaunchRoute.cpp
  src/launcher/CompanionLines.h src/launcher/CompanionLines.cpp
  src/launcher/ScreenshotScan.h src/launcher/ScreenshotScan.cpp
  src/launcher/ScreenshotNames.h src/launcher/ScreenshotNames.cpp
)
list(APPEND KIV_UI_SOURCES
  src/launcher/ShellProg.h src/launcher/ShellProg.cpp
  src/launcher/FrmLSHistory.h src/launcher/FrmLSHistory.cpp
  src/launcher/FrmDemoDiag.h src/launcher/FrmDemoDiag.cpp
  src/launcher/CompanionStart.h src/launcher/CompanionStart.cpp
  src/launcher/GameFolderCopy.h src/launcher/GameFolderCopy.cpp
  src/launcher/SetupLaunch.h src/launcher/SetupLaunch.cpp
  src/launcher/EditorLaunch.h src/launcher/EditorLaunch.cpp
  src/launcher/TextLaunch.h src/launcher/TextLaunch.cpp
  src/launcher/Screenshots.h src/launcher/Screenshots.cpp
  src/launcher/FrmViewMapSS.h src/launcher/FrmViewMapSS.cpp
  src/launcher/FrmShotRequest.h src/launcher/FrmShotRequest.cpp src/launcher/FrmShotRequestMove.cpp
  src/launcher/FrmWaiting.h src/launcher/FrmWaiting.cpp
  src/launcher/GameLaunch.h src/launcher/GameLaunch.cpp
)
