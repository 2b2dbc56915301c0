#pragma once

#include "MFC/core/Accessibility.h"
#include "MFC/core/BaseImplMFC.h"

#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

/// The half of WidgetWindow that is the same for every control.
class WidgetWindowLink {
public:
    explicit WidgetWindowLink(BaseImplMFC& impl) : impl_(&impl) {}
    WidgetWindowLink(const WidgetWindowLink&) = delete;
    WidgetWindowLink& operator=(const WidgetWindowLink&) = delete;

    /// Null only for a window object that somebody holds beyond its implementation.
    BaseImplMFC* LinkedImpl() const { return impl_; }

protected:
    ~WidgetWindowLink() = default;

    /// The names of the control's parts for assistive technology, by child id from 1. Most controls have none.
    virtual std::vector<std::wstring> AccessibleChildNames() const { return {}; }

    /// Whether the handlers see a message. Once the widget is gone, they see only those that free something.
    bool WantsMessage(UINT message, LPARAM lParam) const;
    /// Does what a message means for any widget; has a value when that answers it.
    std::optional<LRESULT> HandleForAnyWidget(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    WeakLink<BaseImplMFC> impl_;
    WindowAccessibility accessibility_;
};

/// The base of every XMFC: a control class of the platform layer, tied to a widget's implementation.
///
/// Impl() is valid throughout every handler. Impl().Owner() is there when a handler begins, except in OnDestroy and
/// the notifications of deleted items; after a call to the host, ask Emit's result or a KeepAlive. Accessibility is
/// answered here.
template <typename Control, typename WidgetImplType>
class WidgetWindow : public Control, public WidgetWindowLink {
public:
    explicit WidgetWindow(BaseImplMFC& impl) : WidgetWindowLink(impl) {}

    WidgetImplType& Impl() const { return static_cast<WidgetImplType&>(*LinkedImpl()); }
    SkinManager& GetSkinManager() const { return LinkedImpl()->GetSkinManager(); }
    COLORREF Color(Palette entry) const { return LinkedImpl()->Color(entry); }

protected:
    std::shared_ptr<const void> Retain() override
    {
        return LinkedImpl() ? LinkedImpl()->weak_from_this().lock() : nullptr;
    }

    bool AcceptsIndirect(UINT message, LPARAM lParam) override { return WantsMessage(message, lParam); }

    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (const auto result = HandleForAnyWidget(this->GetSafeHwnd(), message, wParam, lParam))
            return *result;
        return WantsMessage(message, lParam) ? Control::FilterMessage(message, wParam, lParam) : this->Default();
    }
};

}  // namespace TeskLib
