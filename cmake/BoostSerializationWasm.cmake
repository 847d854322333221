# Boost.Serialization for the browser build: the sources of the Debian
# source package that built the installed headers, fetched once into the
# build tree by scripts/boost-source.sh and compiled there as a static
# library. The headers are the installed ones (libboost-serialization-dev),
# so both builds read and write documents with the very same code.
set(STEREON_BOOST_SOURCE "${CMAKE_BINARY_DIR}/boost-src")
set(STEREON_BOOST_SERIALIZATION_SRC "${STEREON_BOOST_SOURCE}/boost/libs/serialization/src")
if(NOT EXISTS "${STEREON_BOOST_SERIALIZATION_SRC}/basic_archive.cpp")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/boost-source.sh" "${STEREON_BOOST_SOURCE}"
    RESULT_VARIABLE STEREON_BOOST_FETCH_RESULT)
  if(NOT STEREON_BOOST_FETCH_RESULT EQUAL 0)
    message(FATAL_ERROR "could not fetch the Boost.Serialization sources (scripts/boost-source.sh)")
  endif()
endif()

# The installed headers alone, seen through a folder of their own: the
# cross compiler must not see the rest of the host's /usr/include.
set(STEREON_BOOST_HEADERS "${CMAKE_BINARY_DIR}/boost-include")
file(MAKE_DIRECTORY "${STEREON_BOOST_HEADERS}")
file(CREATE_LINK /usr/include/boost "${STEREON_BOOST_HEADERS}/boost" SYMBOLIC)

# The narrow-character archives only; the wide and XML ones are unused.
file(GLOB STEREON_BOOST_SOURCES "${STEREON_BOOST_SERIALIZATION_SRC}/*.cpp")
list(FILTER STEREON_BOOST_SOURCES EXCLUDE REGEX "/(basic_text_w|binary_w|text_w|xml_w|polymorphic_[a-z_]*_w)[^/]*\\.cpp$")
add_library(boost_serialization_wasm STATIC ${STEREON_BOOST_SOURCES})
target_include_directories(boost_serialization_wasm SYSTEM PUBLIC "${STEREON_BOOST_HEADERS}")
target_compile_options(boost_serialization_wasm PRIVATE -w)
add_library(Boost::serialization ALIAS boost_serialization_wasm)
