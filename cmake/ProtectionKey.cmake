# The key of the protected files, for the code that reads them and for the tool that writes them.

set(TESKLIB_PROTECTION_KEY "TeskLib-development-key-001" CACHE STRING "Key of the protected files: 27 ASCII characters")

string(LENGTH "${TESKLIB_PROTECTION_KEY}" key_length)
if(NOT key_length EQUAL 27 OR NOT TESKLIB_PROTECTION_KEY MATCHES "^[ -~]+$")
    message(FATAL_ERROR "TESKLIB_PROTECTION_KEY must be exactly 27 printable ASCII characters.")
endif()

# As escapes in the code and as a file for the tool, no character of the key means anything to a shell or to CMake.
string(HEX "${TESKLIB_PROTECTION_KEY}" key_literal)
string(REGEX REPLACE "(..)" "\\\\x\\1" key_literal ${key_literal})
target_compile_definitions(tesklib_settings INTERFACE TESKLIB_PROTECTION_KEY="${key_literal}")

set(TESKLIB_KEY_FILE ${PROJECT_BINARY_DIR}/protection-key.txt)
file(CONFIGURE OUTPUT ${TESKLIB_KEY_FILE} CONTENT "@TESKLIB_PROTECTION_KEY@" @ONLY)
set(TESKLIB_PROTECT_TOOL ${PROJECT_SOURCE_DIR}/tools/protect.py)
