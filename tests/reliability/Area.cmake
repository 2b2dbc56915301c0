# The gallery's pages run inside the test program, on the resources that the gallery's build lays out.
target_link_libraries(${target} PRIVATE gallery_pages)
add_dependencies(${target} gallery)
