list(APPEND KIV_CORE_SOURCES
  src/frame/Buffer.h src/frame/Buffer.cpp
  src/frame/Conversions.h src/frame/Conversions.cpp
  src/frame/PathHelpers.h src/frame/PathHelpers.cpp
  src/frame/FaultCode.h src/frame/FaultCode.cpp
)
list(APPEND KIV_UI_SOURCES
  src/frame/ProgramContext.h src/frame/ProgramContext.cpp
  src/frame/WebPages.h src/frame/WebPages.cpp
  src/frame/Help.h src/frame/Help.cpp
  src/frame/FrmCrashed.h src/frame/FrmCrashed.cpp
  src/frame/FrmBugReport.h src/frame/FrmBugReport.cpp
  src/frame/FrmAbout.h src/frame/FrmAbout.cpp
  src/frame/LinkLabel.h src/frame/LinkLabel.cpp
  src/frame/Twips.h src/frame/Twips.cpp
  src/frame/StartUpChecks.h src/frame/StartUpChecks.cpp
)
list(APPEND KIV_CORE_SOURCES
  src/frame/BlasterBatch.h src/frame/BlasterBatch.cpp
)
