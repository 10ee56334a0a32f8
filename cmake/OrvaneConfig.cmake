include(CMakeFindDependencyMacro)

find_dependency(cJSON CONFIG)
find_dependency(log4cxx CONFIG)

include("${CMAKE_CURRENT_LIST_DIR}/OrvaneTargets.cmake")
