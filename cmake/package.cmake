# The package and the game data lie beside the presets' build folders, where the programs look for them.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH BUILD_ROOT)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${BUILD_ROOT}/data SYMBOLIC)

# Debian's own Python is the one that sees the python3-* packages.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_target(assets ALL
    COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/assets/build.py --out ${BUILD_ROOT}/package
    COMMENT "Drawing the package"
    USES_TERMINAL)

install(DIRECTORY ${BUILD_ROOT}/package ${PROJECT_SOURCE_DIR}/data DESTINATION share/velmoran)

# Every key of the tables of texts and paths has its words and its file, or the game is not linked. The check reads
# the tables, the catalogues and the game data, and runs again whenever one of them changes.
file(GLOB_RECURSE key_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/*.py ${PROJECT_SOURCE_DIR}/data/*.json
    ${PROJECT_SOURCE_DIR}/src/content/strings/*.inc ${PROJECT_SOURCE_DIR}/src/content/resources/*.inc)
add_custom_command(OUTPUT keys.checked
    COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/assets/build.py --check --out ${BUILD_ROOT}/package
    COMMAND ${CMAKE_COMMAND} -E touch keys.checked
    DEPENDS ${key_sources}
    COMMENT "Checking that every key has its text and its file")
add_custom_target(keys ALL DEPENDS keys.checked)
add_dependencies(keys assets)
add_dependencies(velmoran keys)
