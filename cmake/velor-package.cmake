# The libraries as a package other programs use:
#   cmake --install BUILD --prefix DIR
# writes DIR/lib/libvelor_core.a and libvelor_render.a, their headers under
# DIR/include/velor/ (each layer's folders as in src/core and src/render, so
# the headers' own includes such as "reckoning/ayanamsa.h" resolve, and the
# umbrella velor/velor.h), the CMake package DIR/lib/cmake/velor/
# (find_package(velor CONFIG): targets velor::core and velor::render) and
# DIR/lib/pkgconfig/velor.pc. A consumer includes "velor/velor.h" or a single
# topic ("almanac/sunrise.h"); both roots are on the targets' include path.
# Included by the root CMakeLists.txt after the library targets exist.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(velor_core PROPERTIES EXPORT_NAME core)
set_target_properties(velor_render PROPERTIES EXPORT_NAME render)

# The headers use C++20, and a consumer compiling their inline arithmetic
# must not fuse multiplies and adds either (the figures are exact only
# without contraction), so both travel with the targets.
target_compile_features(velor_core PUBLIC cxx_std_20)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(velor_core INTERFACE -ffp-contract=off)
endif()

# Libraries built with the sanitizers need their run-time libraries in the
# program that links them.
set(VELOR_PC_LINK_FLAGS "")
if(VELOR_SANITIZE)
  target_link_options(velor_core INTERFACE ${VELOR_SANITIZE_LINK_FLAGS})
  list(JOIN VELOR_SANITIZE_LINK_FLAGS " " VELOR_PC_LINK_FLAGS)
  string(PREPEND VELOR_PC_LINK_FLAGS " ")
endif()

# In the build tree each layer's own folder is its include root (set where the
# targets are made) and include/ holds the umbrella header; installed, both
# <prefix>/include (for "velor/velor.h") and <prefix>/include/velor.
target_include_directories(velor_render PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
foreach(target velor_core velor_render)
  target_include_directories(${target} PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/velor>)
endforeach()

# A project that builds VELOR with add_subdirectory installs it only when it
# asks to (VELOR_INSTALL, set in the root CMakeLists.txt).
if(NOT VELOR_INSTALL)
  return()
endif()

install(TARGETS velor_core velor_render EXPORT velorTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(layer core render)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${layer}/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velor
          FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/include/velor/velor.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velor)

set(VELOR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/velor)
install(EXPORT velorTargets NAMESPACE velor:: FILE velorTargets.cmake
        DESTINATION ${VELOR_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/velorConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/velorConfig.cmake
                              INSTALL_DESTINATION ${VELOR_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/velorConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/velorConfig.cmake ${PROJECT_BINARY_DIR}/velorConfigVersion.cmake
        DESTINATION ${VELOR_CMAKE_DIR})

# velor.pc names its prefix relative to its own folder, so that the tree can
# be installed with any --prefix (given only at install time) or moved.
# Debian's date library ships no .pc file: the flags of its date-tz target
# (its definitions, the threads it needs, -ldate-tz) are written into ours.
set(VELOR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  message(FATAL_ERROR "velor.pc needs CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR relative")
endif()
set(VELOR_PC_DATE_FLAGS "")
foreach(target date::date-tz date::date)
  get_target_property(definitions ${target} INTERFACE_COMPILE_DEFINITIONS)
  foreach(definition IN LISTS definitions)
    if(definition)
      string(APPEND VELOR_PC_DATE_FLAGS " -D${definition}")
    endif()
  endforeach()
endforeach()
file(RELATIVE_PATH VELOR_PC_TO_PREFIX /${VELOR_PC_DIR} /)
string(REGEX REPLACE "/$" "" VELOR_PC_TO_PREFIX "${VELOR_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/velor.pc.in ${PROJECT_BINARY_DIR}/velor.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/velor.pc DESTINATION ${VELOR_PC_DIR})
