list(APPEND KIV_CORE_SOURCES
  src/files/NameTest.h src/files/NameTest.cpp
)
list(APPEND KIV_UI_SOURCES
  src/files/FilesLeast.h src/files/FilesLeast.cpp
  src/files/FSearch.h src/files/FSearch.cpp
)
