list(APPEND KIV_CORE_SOURCES
  src/files/NameTest.h src/files/NameTest.cpp
  src/files/DestinationBox.h src/files/DestinationBox.cpp
  src/files/RenameFlags.h
  src/files/RenameRules.h src/files/RenameRules.cpp
)
list(APPEND KIV_UI_SOURCES
  src/files/FilesLeast.h src/files/FilesLeast.cpp
  src/files/FileCommandViews.h
  src/files/FrmRename.h src/files/FrmRename.cpp
  src/files/FrmTreeDialog.h src/files/FrmTreeDialog.cpp
  src/files/RenameCommands.h src/files/RenameCommands.cpp
  src/files/FSearch.h src/files/FSearch.cpp
)
