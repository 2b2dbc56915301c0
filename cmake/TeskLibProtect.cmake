# tesklib_protect_files(<target> DESTINATION <folder> FILES <file>...)
#
# Whenever <target> is built, writes each plain .ui or language file in its protected form to <folder>/<name>.zq.
# A relative <folder> lies below the folder of the target's executable.
function(tesklib_protect_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DESTINATION FILES)
    if(NOT arg_DESTINATION OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "usage: tesklib_protect_files(<target> DESTINATION <folder> FILES <file>...)")
    endif()
    find_program(TESKLIB_PYTHON NAMES python3 python NO_CMAKE_FIND_ROOT_PATH REQUIRED)

    get_target_property(program_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT program_dir)
        get_target_property(program_dir ${target} BINARY_DIR)
    endif()
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        string(APPEND program_dir /$<CONFIG>)
    endif()
    cmake_path(ABSOLUTE_PATH arg_DESTINATION BASE_DIRECTORY ${program_dir})

    foreach(source IN LISTS arg_FILES)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source FILENAME name)
        set(output ${arg_DESTINATION}/${name}.zq)
        add_custom_command(OUTPUT ${output}
            COMMAND ${TESKLIB_PYTHON} ${TESKLIB_PROTECT_TOOL} --key-file ${TESKLIB_KEY_FILE} ${source} ${output}
            DEPENDS ${source} ${TESKLIB_PROTECT_TOOL} ${TESKLIB_KEY_FILE}
            COMMENT "Protecting ${name}"
            VERBATIM)
        target_sources(${target} PRIVATE ${output})
    endforeach()
endfunction()
