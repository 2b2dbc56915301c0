#pragma once

#include "support/DialogTest.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TeskLib::Testing {

/// Gathers every way in which a widget calls its host into one function, which is told the name of the call.
class HostCalls {
public:
    explicit HostCalls(std::function<void(const std::string&)> onCall) : onCall_(std::move(onCall)) {}

    /// A callback that takes any arguments, and answers true where an answer is wanted.
    auto Callback(const std::string& name)
    {
        names_.insert(name);
        return [onCall = onCall_, name](auto&&...) {
            onCall(name);
            return true;
        };
    }

    template <typename... Args>
    void Connect(Signal<Args...>& signal, const std::string& name)
    {
        signal.connect(Callback(name));
    }

    const std::set<std::string>& Names() const { return names_; }

private:
    std::function<void(const std::string&)> onCall_;
    std::set<std::string> names_;
};

/// Where a widget lies, 200 x 100 at most. It stays good when the widget has gone.
struct Place {
    Spot At(int x, int y) const { return rect.TopLeft() + CSize(x, y); }
    Spot FromRight(int x, int y) const { return At(rect.Width() - x, y); }

    CRect rect;
    WeakLink<BaseGUIObject> widget;
};

/// Something that a user does to a widget. It runs in Drive.
struct Gesture {
    std::string name;
    std::function<void(const Place&)> perform;
    bool withFocus = true;
};

struct WidgetKind {
    std::string name;
    std::string uiClass;  ///< Empty for a widget that only a host can make.
    std::string uiBody;
    std::function<std::shared_ptr<BaseGUIObject>()> make;
    /// Gives the widget, which has its window, some contents, and connects its signals and callbacks.
    std::function<void(BaseGUIObject&, HostCalls&)> fill;
    /// Between them, they bring about every call that fill has connected.
    std::vector<Gesture> gestures;
};

/// Every widget class, some in several set-ups.
const std::vector<WidgetKind>& WidgetKinds();

inline void PrintTo(const WidgetKind& kind, std::ostream* out)
{
    *out << kind.name;
}

}  // namespace TeskLib::Testing
