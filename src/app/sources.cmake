# The program's composition root: the windows of a run and their teardown,
# start-up's order over the windows. In the UI library, so that the tests
# build a run the way main() does.
list(APPEND KIV_UI_SOURCES
  src/app/ProgramWindows.h src/app/ProgramWindows.cpp
)
