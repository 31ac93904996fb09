# zavi_add_test(<name> LABELS <labels...> SOURCES <files...> [LIBS <targets...>] [LOCK <resource>]
#               [FENSTERMANAGER <screen sizes...>])
# One test executable per subsystem. Core tests carry the label "core" (they run again in the
# sanitizer build), window tests "ui", tests that need an OpenGL context "gl". Tests that name
# the same LOCK never run at the same time. With FENSTERMANAGER every test runs on a virtual
# display of its own under a window manager (tests/fenstermanager.sh), once for each screen
# size given (e.g. 1280x1024 800x600); the names of the runs beyond the first end in the size.
function(zavi_add_test name)
  cmake_parse_arguments(ZT "" "LOCK" "LABELS;SOURCES;LIBS;ENV;FENSTERMANAGER" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  # Every source a test executable compiles, for the check that none below tests/ is left out
  # (tests/CMakeLists.txt writes them out).
  foreach(quelle ${ZT_SOURCES})
    get_filename_component(quelle ${quelle} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZAVI_TESTQUELLEN ${quelle})
  endforeach()
  target_link_libraries(${name} PRIVATE zavi_core ${ZT_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(NOT ("ui" IN_LIST ZT_LABELS OR "gl" IN_LIST ZT_LABELS))
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  set(props LABELS "${ZT_LABELS}")
  set(env "")
  # Window tests draw offscreen; GL tests need the X display that the test script provides.
  if("ui" IN_LIST ZT_LABELS AND NOT "gl" IN_LIST ZT_LABELS)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env ${ZT_ENV})
  if(ZT_LOCK)
    list(APPEND props RESOURCE_LOCK "${ZT_LOCK}")
  endif()
  if(NOT ZT_FENSTERMANAGER)
    if(env)
      list(APPEND props ENVIRONMENT "${env}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${props})
    return()
  endif()
  # The test discovery runs each test through this launcher, which starts its display.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/fenstermanager.sh)
  list(GET ZT_FENSTERMANAGER 0 erste)
  foreach(groesse ${ZT_FENSTERMANAGER})
    set(suffix "")
    if(NOT groesse STREQUAL erste)
      set(suffix ".${groesse}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_SUFFIX "${suffix}"
      PROPERTIES ${props} ENVIRONMENT "${env};ZAVI_BILDSCHIRM=${groesse}")
  endforeach()
endfunction()
