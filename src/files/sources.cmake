list(APPEND KIV_CORE_SOURCES
  src/files/NameTest.h src/files/NameTest.cpp
  src/files/CopyMoveRules.h src/files/CopyMoveRules.cpp
  src/files/DestinationBox.h src/files/DestinationBox.cpp
  src/files/RenameFlags.h
  src/files/RenameRules.h src/files/RenameRules.cpp
  src/files/SeekPattern.h src/files/SeekPattern.cpp
  src/files/FoundList.h src/files/FoundList.cpp
  src/files/SearchHost.h
  src/files/FolderSource.h src/files/FolderSource.cpp
  src/files/SeekWalk.h src/files/SeekWalk.cpp
  src/files/ListingCache.h src/files/ListingCache.cpp
  src/files/SearchThread.h src/files/SearchThread.cpp
  src/files/PropertyFilters.h src/files/PropertyFilters.cpp
  src/files/FilterChoices.h src/files/FilterChoices.cpp
)
list(APPEND KIV_UI_SOURCES
  src/files/CopyMoveCommands.h src/files/CopyMoveCommands.cpp
  src/files/FrmCopyProgress.h src/files/FrmCopyProgress.cpp
  src/files/FrmRename.h src/files/FrmRename.cpp
  src/files/FrmTreeDialog.h src/files/FrmTreeDialog.cpp
  src/files/RenameCommands.h src/files/RenameCommands.cpp
  src/files/FSearch.h src/files/FSearch.cpp src/files/FSearchRun.cpp src/files/FSearchChoices.cpp
  src/files/FSearchResults.cpp
  src/files/WinSeek.h src/files/WinSeek.cpp src/files/WinSeekRun.cpp
  src/files/SeekFolderList.h src/files/SeekFolderList.cpp
  src/files/MainWindowLinks.h src/files/MainWindowLinks.cpp
)
