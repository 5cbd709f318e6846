# What `cmake --install` puts down: the library, its headers, the CMake package and the designer plugin.
include(CMakePackageConfigHelpers)

set(KIVARO_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins
    CACHE STRING "The Qt plugin directory, into whose folder designer the plugin is installed")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kivaro)

install(TARGETS Kivaro EXPORT KivaroTargets)
install(DIRECTORY src/kivaro TYPE INCLUDE
    FILES_MATCHING PATTERN *.h PATTERN package EXCLUDE PATTERN images EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/src/kivaro/Export.h ${PROJECT_BINARY_DIR}/src/kivaro/Version.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kivaro)

# The folder in which Qt Designer and QUiLoader find the plugin.
set(designer_plugin_dir ${KIVARO_INSTALL_PLUGINDIR}/designer)
if(KIVARO_BUILD_DESIGNER_PLUGIN)
    # The plugin finds the library from where it lies, so the installation works under any prefix.
    cmake_path(ABSOLUTE_PATH designer_plugin_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
        OUTPUT_VARIABLE plugin_dir)
    file(RELATIVE_PATH plugin_to_library ${plugin_dir} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(dclKivaro160 PROPERTIES INSTALL_RPATH $ORIGIN/${plugin_to_library})
    install(TARGETS dclKivaro160 DESTINATION ${designer_plugin_dir})
endif()

install(EXPORT KivaroTargets NAMESPACE Kivaro:: DESTINATION ${package_dir})
configure_package_config_file(cmake/KivaroConfig.cmake.in KivaroConfig.cmake
    INSTALL_DESTINATION ${package_dir} PATH_VARS designer_plugin_dir)
write_basic_package_version_file(KivaroConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KivaroConfig.cmake ${PROJECT_BINARY_DIR}/KivaroConfigVersion.cmake
    DESTINATION ${package_dir})
