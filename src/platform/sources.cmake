list(APPEND KIV_CORE_SOURCES
  src/platform/KivError.h
  src/platform/SettingsStore.h
  src/platform/IniSettingsStore.h src/platform/IniSettingsStore.cpp
  src/platform/SettingsFileFormat.h src/platform/SettingsFileFormat.cpp
  src/platform/PathRules.h src/platform/PathRules.cpp
  src/platform/FileSystem.h src/platform/FileSystem.cpp
  src/platform/FileAttributes.h src/platform/FileAttributes.cpp
  src/platform/Dialogs.h
  src/platform/FileOperations.h src/platform/FileOperations.cpp
  src/platform/FileOpWatch.h src/platform/FileOpWatch.cpp
  src/platform/FileCopy.h src/platform/FileCopy.cpp
  src/platform/FileJournal.h src/platform/FileJournal.cpp
  src/platform/FilePlacement.h src/platform/FilePlacement.cpp
  src/platform/DesktopTrash.h src/platform/DesktopTrash.cpp
  src/platform/SideFiles.h src/platform/SideFiles.cpp
  src/platform/CommandLine.h src/platform/CommandLine.cpp
  src/platform/ProcessStarter.h src/platform/ProcessStarter.cpp
  src/platform/ProcessTable.h src/platform/ProcessTable.cpp
  src/platform/SystemInfo.h src/platform/SystemInfo.cpp
  src/platform/Desktop.h
  src/platform/ProgramExit.h src/platform/ProgramExit.cpp
  src/platform/FileAssociations.h src/platform/FileAssociations.cpp
  src/platform/DefaultPrograms.h src/platform/DefaultPrograms.cpp
)
list(APPEND KIV_UI_SOURCES
  src/platform/WidgetDialogs.h src/platform/WidgetDialogs.cpp
  src/platform/WindowPlacement.h src/platform/WindowPlacement.cpp
  src/platform/HostDesktop.h src/platform/HostDesktop.cpp
  src/platform/XTestKeys.h src/platform/XTestKeys.cpp
)
list(APPEND KIV_CORE_SOURCES
  src/platform/DosView.h src/platform/DosView.cpp
  src/platform/KeyStrokes.h src/platform/KeyStrokes.cpp
)
# Kiv's DOS runner goes into the program folder beside kiv.
configure_file(${CMAKE_SOURCE_DIR}/src/platform/kiv-dosbox ${KIV_PROGRAM_DIR}/kiv-dosbox COPYONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
