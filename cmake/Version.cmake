# <kivaro/Version.h>, with the version of the project.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/src/kivaro/Version.h @ONLY)
