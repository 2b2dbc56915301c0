# The headers, the DLLs, the import library, the package for find_package(TeskLib), and the toolchain file that a
# host is built with.

include(CMakePackageConfigHelpers)

set(package_dir lib/cmake/TeskLib)

install(TARGETS TeskLib EXPORT TeskLibTargets RUNTIME DESTINATION bin ARCHIVE DESTINATION lib
    INCLUDES DESTINATION include)
install(PROGRAMS ${TESKLIB_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY include/TeskLib DESTINATION include)
install(EXPORT TeskLibTargets NAMESPACE TeskLib:: DESTINATION ${package_dir})

set(dll_names TeskLib.dll ${TESKLIB_RUNTIME_DLLS})
list(TRANSFORM dll_names REPLACE ".*/" "")
configure_package_config_file(cmake/TeskLibConfig.cmake.in package/TeskLibConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(package/TeskLibConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/TeskLibConfig.cmake ${PROJECT_BINARY_DIR}/package/TeskLibConfigVersion.cmake
    cmake/TeskLibProtect.cmake cmake/mingw-w64.cmake ${TESKLIB_KEY_FILE} DESTINATION ${package_dir})
install(PROGRAMS ${TESKLIB_PROTECT_TOOL} DESTINATION ${package_dir})
