list(APPEND KIV_CORE_SOURCES
  src/filedata/FavoriteEntry.h src/filedata/FavoriteEntry.cpp
  src/filedata/PropertyFile.h src/filedata/PropertyFile.cpp
  src/filedata/Dependants.h src/filedata/Dependants.cpp
  src/filedata/DependantLog.h src/filedata/DependantLog.cpp
  src/filedata/DependantRestore.h src/filedata/DependantRestore.cpp
  src/filedata/DependantEntries.h src/filedata/DependantEntries.cpp
  src/filedata/DescriptionRules.h src/filedata/DescriptionRules.cpp
  src/filedata/PlayerModes.h src/filedata/PlayerModes.cpp
  src/filedata/DataFileRestore.h src/filedata/DataFileRestore.cpp
)
list(APPEND KIV_UI_SOURCES
  src/filedata/FrmBackup.h src/filedata/FrmBackup.cpp
  src/filedata/FrmRestore.h src/filedata/FrmRestore.cpp
  src/filedata/FrmDependantsData.h src/filedata/FrmDependantsData.cpp
  src/filedata/FrmDependExists.h src/filedata/FrmDependExists.cpp
  src/filedata/FrmProperties.h src/filedata/FrmProperties.cpp
  src/filedata/FrmPropertiesDependants.cpp
  src/filedata/FrmPropertiesButtons.cpp
  src/filedata/DescriptionBox.h src/filedata/DescriptionBox.cpp
  src/filedata/FrmBrowse1.h src/filedata/FrmBrowse1.cpp
  src/filedata/FrmAddFav.h src/filedata/FrmAddFav.cpp
  src/filedata/FrmAnfe.h src/filedata/FrmAnfe.cpp
  src/filedata/RestoreDataFiles.h src/filedata/RestoreDataFiles.cpp
  src/filedata/Favorites.h src/filedata/Favorites.cpp
  src/filedata/MapProperties.h src/filedata/MapProperties.cpp
)
