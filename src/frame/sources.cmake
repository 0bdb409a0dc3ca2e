list(APPEND KIV_CORE_SOURCES
  src/frame/Buffer.h src/frame/Buffer.cpp
  src/frame/Conversions.h src/frame/Conversions.cpp
  src/frame/Windows1252.h src/frame/Windows1252.cpp
  src/frame/PathHelpers.h src/frame/PathHelpers.cpp
  src/frame/FaultCode.h src/frame/FaultCode.cpp
  src/frame/WindowSettings.h src/frame/WindowSettings.cpp
  src/frame/ShutdownSave.h src/frame/ShutdownSave.cpp
  src/frame/StartDefaults.h src/frame/StartDefaults.cpp
  src/frame/SettingsSections.h
  src/frame/SettingsKeys.h
  src/frame/ProgramOptionKeys.h
  src/frame/DukeOptionKeys.h
  src/frame/SavedConfigKeys.h
  src/frame/NameKeys.h
)
list(APPEND KIV_UI_SOURCES
  src/frame/ProgramContext.h src/frame/ProgramContext.cpp
  src/frame/WebPages.h src/frame/WebPages.cpp
  src/frame/Help.h src/frame/Help.cpp
  src/frame/FrmCrashed.h src/frame/FrmCrashed.cpp
  src/frame/FrmBugReport.h src/frame/FrmBugReport.cpp
  src/frame/FrmAbout.h src/frame/FrmAbout.cpp
  src/frame/LinkLabel.h src/frame/LinkLabel.cpp
  src/frame/Twips.h src/frame/Twips.cpp
  src/frame/Updater.h src/frame/Updater.cpp
  src/frame/StartUp.h src/frame/StartUp.cpp
  src/frame/StartUpChecks.h src/frame/StartUpChecks.cpp
  src/frame/OptionControls.h src/frame/OptionControls.cpp
  src/frame/ControlNames.h
  src/frame/ProgramOptions.h
  src/frame/MainWindow.h src/frame/WindowSet.h
)
list(APPEND KIV_CORE_SOURCES
  src/frame/BlasterBatch.h src/frame/BlasterBatch.cpp
  src/frame/BatchFiles.h src/frame/BatchFiles.cpp
  src/frame/ProgramState.h
  src/frame/LaunchCycle.h src/frame/LaunchCycle.cpp
  src/frame/DependantLists.h
)
