# One shared library per deliverable: every source of the folder (tests/ excepted) goes in,
# so that adding a unit never means editing this build.
#
#   trovalinde_library(<name> [SUBDIRS dir...] [LINKS target...])
#
# Tests: <folder>/tests/*.cpp build <name>_tests (console main); <folder>/tests/gui/*.cpp build
# <name>_gui_tests (QApplication on the offscreen platform). Both register with CTest.
function(trovalinde_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;LINKS;TEST_LINKS" ${ARGN})
  set(_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_d IN LISTS ARG_SUBDIRS)
    list(APPEND _globs ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.h)
  endforeach()
  file(GLOB _sources CONFIGURE_DEPENDS ${_globs})
  add_library(${name} SHARED ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(TROVALINDE_TESTS)
    trovalinde_tests(${name} ${name}_tests tests testing_main ${ARG_TEST_LINKS})
    trovalinde_tests(${name} ${name}_gui_tests tests/gui testing_gui_main ${ARG_TEST_LINKS})
  endif()
endfunction()

function(trovalinde_tests lib exe dir main)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT _tests)
    return()
  endif()
  add_executable(${exe} ${_tests})
  target_compile_definitions(${exe} PRIVATE QT_NO_CAST_FROM_ASCII)
  target_link_libraries(${exe} PRIVATE ${lib} ${main} ${ARGN} GTest::gmock)
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TROVALINDE_TESTDATA=${CMAKE_SOURCE_DIR}/../shared/testdata")
endfunction()
