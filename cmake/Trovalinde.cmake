# One shared library per deliverable: every source of the folder and of its sub-folders (the tests/
# folders excepted) goes in, so that adding a unit or a subsystem never means editing this build.
#
#   trovalinde_library(<name> [SOURCES_OF dir] [EXCLUDE file...] [LINKS target...] [TEST_LINKS target...])
#
# Tests: every tests/ folder of the tree (tests/gui/ excepted) builds <name>_tests (console main);
# every tests/gui/ folder builds <name>_gui_tests (QApplication on the offscreen platform). Both
# register with CTest.
function(trovalinde_library name)
  cmake_parse_arguments(ARG "" "SOURCES_OF" "EXCLUDE;LINKS;TEST_LINKS" ${ARGN})
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_SOURCES_OF)
    set(_dir ${ARG_SOURCES_OF})
  endif()
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h ${_dir}/*.qrc)
  set(_sources)
  foreach(_f IN LISTS _all)
    file(RELATIVE_PATH _rel ${_dir} ${_f})
    if(NOT _rel MATCHES "(^|/)tests/" AND NOT _rel IN_LIST ARG_EXCLUDE)
      list(APPEND _sources ${_f})
    endif()
  endforeach()
  add_library(${name} SHARED ${_sources})
  target_include_directories(${name} PUBLIC ${_dir}/..)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(TROVALINDE_TESTS)
    set(_console)
    set(_gui)
    foreach(_f IN LISTS _all)
      file(RELATIVE_PATH _rel ${_dir} ${_f})
      if(_rel MATCHES "(^|/)tests/gui/")
        list(APPEND _gui ${_f})
      elseif(_rel MATCHES "(^|/)tests/")
        list(APPEND _console ${_f})
      endif()
    endforeach()
    trovalinde_tests(${name} ${name}_tests testing_main "${_console}" ${ARG_TEST_LINKS})
    trovalinde_tests(${name} ${name}_gui_tests testing_gui_main "${_gui}" ${ARG_TEST_LINKS})
  endif()
endfunction()

function(trovalinde_tests lib exe main tests)
  if(NOT tests)
    return()
  endif()
  add_executable(${exe} ${tests})
  target_compile_definitions(${exe} PRIVATE QT_NO_CAST_FROM_ASCII)
  target_link_libraries(${exe} PRIVATE ${lib} ${main} ${ARGN} GTest::gmock)
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TROVALINDE_TESTDATA=${CMAKE_SOURCE_DIR}/../shared/testdata")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/PaysCodesIso.cmake)
