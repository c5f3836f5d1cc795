# Dependencies of a cross build, made from the host's Debian packages without
# their host builds: GoogleTest compiled from /usr/src/googletest with the
# cross compiler, and nlohmann-json's headers copied into a folder of the build
# of their own (the host's /usr/include must not reach the cross compiler).
# find_package(GTest) and find_package(nlohmann_json) in the project get these.
#
# Named by CMAKE_PROJECT_TOP_LEVEL_INCLUDES (the windows-cross preset does).
set(KARVELO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources built with the cross compiler")
set(KARVELO_JSON_HEADER_DIR /usr/include/nlohmann CACHE PATH "Folder of nlohmann/json.hpp and the headers it includes")

macro(karvelo_cross_dependency method name)
  if("${name}" STREQUAL "GTest")
    if(NOT TARGET GTest::gtest_main)
      set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      add_subdirectory(${KARVELO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
      if(NOT TARGET GTest::gtest_main)  # names that newer GoogleTest sources give themselves
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
      endif()
    endif()
    set(GTest_FOUND TRUE)
  elseif("${name}" STREQUAL "nlohmann_json")
    if(NOT TARGET nlohmann_json::nlohmann_json)
      if(NOT EXISTS ${KARVELO_JSON_HEADER_DIR}/json.hpp)
        message(FATAL_ERROR "No json.hpp in KARVELO_JSON_HEADER_DIR (${KARVELO_JSON_HEADER_DIR})")
      endif()
      set(karvelo_json_include ${CMAKE_BINARY_DIR}/_deps/json/include)
      file(COPY ${KARVELO_JSON_HEADER_DIR}/ DESTINATION ${karvelo_json_include}/nlohmann)
      add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
      set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${karvelo_json_include})
    endif()
    set(nlohmann_json_FOUND TRUE)
  else()
    # Anything else is looked up as usual, in the cross build's own tree.
    find_package(${name} ${ARGN} BYPASS_PROVIDER)
  endif()
endmacro()

cmake_language(SET_DEPENDENCY_PROVIDER karvelo_cross_dependency SUPPORTED_METHODS FIND_PACKAGE)
