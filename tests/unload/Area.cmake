# The test program calls nothing in the library, so it does not import it; only this plug-in does.
add_library(unload_plugin MODULE ${folder}/plugin/Plugin.cpp)
set_target_properties(unload_plugin PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
target_link_libraries(unload_plugin PRIVATE tesklib_settings TeskLib)
add_dependencies(${target} unload_plugin)
