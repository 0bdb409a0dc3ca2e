list(APPEND KIV_CORE_SOURCES
  src/options/ToolbarCodes.h src/options/ToolbarCodes.cpp
  src/options/BlasterGrab.h src/options/BlasterGrab.cpp
)
list(APPEND KIV_UI_SOURCES
  src/options/FrmOptions.h src/options/FrmOptions.cpp
  src/options/ReactionGuard.cpp
  src/options/OptionValues.cpp
  src/options/OptionLoader.h src/options/OptionLoader.cpp
  src/options/OptionConfirm.cpp
  src/options/OptionDefaults.cpp
  src/options/ToolbarOrders.h src/options/ToolbarOrders.cpp
  src/options/ToolbarEditor.cpp
  src/options/LaunchOptions.cpp
  src/options/SoundOptions.cpp
  src/options/GameDetection.cpp
  src/options/FileLocations.cpp
  src/options/FirstRunWizard.cpp
  src/options/FirstRun.h src/options/FirstRun.cpp
)
list(APPEND KIV_CORE_SOURCES
  src/options/GameVersion.h src/options/GameVersion.cpp
)
list(APPEND KIV_UI_SOURCES
  src/options/BoxEvents.h
)
