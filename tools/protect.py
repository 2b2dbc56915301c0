#!/usr/bin/env python3
"""Writes a .ui or language file in the protected form that TeskLib reads.

That form is the file enciphered with RC4, followed by the MD5 digest of the enciphered bytes. It hides the text from a
casual look and shows damage. It keeps nothing secret: the key is in the library.
"""

import argparse
import hashlib
import sys
from pathlib import Path

KEY_LENGTH = 27


def rc4(key: bytes, data: bytes) -> bytes:
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]

    result = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        result.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(result)


def protect(key: bytes, text: bytes) -> bytes:
    body = rc4(key, text)
    return body + hashlib.md5(body, usedforsecurity=False).digest()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--key-file", type=Path, required=True, help="holds the key that the library was built with")
    parser.add_argument("source", type=Path, help="the plain file, in UTF-8")
    parser.add_argument("destination", type=Path, help="the protected file, by convention SOURCE.zq")
    arguments = parser.parse_args()

    try:
        key = arguments.key_file.read_bytes().rstrip(b"\r\n")
        if len(key) != KEY_LENGTH or not key.isascii():
            sys.exit(f"protect: the key must be {KEY_LENGTH} ASCII characters")
        protected = protect(key, arguments.source.read_bytes())
        arguments.destination.parent.mkdir(parents=True, exist_ok=True)
        arguments.destination.write_bytes(protected)
    except OSError as error:
        sys.exit(f"protect: {error}")


if __name__ == "__main__":
    main()
