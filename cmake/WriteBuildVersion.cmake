# Writes the definition of lv::buildVersion(): the project's version and the checkout's commit
# when there is one. Run by the build every time; the file changes (and recompiles) only when
# the text does. Inputs: SOURCE_DIR, OUTPUT, VERSION.
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    set(text "${VERSION} (commit ${commit})")
  endif()
endif()
set(content "// Written by cmake/WriteBuildVersion.cmake.
#include \"app/BuildVersion.h\"

const char* lv::buildVersion() {
    return \"${text}\";
}
")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
