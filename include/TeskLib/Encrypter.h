#pragma once

#include <TeskLib/Export.h>

#include <string>

/// Reads protected files: UTF-8 text enciphered with RC4 under the key that the library was built with, followed by
/// the MD5 digest of the enciphered bytes. The form keeps casual readers out and shows damage; it is no secrecy.
class TESKLIB_API Encrypter {
public:
    /// The text of the file. Empty, with no other sign, when the file is missing, damaged, not protected or was made
    /// with another key. A byte-order mark is kept, as U+FEFF.
    static std::wstring ReadAndDecryptFile(const std::wstring& path);
};
