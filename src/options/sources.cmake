list(APPEND KIV_CORE_SOURCES
  src/options/ToolbarCodes.h src/options/ToolbarCodes.cpp
  src/options/BlasterGrab.h src/options/BlasterGrab.cpp
)
list(APPEND KIV_UI_SOURCES
  src/options/FrmOptions.h src/options/FrmOptions.cpp
  src/options/FrmOptionsValues.cpp
  src/options/OptionLoader.h src/options/OptionLoader.cpp
  src/options/FrmOptionsConfirm.cpp
  src/options/FrmOptionsDefaults.cpp
  src/options/ToolbarOrders.h src/options/ToolbarOrders.cpp
  src/options/FrmOptionsToolbarEditor.cpp
  src/options/FrmOptionsLaunchOptions.cpp
  src/options/FrmOptionsSoundScreen.cpp
  src/options/FrmOptionsGameDetection.cpp
  src/options/FrmOptionsFileLocations.cpp
  src/options/FrmOptionsPicturePage.cpp
  src/options/FirstRun.h src/options/FirstRun.cpp
)
list(APPEND KIV_CORE_SOURCES
  src/options/GameVersion.h src/options/GameVersion.cpp
)
