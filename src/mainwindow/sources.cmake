list(APPEND KIV_CORE_SOURCES
  src/mainwindow/CommandTable.h src/mainwindow/CommandTable.cpp
  src/mainwindow/LoadMenuRules.h src/mainwindow/LoadMenuRules.cpp
  src/mainwindow/SelectionPipeline.h src/mainwindow/SelectionPipeline.cpp
  src/mainwindow/Dispatch.h src/mainwindow/Dispatch.cpp
  src/mainwindow/LaunchLine.h src/mainwindow/LaunchLine.cpp
  src/mainwindow/ViewRules.h src/mainwindow/ViewRules.cpp
)
list(APPEND KIV_UI_SOURCES
  src/mainwindow/FrmMain.h src/mainwindow/FrmMain.cpp
  src/mainwindow/FrmMainViews.cpp
  src/mainwindow/FrmMainSelection.cpp
  src/mainwindow/FrmMainDispatch.cpp
  src/mainwindow/FrmMainFolderActions.cpp
  src/mainwindow/FrmMainMenus.cpp
  src/mainwindow/FrmMainCommands.cpp
  src/mainwindow/DeleteCommands.h src/mainwindow/DeleteCommands.cpp
  src/mainwindow/FrmMainLaunchLine.cpp
  src/mainwindow/FrmMainLaunch.cpp
  src/mainwindow/FrmMainStartup.cpp
  src/mainwindow/FirstActivation.h src/mainwindow/FirstActivation.cpp
  src/mainwindow/MainSelection.h src/mainwindow/MainViews.h
  src/mainwindow/FolderView.h src/mainwindow/FolderView.cpp
  src/mainwindow/UpDownArrows.h src/mainwindow/UpDownArrows.cpp
  src/mainwindow/FileView.h src/mainwindow/FileView.cpp
  src/mainwindow/FrmDiag.h src/mainwindow/FrmDiag.cpp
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
list(APPEND KIV_CORE_SOURCES
  src/mainwindow/ToolbarTips.h src/mainwindow/ToolbarTips.cpp
)
list(APPEND KIV_UI_SOURCES
  src/mainwindow/ChromeWidgets.h src/mainwindow/ChromeWidgets.cpp
  src/mainwindow/FrmMainChromeToolbars.cpp
  src/mainwindow/FrmMainChromeLayout.cpp
  src/mainwindow/FrmMainChromeSettings.cpp
)
