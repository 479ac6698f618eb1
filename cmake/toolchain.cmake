# Language level, warnings, sanitizers, and the tools that keep a rebuild short.
option(VELMORAN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VELMORAN_FUZZ "Build the fuzzers: clang's libFuzzer, with everything instrumented and sanitized" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -pthread)
add_link_options(-pthread)

if(VELMORAN_FUZZ)
    # Everything is instrumented for coverage; only the fuzzers take libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(VELMORAN_SANITIZE _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(VELMORAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(VELMORAN_SANITIZE _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    # g++ 12 reports overlapping copies that are not there when it inlines "text" + std::string.
    add_compile_options(-Wno-restrict)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

# A target that only precompiles library headers, for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})

    # No two precompiled files are alike, so ccache is given what this one is made from instead.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${sigc_VERSION} ${GTest_VERSION}")
endfunction()
