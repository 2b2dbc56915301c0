#pragma once

#include <TeskLib/Dialog.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Gallery {

/// A dialog of the gallery. The page called "name" is described by name.ui and translated by the module "name".
class Page : public TeskLib::Dialog {
public:
    Page(const std::wstring& name, HWND parent);

    /// Runs the page modally. Throws when it cannot be loaded or filled.
    void Run();
    /// The same, modelessly.
    void Open();

protected:
    /// Fills the widgets and connects their signals. They have their windows by now.
    virtual void Fill() = 0;

    /// Throws when the page has no such widget.
    template <typename Widget>
    std::shared_ptr<Widget> Find(const std::wstring& widgetName) const
    {
        auto widget = std::dynamic_pointer_cast<Widget>(GetElementByName(widgetName));
        if (!widget)
            Fail(L"has no widget of the expected class named " + widgetName);
        return widget;
    }

    /// The path of a file in the page's img folder.
    std::wstring ImagePath(const std::wstring& fileName) const;

private:
    bool InitializeControls() final;
    void ThrowUnlessFilled() const;
    [[noreturn]] void Fail(const std::wstring& reason) const;

    std::wstring name_;
    bool filled_ = false;
    std::exception_ptr error_;
};

using PageFactory = std::function<std::unique_ptr<Page>(HWND parent)>;

/// Every page, by name.
std::map<std::wstring, PageFactory>& Pages();

/// Call it to initialise a constant in the page's source file; name is that of the page's folder.
template <typename PageClass>
bool RegisterPage(const std::wstring& name)
{
    return Pages().emplace(name, [name](HWND parent) { return std::make_unique<PageClass>(name, parent); }).second;
}

}  // namespace Gallery
