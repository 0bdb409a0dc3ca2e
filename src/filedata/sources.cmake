list(APPEND KIV_UI_SOURCES
  src/filedata/FrmBackup.h src/filedata/FrmBackup.cpp
  src/filedata/FrmProperties.h src/filedata/FrmProperties.cpp
  src/filedata/FileDataLeast.h src/filedata/FileDataLeast.cpp
)
