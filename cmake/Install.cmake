# What `cmake --install` puts down: the library, its headers, the CMake package and the designer plugin.
include(CMakePackageConfigHelpers)

set(KIVARO_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins
    CACHE STRING "The Qt plugin directory, into whose folder designer the plugin is installed")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kivaro)

install(TARGETS Kivaro EXPORT KivaroTargets)
install(DIRECTORY src/kivaro TYPE INCLUDE
    FILES_MATCHING PATTERN *.h PATTERN package EXCLUDE PATTERN images EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/src/kivaro/Export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kivaro)

# The plugin finds the library from where it lies, so the installation works under any prefix.
cmake_path(ABSOLUTE_PATH KIVARO_INSTALL_PLUGINDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
    OUTPUT_VARIABLE plugin_dir)
file(RELATIVE_PATH plugin_to_library ${plugin_dir}/designer ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(dclKivaro160 PROPERTIES INSTALL_RPATH $ORIGIN/${plugin_to_library})
install(TARGETS dclKivaro160 DESTINATION ${KIVARO_INSTALL_PLUGINDIR}/designer)

install(EXPORT KivaroTargets NAMESPACE Kivaro:: DESTINATION ${package_dir})
write_basic_package_version_file(KivaroConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KivaroConfig.cmake ${PROJECT_BINARY_DIR}/KivaroConfigVersion.cmake
    DESTINATION ${package_dir})
