# Derives two files, in the build folder, from the tables in src/content/<table>/*.inc:
#   content/<table>_keys.inc    a declaration for each key, without its value
#   content/<table>_values.inc  an include of each table file
# A path whose placeholders are all %d takes numbers only, so that no text from outside can name a file through it.
# Each is rewritten only when it would change, so that a new value leaves the users of its key alone.

function(table_entry_type table entry out)
    string(REGEX REPLACE "%%" "" entry "${entry}")
    string(REGEX MATCHALL "%(s|d|0[1-9]d)" placeholders "${entry}")
    list(LENGTH placeholders count)
    if(entry MATCHES "^\nUNWRITTEN\\([^,]+, *([0-9]+)")
        set(count ${CMAKE_MATCH_1})
    endif()

    if(entry MATCHES "^\nTEXT_LIST")
        set(${out} "TableList" PARENT_SCOPE)
    elseif(count GREATER 0 AND table STREQUAL "resources" AND NOT entry MATCHES "%s")
        set(${out} "NumberedPattern<${count}>" PARENT_SCOPE)
    elseif(count GREATER 0)
        set(${out} "TablePattern<${count}>" PARENT_SCOPE)
    else()
        set(${out} "TableText" PARENT_SCOPE)
    endif()
endfunction()

function(generate_table table)
    set(root ${PROJECT_SOURCE_DIR}/src)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/content/${table}/*.inc)
    set(keys "")
    set(values "")
    foreach(file IN LISTS files)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/${file})
        string(APPEND values "#include \"${file}\"\n")

        file(READ ${root}/${file} text)
        string(REGEX REPLACE "[][;\\]" "_" text "\n${text}") # These would upset CMake's lists.
        string(REGEX REPLACE "\n +" " " text "${text}") # An indented line continues an entry.
        string(REGEX MATCHALL "\n[A-Z_]+\\([^\n]*" entries "${text}")
        foreach(entry IN LISTS entries)
            table_entry_type(${table} "${entry}" type)
            string(REGEX MATCH "\\(([A-Za-z0-9_]+)" key "${entry}")
            list(APPEND keys "extern const ${type} ${CMAKE_MATCH_1}")
        endforeach()
    endforeach()
    list(SORT keys)
    list(JOIN keys ";\n" keys)

    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tables/content/${table}_keys.inc CONTENT "@keys@;\n" @ONLY)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tables/content/${table}_values.inc CONTENT "@values@" @ONLY)
endfunction()

generate_table(resources)
generate_table(strings)
target_include_directories(content PUBLIC ${PROJECT_BINARY_DIR}/tables)
