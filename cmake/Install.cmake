# What `cmake --install` lays down: libraries, headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)

install(TARGETS Orvane ${ORVANE_PLATFORM_LIBRARIES} EXPORT OrvaneTargets
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/Orvane platform/ TYPE INCLUDE FILES_MATCHING PATTERN "*.h")
install(EXPORT OrvaneTargets NAMESPACE Orvane:: DESTINATION ${package_dir})

write_basic_package_version_file(OrvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/OrvaneConfig.cmake ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
        DESTINATION ${package_dir})

# The .pc file finds the prefix from its own place, so that an installed tree can be moved.
file(RELATIVE_PATH prefix_from_pc_file
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
list(TRANSFORM ORVANE_PLATFORM_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE platform_flags)
list(JOIN platform_flags " " platform_flags)
configure_file(cmake/orvane.pc.in orvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
