list(APPEND KIV_UI_SOURCES
  src/filedata/FrmBackup.h src/filedata/FrmBackup.cpp
)
