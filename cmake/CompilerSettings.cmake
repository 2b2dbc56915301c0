# What every target of this project is compiled with. None of it reaches a host.

find_program(TESKLIB_CCACHE ccache)
if(TESKLIB_CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it serve precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=locale,pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${TESKLIB_CCACHE})
endif()

add_library(tesklib_settings INTERFACE)
target_compile_definitions(tesklib_settings INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00)
if(MSVC)
    target_compile_options(tesklib_settings INTERFACE /W4 /WX /utf-8 /permissive-)
else()
    # Win32 structures are meant to be initialised in part, with the rest zero.
    target_compile_options(tesklib_settings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
    if(TESKLIB_CHECKED)
        target_compile_definitions(tesklib_settings INTERFACE _GLIBCXX_ASSERTIONS)
        target_compile_options(tesklib_settings INTERFACE
            -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # When it optimises, GCC 12 sees overruns in its own std::wstring, even for one made from L"".
        target_compile_options(tesklib_settings INTERFACE
            -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
endif()

# tesklib_precompile_headers(<target> [<header>...]): the usual system headers, and those given.
function(tesklib_precompile_headers target)
    set(headers <algorithm> <array> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view>
        <unordered_map> <vector> <windows.h> <commctrl.h> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    # GCC never writes the same precompiled header twice, so ccache is given a description to go by instead.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${headers}")
endfunction()
