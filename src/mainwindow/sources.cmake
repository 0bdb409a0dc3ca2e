list(APPEND KIV_UI_SOURCES
  src/mainwindow/FrmMain.h src/mainwindow/FrmMain.cpp
  src/mainwindow/FrmIconSpacing.h src/mainwindow/FrmIconSpacing.cpp
)
list(APPEND KIV_CORE_SOURCES
  src/mainwindow/ToolbarLayout.h src/mainwindow/ToolbarLayout.cpp
  src/mainwindow/WindowLayout.h src/mainwindow/WindowLayout.cpp
  src/mainwindow/WindowColours.h src/mainwindow/WindowColours.cpp
  src/mainwindow/FileFilter.h src/mainwindow/FileFilter.cpp
)
list(APPEND KIV_UI_SOURCES
  src/mainwindow/ToolbarWidgets.h src/mainwindow/ToolbarWidgets.cpp
  src/mainwindow/ChromeSupport.h src/mainwindow/ChromeSupport.cpp
  src/mainwindow/FrmColor.h src/mainwindow/FrmColor.cpp
  src/mainwindow/FrmPPattern.h src/mainwindow/FrmPPattern.cpp
  src/mainwindow/FrmTips.h src/mainwindow/FrmTips.cpp
)
