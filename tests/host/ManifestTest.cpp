// This program has no manifest.

#include "support/Window.h"

#include <TeskLib/ProgressBar.h>
#include <TeskLib/platform/Module.h>

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// Key and major version are matched as one string, so version 5 from the same publisher does not
// pass. A failed query leaves the buffer empty, and the answer is then false.
bool IsCommonControls6(HMODULE module)
{
    // The folder of a side-by-side assembly is named after its publisher's key and its version.
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(module, path.data(), MAX_PATH);
    return std::wstring_view(path.data()).find(L"6595b64144ccf1df_6.") != std::wstring_view::npos;
}

// Only the success of the lookup counts, and the data found is ignored. It asks the context active
// on this thread, so the answer changes with the scope around the call.
bool RedirectsButtonClass()
{
    ACTCTX_SECTION_KEYED_DATA found{sizeof found};
    return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION, L"Button", &found);
}

TEST(ManifestTest, CommonControls6AreInForceOnlyInsideTheScope)
{
    EXPECT_FALSE(RedirectsButtonClass());
    {
        const TeskLib::Platform::ActivationScope scope;
        EXPECT_TRUE(RedirectsButtonClass());
    }
    EXPECT_FALSE(RedirectsButtonClass());
}

TEST(ManifestTest, TheLibrarysImportsHaveLoadedCommonControls6)
{
    const TeskLib::Platform::ActivationScope scope;
    EXPECT_TRUE(IsCommonControls6(GetModuleHandleW(L"comctl32.dll")));
}

TEST(ManifestTest, WidgetsAreControlsOfVersion6)
{
    const TeskLib::Testing::HostWindow host;
    TeskLib::ProgressBar bar;
    ASSERT_TRUE(bar.Create(host));

    // The class is asked for its procedure, not the window, so subclassing the window cannot
    // change the answer. The flag makes the call take that pointer as an address inside a module
    // instead of a name.
    HMODULE module = nullptr;
    const auto procedure = reinterpret_cast<const wchar_t*>(GetClassLongPtrW(bar.GetPlatformHandle(), GCLP_WNDPROC));
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, procedure, &module);
    EXPECT_TRUE(IsCommonControls6(module));
}

}  // namespace
