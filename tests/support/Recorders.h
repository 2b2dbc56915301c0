#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Event.h>
#include <TeskLib/Signal.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace TeskLib::Testing {

template <typename... Args>
struct RecordOf {
    using Type = std::tuple<std::decay_t<Args>...>;
};

template <typename Arg>
struct RecordOf<Arg> {
    using Type = std::decay_t<Arg>;
};

/// Notes each emission of a signal: its argument, or a tuple of its arguments. Either of the two may die first.
///
///     Recorder values(bar->valueChanged);
///     EXPECT_EQ(values.Take(), (std::vector{10, 20}));
template <typename... Args>
class Recorder {
public:
    using Record = typename RecordOf<Args...>::Type;

    explicit Recorder(Signal<Args...>& signal)
    {
        signal.connect([records = records_](Args... args) { records->emplace_back(args...); });
    }

    int Count() const { return static_cast<int>(records_->size()); }
    const std::vector<Record>& All() const { return *records_; }
    /// Throws when there is none.
    Record Last() const { return records_->at(records_->size() - 1); }
    /// Returns them all and starts afresh.
    std::vector<Record> Take() { return std::exchange(*records_, {}); }

private:
    std::shared_ptr<std::vector<Record>> records_ = std::make_shared<std::vector<Record>>();
};

/// Becomes a widget's event procedure, and keeps a copy of each event of the given types, which must be of class E.
///
///     EventRecorder<KeyEvent> keys(*edit, {Event::Type::KeyPress});
///
/// It handles nothing, and passes every event on to the procedure that was set before it.
template <typename E = Event>
class EventRecorder {
public:
    EventRecorder(BaseGUIObject& widget, std::vector<Event::Type> types)
    {
        widget.SetEventProcedure([events = events_, types = std::move(types),
                                  next = widget.EventProcedure()](BaseGUIObject* target, Event* event) {
            if (std::ranges::count(types, event->GetType()))
                events->push_back(static_cast<const E&>(*event));
            return next && next(target, event);
        });
    }

    int Count() const { return static_cast<int>(events_->size()); }
    int Count(Event::Type type) const { return static_cast<int>(std::ranges::count(*events_, type, &Event::GetType)); }
    const std::vector<E>& All() const { return *events_; }
    /// Throws when there is none.
    E Last() const { return events_->at(events_->size() - 1); }
    /// Returns them all and starts afresh.
    std::vector<E> Take() { return std::exchange(*events_, {}); }

private:
    std::shared_ptr<std::vector<E>> events_ = std::make_shared<std::vector<E>>();
};

}  // namespace TeskLib::Testing
