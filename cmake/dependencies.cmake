# All of these are Debian packages, listed in scripts/packages.txt. Asio, CLI11, JSON and utfcpp are headers only.
find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(sigc REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
# The update site of the tests.
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# SDL's flags define feature macros that we do not need and that would rule out the precompiled headers.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# libbacktrace comes with g++, in a folder that other compilers and clang-tidy do not search.
execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE gcc_headers OUTPUT_STRIP_TRAILING_WHITESPACE)
set_source_files_properties(src/core/fault.cpp PROPERTIES COMPILE_OPTIONS "-idirafter${gcc_headers}")

include_directories(SYSTEM ${sigc_INCLUDE_DIRS})
add_compile_definitions(FMT_SHARED)

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <sigc++/signal.h>)
add_precompiled_headers(common_headers ${COMMON_HEADERS})
