list(APPEND KIV_UI_SOURCES
  src/files/FilesLeast.h src/files/FilesLeast.cpp
  src/files/FSearch.h src/files/FSearch.cpp
)
