#pragma once

#include <TeskLib/Export.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace TeskLib {

class BaseGUIObject;

/// Names one connection of a slot to a signal. It is never 0.
using ConnectionId = std::uint64_t;

/// The part of every Signal that does not depend on its arguments. Any thread may call it, and so may a slot.
class TESKLIB_API SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// The slot is not called again, not even by a running emission or by a call that is already queued. Returns
    /// false when this signal has no such connection.
    bool disconnect(ConnectionId id);
    void disconnectAll();

    /// While a signal is blocked, emit does nothing.
    void setBlocked(bool blocked);

protected:
    /// A slot whose type only the Signal knows.
    using ErasedSlot = std::shared_ptr<const void>;

    /// The arguments of one emission, and what ends it early.
    class Emission {
    public:
        virtual void Call(const ErasedSlot& slot) const = 0;
        /// A call of slot with copies of the arguments.
        virtual std::function<void()> Bind(const ErasedSlot& slot) const = 0;

        /// Asked before each slot; false ends the emission.
        bool GoesOn() const { return !goesOn_ || (*goesOn_)(); }

    protected:
        explicit Emission(const std::function<bool()>* goesOn) : goesOn_(goesOn) {}
        ~Emission() = default;

    private:
        const std::function<bool()>* goesOn_;
    };

    SignalBase();
    ~SignalBase();

    /// What connect and emit do, once the types are erased.
    ConnectionId ConnectDirect(ErasedSlot slot);
    ConnectionId ConnectQueued(BaseGUIObject* receiver, ErasedSlot slot);
    void Deliver(const Emission& emission) noexcept;

private:
    class State;
    std::shared_ptr<State> state_;
};

/// Tells any number of slots that something happened.
///
///     button->clicked.connect([] { ... });          // runs inside the click's handler
///     button->clicked.connect(&dialog, [] { ... }); // runs later, from the message loop
///
/// A slot may connect and disconnect slots. It may also destroy the signal or the widget that carries it, and, while
/// the widget itself emits, the dialog that the widget lies in: the emission then ends, and the slots after that one
/// are not called. Only destruction ends it: a slot that merely closes the dialog (Done) is followed by the others,
/// even where the widget's window is gone with the dialog's. Destroying a signal also drops its queued calls.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;

    /// Appends a slot that runs inside emit. A running emission does not call it yet.
    ConnectionId connect(Slot slot) { return ConnectDirect(Erase(std::move(slot))); }

    /// Appends a queued slot: it runs later, with copies of the arguments, on the thread of receiver's window. It is
    /// skipped while receiver has no window, and once receiver is destroyed.
    ConnectionId connect(BaseGUIObject* receiver, Slot slot) { return ConnectQueued(receiver, Erase(std::move(slot))); }

    /// Calls or queues the slots in the order of their connection. An exception from a slot is dropped, written to the
    /// log (TeskLibLogger) and ends the emission. From inside one of this signal's direct slots the call does nothing;
    /// on another thread it waits for the running emission.
    void emit(const Args&... args) noexcept { Deliver(Arguments(nullptr, args...)); }

private:
    friend class BaseImplMFC;

    /// emit, as a widget does it: goesOn is asked before each slot, and false ends the emission.
    void EmitWhile(const std::function<bool()>& goesOn, const Args&... args) noexcept
    {
        Deliver(Arguments(&goesOn, args...));
    }

    class Arguments final : public Emission {
    public:
        explicit Arguments(const std::function<bool()>* goesOn, const Args&... args) : Emission(goesOn), args_(args...)
        {
        }

        void Call(const ErasedSlot& slot) const override { std::apply(Restore(slot), args_); }

        std::function<void()> Bind(const ErasedSlot& slot) const override
        {
            return [slot, copies = std::tuple<std::decay_t<Args>...>(args_)]() mutable {
                std::apply(Restore(slot), copies);
            };
        }

    private:
        std::tuple<const Args&...> args_;
    };

    static ErasedSlot Erase(Slot slot) { return std::make_shared<Slot>(std::move(slot)); }
    static const Slot& Restore(const ErasedSlot& slot) { return *static_cast<const Slot*>(slot.get()); }
};

}  // namespace TeskLib
