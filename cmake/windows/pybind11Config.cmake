# pybind11's headers, and nothing else: the package's own configuration asks a Python interpreter of the target,
# which a cross build doesn't have.
add_library(pybind11::headers INTERFACE IMPORTED)
set_target_properties(pybind11::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include")
