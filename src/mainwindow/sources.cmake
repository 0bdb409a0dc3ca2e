list(APPEND KIV_UI_SOURCES
  src/mainwindow/FrmMain.h src/mainwindow/FrmMain.cpp
  src/mainwindow/FrmIconSpacing.h src/mainwindow/FrmIconSpacing.cpp
)
