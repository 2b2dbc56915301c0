# Some tests are named after the .ui files of the examples and the tests, so that a new file has the program's tests
# listed again.
file(GLOB_RECURSE named_after CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.ui ${PROJECT_SOURCE_DIR}/tests/*.ui)
set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${named_after})
