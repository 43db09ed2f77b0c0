set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# -Wrestrict: GCC 12 raises it falsely on string concatenation.
# -ffp-contract: the same seed must give the same game on processors with and without fused multiply-add.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Werror -Wno-missing-field-initializers -Wno-restrict
                    -ffp-contract=off -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

option(CUEBRIGHT_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CUEBRIGHT_SANITIZE)
    # The instrumentation makes GCC see uninitialised values that are not there.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Sets `variable` to every C++ source under the given folders, relative to the calling CMakeLists.txt.
function(sources_under variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
