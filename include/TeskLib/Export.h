#pragma once

/// Marks what TeskLib.dll exports. It is empty where the library's sources are linked in directly.
#if defined(TESKLIB_STATIC) || !defined(_WIN32)
#define TESKLIB_API
#elif defined(TESKLIB_EXPORTS)
#define TESKLIB_API __declspec(dllexport)
#else
#define TESKLIB_API __declspec(dllimport)
#endif
