list(APPEND KIV_CORE_SOURCES
  src/launcher/LaunchString.h src/launcher/LaunchString.cpp
)
list(APPEND KIV_UI_SOURCES
  src/launcher/LauncherLeast.h src/launcher/LauncherLeast.cpp
)
