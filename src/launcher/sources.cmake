list(APPEND KIV_CORE_SOURCES
  src/launcher/LaunchBatches.h src/launcher/LaunchBatches.cpp
  src/launcher/LaunchString.h src/launcher/LaunchString.cpp
  src/launcher/LaunchRoute.h src/launcher/LaunchRoute.cpp
)
list(APPEND KIV_UI_SOURCES
  src/launcher/ShellProg.h src/launcher/ShellProg.cpp
  src/launcher/FrmLSHistory.h src/launcher/FrmLSHistory.cpp
  src/launcher/FrmDemoDiag.h src/launcher/FrmDemoDiag.cpp
  src/launcher/LauncherLeast.h src/launcher/LauncherLeast.cpp
  src/launcher/FrmWaiting.h src/launcher/FrmWaiting.cpp
  src/launcher/GameLaunch.h src/launcher/GameLaunch.cpp
)
