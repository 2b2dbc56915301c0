#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <span>

namespace {

constexpr UINT kCrashExitCode = 3;

// What runs after a fault touches neither the heap nor the C++ runtime, which the fault may have left broken.

HMODULE ModuleOf(const void* address)
{
    if (!address)
        return nullptr;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

/// A module's full path, and where its file name starts in it.
struct ModulePath {
    std::array<wchar_t, MAX_PATH> text{};
    size_t name = 0;

    explicit ModulePath(HMODULE module)
    {
        const DWORD length = GetModuleFileNameW(module, text.data(), MAX_PATH - 1);
        for (DWORD i = 0; i < length; ++i)
            if (text[i] == L'\\' || text[i] == L'/')
                name = i + 1;
    }

    const wchar_t* FileName() const { return text.data() + name; }

    bool SameFolderAs(const ModulePath& other) const
    {
        return name == other.name && CompareStringOrdinal(text.data(), static_cast<int>(name), other.text.data(),
                                                          static_cast<int>(name), TRUE) == CSTR_EQUAL;
    }
};

/// Text gathered on the stack and written with one call.
class Line {
public:
    Line& operator<<(const char* text)
    {
        while (*text)
            Put(*text++);
        return *this;
    }

    /// File names of modules are plain ASCII.
    Line& operator<<(const wchar_t* text)
    {
        while (*text)
            Put(static_cast<char>(*text++ & 0x7F));
        return *this;
    }

    Line& Hex(ULONG_PTR value, int digits = 1)
    {
        std::array<char, 16> reversed{};
        int count = 0;
        do {
            reversed[count++] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        } while (value || count < digits);
        while (count)
            Put(reversed[--count]);
        return *this;
    }

    void WriteTo(HANDLE file) const
    {
        DWORD written = 0;
        WriteFile(file, text_.data(), static_cast<DWORD>(length_), &written, nullptr);
    }

private:
    void Put(char c)
    {
        if (length_ < text_.size())
            text_[length_++] = c;
    }

    std::array<char, 512> text_{};
    size_t length_ = 0;
};

/// Writes where CODE lies: its module's file name, and its offset into the module's code.
void WriteCodeAddress(HANDLE file, HMODULE module, ULONG_PTR code)
{
    constexpr ULONG_PTR kCodeStart = 0x1000;
    Line line;
    line << ModulePath(module).FileName() << " ";
    line.Hex(code - reinterpret_cast<ULONG_PTR>(module) - kCodeStart) << "\n";
    line.WriteTo(file);
}

/// Leaves the call stack where scripts/lib/run-test turns it into functions and lines. The faulting instruction is
/// written first, in case the walk of a broken stack faults too.
void SaveCallStack(const char* path, const void* faultAddress)
{
    const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const HMODULE faultModule = ModuleOf(faultAddress);
    if (faultModule)
        WriteCodeAddress(file, faultModule, reinterpret_cast<ULONG_PTR>(faultAddress));

    std::array<void*, 48> frames{};
    const WORD count = CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
    bool reached = !faultModule;
    for (void* frame : std::span(frames).first(count)) {
        const HMODULE module = ModuleOf(frame);
        if (frame == faultAddress)
            reached = true;
        else if (reached && module)
            // A return address lies just behind its call, which may already be the next line.
            WriteCodeAddress(file, module, reinterpret_cast<ULONG_PTR>(frame) - 1);
    }
    CloseHandle(file);
}

[[noreturn]] void Die(const void* faultAddress)
{
    std::array<char, MAX_PATH> path{};
    const DWORD length = GetEnvironmentVariableA("TESKLIB_CRASH_FILE", path.data(), path.size());
    if (length > 0 && length < path.size())
        SaveCallStack(path.data(), faultAddress);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    ExitProcess(kCrashExitCode);
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    // What the test printed comes first; a fault inside the runtime's own output is not waited for.
    if (code != EXCEPTION_STACK_OVERFLOW)
        std::fflush(stdout);
    const void* const address = crash->ExceptionRecord->ExceptionAddress;
    const HMODULE module = ModuleOf(address);
    Line line;
    line << "Crashed with exception 0x";
    line.Hex(code, 8) << (code == EXCEPTION_ILLEGAL_INSTRUCTION ? " (a trap for undefined behaviour)" : "") << " at 0x";
    line.Hex(reinterpret_cast<ULONG_PTR>(address), 16);
    if (module)
        line << " in " << ModulePath(module).FileName() << "\n";
    else
        line << ", outside every module\n";
    line.WriteTo(GetStdHandle(STD_OUTPUT_HANDLE));
    if (code == EXCEPTION_STACK_OVERFLOW)
        TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    Die(address);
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
    if (!module)
        return OnUnhandled(crash);
    const ModulePath path(module);
    bool ours = path.SameFolderAs(ModulePath(nullptr));
    for (const wchar_t* watched : {L"msvcrt.dll", L"comctl32.dll", L"riched20.dll"})
        ours = ours || CompareStringOrdinal(path.FileName(), -1, watched, -1, TRUE) == CSTR_EQUAL;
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
