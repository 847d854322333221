# Cross-compiles the engine for the browser with Debian's emscripten
# (scripts/wasm.sh passes this file). Everything is built with exception
# support: the document reader reports a bad file by throwing.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE STEREON_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE STEREON_EM_CONFIG_RESULT)
if(NOT STEREON_EM_CONFIG_RESULT EQUAL 0 OR NOT STEREON_EMSCRIPTEN_ROOT)
  message(FATAL_ERROR "em-config not found: install Debian's emscripten (scripts/deps.sh)")
endif()
set(EMSCRIPTEN_ROOT_PATH "${STEREON_EMSCRIPTEN_ROOT}")
include("${STEREON_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# The browser module is built for size (scripts/wasm.sh asks for
# MinSizeRel): -Oz rather than -Os keeps every page of an example under its
# 2 MB bound. Forced, so that trees configured before take it too. The
# module's arithmetic is the same at either level, so its frames still
# equal the native library's.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of MinSizeRel builds" FORCE)
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of MinSizeRel builds" FORCE)
