list(APPEND KIV_CORE_SOURCES
  src/gameoptions/SwitchStrings.h src/gameoptions/SwitchStrings.cpp
  src/gameoptions/WeaponOrder.h src/gameoptions/WeaponOrder.cpp
  src/gameoptions/EpisodeRows.h src/gameoptions/EpisodeRows.cpp
  src/gameoptions/SwitchesBatch.h src/gameoptions/SwitchesBatch.cpp
  src/gameoptions/LevelShots.h src/gameoptions/LevelShots.cpp
  src/gameoptions/SavedConfigs.h src/gameoptions/SavedConfigs.cpp
)
list(APPEND KIV_UI_SOURCES
  src/gameoptions/FrmDukeOptions.h src/gameoptions/FrmDukeOptions.cpp
  src/gameoptions/FrmDukeOptionsStore.cpp
  src/gameoptions/FrmDukeOptionsCommandLine.cpp
  src/gameoptions/FrmDukeOptionsDataFiles.cpp
  src/gameoptions/FrmDukeOptionsEpisodes.cpp
  src/gameoptions/FrmDukeOptionsWeaponOrder.cpp
  src/gameoptions/FrmDukeOptionsLevelShots.cpp
  src/gameoptions/FrmDukeOptionsSavedSets.cpp
  src/gameoptions/ConfigFiles.h src/gameoptions/ConfigFiles.cpp
  src/gameoptions/EpisodeList.h src/gameoptions/EpisodeList.cpp
  src/gameoptions/FrmChooseDefault.h src/gameoptions/FrmChooseDefault.cpp
  src/gameoptions/FrmPlayer.h src/gameoptions/FrmPlayer.cpp
  src/gameoptions/OptionSets.h src/gameoptions/OptionSets.cpp
  src/gameoptions/FrmLoadConfig.h src/gameoptions/FrmLoadConfig.cpp
  src/gameoptions/StoreFailure.h src/gameoptions/StoreFailure.cpp
)
