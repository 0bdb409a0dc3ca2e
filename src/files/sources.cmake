list(APPEND KIV_CORE_SOURCES
  src/files/NameTest.h src/files/NameTest.cpp
)
