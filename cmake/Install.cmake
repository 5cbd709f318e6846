# What `cmake --install` puts down: the library, its headers, the CMake package and the designer plugin.
include(CMakePackageConfigHelpers)

set(KIVARO_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins
    CACHE STRING "The Qt plugin directory, into whose folder designer the plugin is installed")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kivaro)

install(TARGETS Kivaro EXPORT KivaroTargets)
# The headers that a program includes, and no others.
install(CODE "
    cmake_policy(VERSION 3.25)
    include(\"${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake\")
    kivaro_public_headers(headers \"${PROJECT_SOURCE_DIR}/src/kivaro\")
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        file(INSTALL \"${PROJECT_SOURCE_DIR}/src/kivaro/\${header}\"
            DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_INCLUDEDIR}/kivaro/\${folder}\")
    endforeach()")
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
