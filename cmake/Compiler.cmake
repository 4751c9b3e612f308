# Language level, warnings and floating-point rules, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: a figure must come out the same on every machine. Before Visual Studio 2022 (MSVC 19.30),
# /fp:precise lets the compiler contract a multiply and an add; from that version on it never does.
if(MSVC)
    if(MSVC_VERSION LESS 1930)
        message(FATAL_ERROR "MSVC ${CMAKE_CXX_COMPILER_VERSION} may fuse a multiply and an add, which changes figures: "
                            "build with Visual Studio 2022 (MSVC 19.30) or later")
    endif()
    add_compile_options(/utf-8 /W4 /permissive- /fp:precise /bigobj)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                        -ffp-contract=off -ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Only GCC knows these warnings: another compiler stops at an unknown option under -Werror.
    add_compile_options(-Wshadow=local -Wno-subobject-linkage)
    # In `result = {}; try { result = call(); } catch (...) {}` GCC 12 removes the first store as dead, and a guard
    # whose work raised then gives garbage in place of its fallback.
    add_compile_options(-fno-tree-dse)
endif()

# The builds that users run define NDEBUG: a failed assertion in Python's headers or in pybind11 would abort the host
# with its unsaved drawings. The sanitized build, and a Debug configuration, keep the assertions.
if(NOT QORV_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:NDEBUG>)
endif()

if(QORV_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# The compiler's cache lives in the build, like every other file that a build makes: removing the build removes it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_DIR=${CMAKE_BINARY_DIR}/cache/ccache CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
