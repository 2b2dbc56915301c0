#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

namespace {

constexpr UINT kCrashExitCode = 3;

HMODULE ModuleOf(const void* address)
{
    if (!address)
        return nullptr;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

std::filesystem::path PathOf(HMODULE module)
{
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(module, path.data(), MAX_PATH);
    return path.data();
}

/// Leaves the call stack where scripts/lib/run-test turns it into functions and lines.
void SaveCallStack(const char* path, const void* faultAddress)
{
    constexpr ULONG_PTR kCodeStart = 0x1000;
    std::array<void*, 48> frames{};
    const WORD count = CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
    std::ofstream file(path, std::ios::binary);
    bool reached = !ModuleOf(faultAddress);
    for (void* frame : std::span(frames).first(count)) {
        reached = reached || frame == faultAddress;
        const HMODULE module = ModuleOf(frame);
        if (!reached || !module)
            continue;
        // A return address lies just behind its call, which may already be the next line.
        const ULONG_PTR code = reinterpret_cast<ULONG_PTR>(frame) - (frame == faultAddress ? 0 : 1);
        file << PathOf(module).filename().string() << ' ' << std::hex
             << code - reinterpret_cast<ULONG_PTR>(module) - kCodeStart << '\n';
    }
}

[[noreturn]] void Die(const void* faultAddress)
{
    std::fflush(stdout);
    if (const char* path = std::getenv("TESKLIB_CRASH_FILE"))
        SaveCallStack(path, faultAddress);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    std::_Exit(kCrashExitCode);
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    std::printf("Crashed with exception 0x%08lX%s\n", code,
                code == EXCEPTION_ILLEGAL_INSTRUCTION ? " (a trap for undefined behaviour)" : "");
    if (code == EXCEPTION_STACK_OVERFLOW) {
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    }
    Die(crash->ExceptionRecord->ExceptionAddress);
}

/// The system may swallow a fault inside a window procedure, so faults are caught before it sees them. Its own
/// modules are left alone, for they provoke faults on purpose, to check pointers; but a control that faults has been
/// destroyed under its own feet.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    if (code == EXCEPTION_STACK_OVERFLOW)
        return OnUnhandled(crash);
    if (code != EXCEPTION_ACCESS_VIOLATION && code != EXCEPTION_ILLEGAL_INSTRUCTION &&
        code != EXCEPTION_INT_DIVIDE_BY_ZERO)
        return EXCEPTION_CONTINUE_SEARCH;

    const HMODULE module = ModuleOf(crash->ExceptionRecord->ExceptionAddress);
    const std::filesystem::path path = PathOf(module);
    const bool ours = !module || path.parent_path() == PathOf(nullptr).parent_path() ||
                      path.filename() == L"msvcrt.dll" || path.filename() == L"comctl32.dll" ||
                      path.filename() == L"riched20.dll";
    return ours ? OnUnhandled(crash) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv)
{
    SetProcessDPIAware();
    testing::InitGoogleTest(&argc, argv);
    AddVectoredExceptionHandler(TRUE, OnFirstChance);
    SetUnhandledExceptionFilter(OnUnhandled);
    std::signal(SIGABRT, [](int) { Die(nullptr); });
    return RUN_ALL_TESTS();
}
