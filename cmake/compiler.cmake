# How everything is compiled and linked.
option(PEMBERLIN_STRICT "Treat warnings as errors, and check memory and undefined behaviour at run time" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make the same input give another run on another processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wshadow=local
                    -Wnon-virtual-dtor -Wold-style-cast -ffp-contract=off)

if(PEMBERLIN_STRICT)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-Werror -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
endif()

# Both only shorten the wait, and are used when they are there.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The browser's module has one linker, and loads no libraries. Its sources are compiled as they are.
if(PEMBERLIN_WEB)
    add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/host/web/portability.h" -Wno-unknown-warning-option)
    return()
endif()

# A test that opens no window and no connection does not wait for those libraries to load.
add_link_options(-Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
