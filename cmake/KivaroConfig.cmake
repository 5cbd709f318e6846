# find_package(Kivaro) gives the target Kivaro::Kivaro.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Sql)

include(${CMAKE_CURRENT_LIST_DIR}/KivaroTargets.cmake)
