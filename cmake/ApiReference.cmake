# The target api-reference makes the API reference from the comments of the public headers into
# build/docs/api/html. `./run docs` builds it. A warning fails the build.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    return()
endif()

set(DOXYGEN_PROJECT_BRIEF ${PROJECT_DESCRIPTION})
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs/api)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src ${PROJECT_SOURCE_DIR})
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
set(DOXYGEN_FILE_PATTERNS *.h *.md)
set(DOXYGEN_EXCLUDE_PATTERNS */package/* */logic/*)
set(DOXYGEN_EXTRACT_ALL YES)
set(DOXYGEN_RECURSIVE YES)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/README.md)
set(DOXYGEN_IMAGE_PATH ${PROJECT_SOURCE_DIR}/docs/images)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
# Qt's keywords, as moc sees them.
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_PREDEFINED "Q_OBJECT=" "Q_GADGET=" "Q_NAMESPACE=" "Q_SIGNALS=public" "Q_SLOTS=" "KIVARO_EXPORT=")

doxygen_add_docs(api-reference
    ${PROJECT_SOURCE_DIR}/src/kivaro ${PROJECT_BINARY_DIR}/src/kivaro/Version.h ${PROJECT_SOURCE_DIR}/README.md
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/docs
    COMMENT "Making the API reference")
