# The engine for the browser, built from the same game/ sources by a
# second build tree (cmake/WasmToolchain.cmake) inside this one: the
# desktop program embeds it in its figure pages and the web tests load it.
# STEREON_WASM_DIR lets a second native tree (the sanitizer build) share
# the first one's module instead of building it again. Optimised for size:
# the module is most of a figure page's bytes.
include(ExternalProject)
set(STEREON_WASM_DIR "${CMAKE_BINARY_DIR}/wasm" CACHE PATH "Build tree of the browser engine")
set(STEREON_WASM_ENGINE "${STEREON_WASM_DIR}/bin/stereon-engine.js")
ExternalProject_Add(stereon_wasm
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${STEREON_WASM_DIR}"
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/WasmToolchain.cmake
             -DCMAKE_BUILD_TYPE=MinSizeRel
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${STEREON_WASM_ENGINE}")

# The editor's static files (scripts/web-site.sh), which the browser tests
# serve; ./scripts/web.sh makes the same folder without the desktop build.
set(STEREON_WEB_SITE "${CMAKE_BINARY_DIR}/web-site")
add_custom_target(web_site ALL
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-site.sh" "${STEREON_WASM_ENGINE}" "${STEREON_WEB_SITE}"
  COMMENT "The browser editor's files in ${STEREON_WEB_SITE}")
add_dependencies(web_site stereon_wasm)
