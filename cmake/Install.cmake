# Install rules and the CMake package `ORBEKFIRRTL`, so that other projects
# link the libraries, include their headers and .td files, and run orbek-opt.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORBEK_INSTALLED_LIBRARIES FIRRTL HW OM SV Seq Support)
foreach(name ${ORBEK_INSTALLED_LIBRARIES})
  set(target ORBEK${name})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    INSTALL_RPATH "$ORIGIN"
    INSTALL_RPATH_USE_LINK_PATH ON)
  target_include_directories(${target} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(TARGETS ${target} EXPORT ORBEKFIRRTLTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Installed binaries find our libraries beside them and MLIR's where it is
# installed (the link path).
set_target_properties(orbek-opt PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}"
  INSTALL_RPATH_USE_LINK_PATH ON)
install(TARGETS orbek-opt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Public headers and TableGen files, from the sources and the generated
# headers from the build tree, in one include folder.
foreach(dir ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/platform/include)
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.td")
endforeach()
foreach(dir ${PROJECT_BINARY_DIR}/include ${PROJECT_BINARY_DIR}/platform/include)
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.inc" PATTERN "CMakeFiles" EXCLUDE)
endforeach()

set(ORBEK_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ORBEKFIRRTL)
install(EXPORT ORBEKFIRRTLTargets NAMESPACE ORBEK::
  DESTINATION ${ORBEK_PACKAGE_DIR})
configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/ORBEKFIRRTLConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ORBEKFIRRTLConfig.cmake
  INSTALL_DESTINATION ${ORBEK_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/ORBEKFIRRTLConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ORBEKFIRRTLConfig.cmake
              ${PROJECT_BINARY_DIR}/ORBEKFIRRTLConfigVersion.cmake
  DESTINATION ${ORBEK_PACKAGE_DIR})
