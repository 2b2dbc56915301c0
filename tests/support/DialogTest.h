#pragma once

#include "support/Recorders.h"
#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/Dialog.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib::Testing {

/// A dialog from whatever UiPath takes: a fixture's name or inline text.
class TestDialog : public Dialog {
public:
    explicit TestDialog(std::string_view source, unsigned long style = 0, HWND parent = nullptr)
        : Dialog(UiPath(source), parent, style)
    {
    }

    /// Throws when there is no such widget, or when it is of another class.
    template <typename Widget = BaseGUIObject>
    std::shared_ptr<Widget> Find(const std::wstring& name) const
    {
        auto widget = std::dynamic_pointer_cast<Widget>(GetElementByName(name));
        if (!widget)
            throw std::logic_error("The dialog has no widget of that class named " + testing::PrintToString(name));
        return widget;
    }

    /// Runs the dialog modelessly, and returns when it is active and painted.
    TestDialog& Open()
    {
        DoModeless();
        if (!GetHandle())
            throw std::logic_error("The dialog did not open.");
        SetForegroundWindow(GetHandle());
        Settle();
        return *this;
    }

    /// Runs the dialog modally while the user acts, as in Drive, and returns DoModal's result.
    int RunModal(const std::function<void()>& user)
    {
        int result = 0;
        Drive([&] { result = DoModal(); }, user);
        return result;
    }
};

/// Owns the dialogs that a test opens.
///
///     auto box = Open("check_box.ui").Find<CheckBox>(L"box");
///     Click(*box);
class DialogTest : public WindowTest {
protected:
    /// The default style, with a frame that can be dragged.
    static unsigned long Resizable() { return Dialog::GetDefaultDialogStyle() | Dialog::kResizable; }

    /// The widgets exist, but no window does yet.
    TestDialog& Load(std::string_view source, unsigned long style = 0, HWND parent = nullptr)
    {
        return *dialogs_.emplace_back(std::make_unique<TestDialog>(source, style, parent));
    }

    TestDialog& Open(std::string_view source, unsigned long style = 0, HWND parent = nullptr)
    {
        return Load(source, style, parent).Open();
    }

    /// Opens a dialog that holds one widget, 200 x 100 at (10, 10) unless the properties say otherwise.
    template <typename Widget>
    std::shared_ptr<Widget> OpenWidget(const std::string& className, std::string properties = {})
    {
        if (properties.find("\"geometry\"") == std::string::npos)
            properties.insert(0, Ui::Geometry(10, 10, 200, 100));
        return Open(Ui::Widget(className, "widget", properties)).Find<Widget>(L"widget");
    }

    /// The dialog that was loaded or opened last.
    TestDialog& TheDialog() { return *dialogs_.at(dialogs_.size() - 1); }

    void DestroyDialogs() { dialogs_.clear(); }

private:
    std::vector<std::unique_ptr<TestDialog>> dialogs_;
};

}  // namespace TeskLib::Testing
