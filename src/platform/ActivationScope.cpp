#include <TeskLib/platform/Module.h>

#include <memory>
#include <string>

namespace TeskLib::Platform {

namespace {

constexpr WORD kLibraryManifestId = 2;

using UniqueContext = std::unique_ptr<void, decltype(&ReleaseActCtx)>;

/// Null where the library is linked into a program, whose own manifest holds then.
UniqueContext LoadContext()
{
    const std::wstring path = GetModulePath(AfxGetInstanceHandle());
    ACTCTXW source{sizeof source};
    source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    source.lpSource = path.c_str();
    source.lpResourceName = MAKEINTRESOURCEW(kLibraryManifestId);
    source.hModule = AfxGetInstanceHandle();
    const HANDLE context = CreateActCtxW(&source);
    return {context == INVALID_HANDLE_VALUE ? nullptr : context, &ReleaseActCtx};
}

}  // namespace

ActivationScope::ActivationScope() noexcept
{
    static const UniqueContext context = LoadContext();
    active_ = context && ActivateActCtx(context.get(), &cookie_);
}

ActivationScope::~ActivationScope()
{
    if (active_)
        DeactivateActCtx(0, cookie_);
}

}  // namespace TeskLib::Platform
