# qorv_expat: the expat that the build links, with XML_STATIC wherever that library is static. Under MSVC, expat's
# header otherwise declares every function as imported from its DLL, and a static link then fails.
#
# expat's own package says which kind its library is. CMake's module (all that CMake 3.21 has) looks only for the
# names of a shared build, so EXPAT_USE_STATIC_LIBS asks it for the names of a static one.

option(EXPAT_USE_STATIC_LIBS "Link a static expat when CMake's module finds it" OFF)

add_library(qorv_expat INTERFACE)
find_package(expat CONFIG QUIET)
if(TARGET expat::expat)
    target_link_libraries(qorv_expat INTERFACE expat::expat)
    get_target_property(expat_kind expat::expat TYPE)
else()
    if(EXPAT_USE_STATIC_LIBS)
        find_library(EXPAT_LIBRARY NAMES libexpatMD libexpatMT libexpat.a expat.a NAMES_PER_DIR)
    endif()
    find_package(EXPAT REQUIRED)
    target_link_libraries(qorv_expat INTERFACE EXPAT::EXPAT)
    if(EXPAT_USE_STATIC_LIBS OR (EXPAT_LIBRARY MATCHES "\\.a$" AND NOT EXPAT_LIBRARY MATCHES "\\.dll\\.a$"))
        set(expat_kind STATIC_LIBRARY)
    endif()
endif()
if(expat_kind STREQUAL "STATIC_LIBRARY")
    target_compile_definitions(qorv_expat INTERFACE XML_STATIC)
    message(STATUS "expat: a static library")
endif()
