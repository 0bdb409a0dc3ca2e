list(APPEND KIV_UI_SOURCES
  src/gameoptions/FrmDukeOptions.h src/gameoptions/FrmDukeOptions.cpp
  src/gameoptions/EpisodeList.h src/gameoptions/EpisodeList.cpp
  src/gameoptions/FrmPlayer.h src/gameoptions/FrmPlayer.cpp
)
