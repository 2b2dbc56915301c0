# The compiler's own DLLs, which the library and its host share. They go beside the programs, and are installed.

set(TESKLIB_RUNTIME_DLLS)
if(MINGW)
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(EXISTS ${path})
            file(REAL_PATH ${path} path)
            list(APPEND TESKLIB_RUNTIME_DLLS ${path})
        endif()
    endforeach()
    file(COPY ${TESKLIB_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
