# {fmt} as headers alone, as its package offers it; the compiled library of the package is for the build machine.
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
set_target_properties(fmt::fmt-header-only PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include"
                                                      INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
