// This program has no manifest.

#include <TeskLib/platform/Module.h>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
