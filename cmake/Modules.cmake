# qorv_sources(<variable> <folder>...): the C++ files that lie directly in the folders.
function(qorv_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qorv_extension(<name> <output folder> <source>...): a Python extension linked with the binding.
function(qorv_extension name output)
    Python_add_library(${name} MODULE WITH_SOABI ${ARGN})
    target_link_libraries(${name} PRIVATE qorv_binding)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "$<1:${output}>"
                                             UNITY_BUILD ${QORV_UNITY} UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# qorv_module(<name> <folder>...): one module of the product, made of the sources in the folders.
function(qorv_module name)
    qorv_sources(sources ${ARGN})
    qorv_extension(${name} ${PROJECT_BINARY_DIR}/modules ${sources})
    install(TARGETS ${name} LIBRARY DESTINATION .)
endfunction()
