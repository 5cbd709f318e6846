# The target api-reference makes the API reference from the comments of the installed headers and from the
# docs, as HTML in build/docs/api/html and as the Qt help file build/docs/api/kivaro.qch, which Qt Creator
# and Qt Assistant show. `./run docs` builds it. A warning of Doxygen fails the build.
# With KIVARO_BUILD_DOCS, the build makes it too, and the installation puts the help file into
# share/doc/kivaro.
find_package(Doxygen QUIET)
find_program(KIVARO_QHELPGENERATOR qhelpgenerator HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
    DOC "Qt's qhelpgenerator, which makes the Qt help file of the API reference")
if(NOT DOXYGEN_FOUND OR NOT KIVARO_QHELPGENERATOR)
    if(KIVARO_BUILD_DOCS)
        message(FATAL_ERROR "The API reference needs Doxygen and Qt's qhelpgenerator "
                            "(Debian's doxygen and qt6-documentation-tools)")
    endif()
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake)

# The pages, with their links in Doxygen's terms.
set(pages_dir ${PROJECT_BINARY_DIR}/docs/pages)
file(GLOB docs RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
set(pages)
foreach(page README.md CHANGELOG.md ${docs})
    cmake_path(GET page PARENT_PATH folder)
    add_custom_command(OUTPUT ${pages_dir}/${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${pages_dir}/${folder}
        COMMAND awk -v page=${page} -v out=${pages_dir}/${page} -f ${CMAKE_CURRENT_LIST_DIR}/ApiPages.awk
                ${PROJECT_SOURCE_DIR}/${page}
        DEPENDS ${PROJECT_SOURCE_DIR}/${page} ${CMAKE_CURRENT_LIST_DIR}/ApiPages.awk
        VERBATIM)
    list(APPEND pages ${pages_dir}/${page})
endforeach()
add_custom_target(api-pages DEPENDS ${pages})

kivaro_public_headers(headers ${PROJECT_SOURCE_DIR}/src/kivaro)
list(TRANSFORM headers PREPEND ${PROJECT_SOURCE_DIR}/src/kivaro/)

set(DOXYGEN_PROJECT_BRIEF ${PROJECT_DESCRIPTION})
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs/api)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src ${pages_dir})
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
set(DOXYGEN_EXCLUDE_PATTERNS */logic/*)
set(DOXYGEN_EXTRACT_ALL YES)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${pages_dir}/README.md)
set(DOXYGEN_IMAGE_PATH ${PROJECT_SOURCE_DIR}/docs/images)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
# Qt's keywords, as moc sees them.
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_PREDEFINED "Q_OBJECT=" "Q_GADGET=" "Q_NAMESPACE=" "Q_SIGNALS=public" "Q_SLOTS=" "KIVARO_EXPORT=")
# The help project, from which qhelpgenerator makes the help file below.
set(DOXYGEN_GENERATE_QHP YES)
set(DOXYGEN_QHP_NAMESPACE kivaro.${PROJECT_VERSION})
set(DOXYGEN_QHP_VIRTUAL_FOLDER kivaro)

set(help_file ${PROJECT_BINARY_DIR}/docs/api/kivaro.qch)
if(KIVARO_BUILD_DOCS)
    set(all ALL)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/doxygen.sh.in ${PROJECT_BINARY_DIR}/doxygen.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
block()
    set(DOXYGEN_EXECUTABLE ${PROJECT_BINARY_DIR}/doxygen.sh)
    doxygen_add_docs(api-reference ${headers} ${PROJECT_BINARY_DIR}/src/kivaro/Version.h ${pages} ${all}
        COMMENT "Making the API reference")
endblock()
add_dependencies(api-reference api-pages)
# Doxygen adds an anchor to the identifier of each keyword ("Kivaro::TSEdit_"), by which F1 in Qt Creator
# would find nothing. qhelpgenerator -c fails on a link to a file that the reference does not hold.
set(help_project ${PROJECT_BINARY_DIR}/docs/api/html/index.qhp)
add_custom_command(TARGET api-reference POST_BUILD
    COMMAND sed -E -i "s/ id=\"([^\"]*)_(a[0-9a-f]{32})?\"/ id=\"\\1\"/" ${help_project}
    COMMAND ${KIVARO_QHELPGENERATOR} -c -s ${help_project} -o ${help_file}
    VERBATIM)

if(KIVARO_BUILD_DOCS)
    install(FILES ${help_file} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kivaro COMPONENT api-reference)
endif()
