#include "Page.h"

#include "Skins.h"

#include <TeskLib/Config.h>

#include <filesystem>
#include <stdexcept>

namespace Gallery {

Page::Page(const std::wstring& name, HWND parent)
    : Dialog(TeskLib::GetUiDirPath(name) + name + L".ui.zq", parent, GetDefaultDialogStyle() | kResizable), name_(name)
{
}

void Page::Run()
{
    DoModal();
    ThrowUnlessFilled();
}

void Page::Open()
{
    DoModeless();
    ThrowUnlessFilled();
}

std::wstring Page::ImagePath(const std::wstring& fileName) const
{
    return TeskLib::GetImageDirPath(name_) + fileName;
}

bool Page::InitializeControls()
{
    // This runs inside a window procedure, which no exception leaves, so a failure is kept for the caller.
    try {
        Fill();
        // A widget takes a custom skin from its dialog only when it is there before the skin.
        if (CurrentSkin() == TeskLib::SkinMode::Custom)
            ApplySkin(*this);
        filled_ = true;
    } catch (...) {
        error_ = std::current_exception();
    }
    return true;
}

void Page::ThrowUnlessFilled() const
{
    if (error_)
        std::rethrow_exception(error_);
    if (!filled_)
        Fail(L"cannot be loaded");
}

void Page::Fail(const std::wstring& reason) const
{
    throw std::runtime_error(std::filesystem::path(L"the page " + name_ + L' ' + reason).string());
}

std::map<std::wstring, PageFactory>& Pages()
{
    static std::map<std::wstring, PageFactory> pages;
    return pages;
}

}  // namespace Gallery
