#include <TeskLib/Signal.h>

#include "MFC/core/QueuedCalls.h"
#include "core/HostCalls.h"
#include "core/OwnedMutex.h"

#include <TeskLib/BaseGUIObject.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace TeskLib {

namespace {

/// The queued calls that are posted and not run yet. A message carries a ticket and no address, so a message that is
/// stale or forged finds nothing.
class CallTable {
public:
    /// Shared, because a static signal may outlive the static here.
    static std::shared_ptr<CallTable> Instance()
    {
        static const auto table = std::make_shared<CallTable>();
        return table;
    }

    WPARAM Add(const void* poster, std::function<void()> call)
    {
        const std::lock_guard lock(mutex_);
        calls_.emplace(++lastTicket_, Entry{poster, std::move(call)});
        return lastTicket_;
    }

    /// Empty when no call has this ticket.
    std::function<void()> Take(WPARAM ticket)
    {
        const std::lock_guard lock(mutex_);
        const auto taken = calls_.extract(ticket);
        return taken ? std::move(taken.mapped().call) : nullptr;
    }

    void DropAllOf(const void* poster)
    {
        // A call holds the host's objects, whose destructors may use signals: they run after the lock is released.
        std::map<WPARAM, Entry> dropped;
        const std::lock_guard lock(mutex_);
        for (auto next = calls_.begin(); next != calls_.end();) {
            if (const auto entry = next++; entry->second.poster == poster)
                dropped.insert(calls_.extract(entry));
        }
    }

private:
    struct Entry {
        const void* poster;
        std::function<void()> call;
    };

    std::mutex mutex_;
    std::map<WPARAM, Entry> calls_;
    WPARAM lastTicket_ = 0;
};

/// The way from a queued slot to its receiver's window. The calls that are still on it end with it.
class Mailbox {
public:
    explicit Mailbox(BaseGUIObject* receiver) : receiver_(receiver) {}
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;
    ~Mailbox() { DropWaitingCalls(); }

    /// Looks up the receiver's window; false when there is none to post to.
    bool Open()
    {
        const HWND window = receiver_ ? receiver_->GetPlatformHandle() : nullptr;
        // The messages for an earlier window were lost with it.
        if (std::exchange(window_, window) != window)
            DropWaitingCalls();
        return window != nullptr;
    }

    void Post(std::function<void()> call)
    {
        const WPARAM ticket = table_->Add(this, [receiver = receiver_, call = std::move(call)] {
            if (receiver)
                call();
        });
        if (!::PostMessageW(window_, WM_SIGNAL_QUEUED_CALL, ticket, 0))
            table_->Take(ticket);
    }

    void DropWaitingCalls() { table_->DropAllOf(this); }

private:
    std::shared_ptr<CallTable> table_ = CallTable::Instance();
    WeakLink<BaseGUIObject> receiver_;
    HWND window_ = nullptr;
};

}  // namespace

/// Shared between the signal and its running emission, which can therefore outlive the signal.
class SignalBase::State {
public:
    std::atomic<bool> blocked = false;

    ConnectionId Connect(ErasedSlot slot, std::unique_ptr<Mailbox> mailbox)
    {
        const auto connection = std::make_shared<Connection>();
        connection->slot = std::move(slot);
        connection->mailbox = std::move(mailbox);

        const std::lock_guard lock(listMutex_);
        connections_.push_back(connection);
        return connection->id = ++lastId_;
    }

    /// Removes the connection with this id, or all of them.
    bool Disconnect(std::optional<ConnectionId> id)
    {
        // Released after the lock, because the destructor of a slot may use this signal.
        Connections removed;
        {
            const std::lock_guard lock(listMutex_);
            const auto matches = [id](const auto& connection) { return !id || connection->id == *id; };
            std::ranges::copy_if(connections_, std::back_inserter(removed), matches);
            std::erase_if(connections_, matches);
        }
        for (const auto& connection : removed) {
            connection->connected = false;
            if (connection->mailbox)
                connection->mailbox->DropWaitingCalls();
        }
        return !removed.empty();
    }

    void Deliver(const Emission& emission)
    {
        if (blocked || emissionMutex_.IsHeldByThisThread())
            return;

        const std::lock_guard lock(emissionMutex_);
        for (const auto& connection : Snapshot()) {
            if (!emission.GoesOn())
                return;
            if (!connection->connected)
                continue;
            if (!connection->mailbox)
                emission.Call(connection->slot);
            else if (connection->mailbox->Open())
                connection->mailbox->Post(emission.Bind(connection->slot));
        }
    }

private:
    struct Connection {
        ConnectionId id = 0;
        ErasedSlot slot;
        std::unique_ptr<Mailbox> mailbox;  ///< Null for a direct slot.
        std::atomic<bool> connected = true;
    };
    using Connections = std::vector<std::shared_ptr<Connection>>;

    Connections Snapshot()
    {
        const std::lock_guard lock(listMutex_);
        return connections_;
    }

    OwnedMutex emissionMutex_;  ///< Held while slots run.
    std::mutex listMutex_;      ///< Never held while the host's code runs.
    Connections connections_;
    ConnectionId lastId_ = 0;
};

SignalBase::SignalBase() : state_(std::make_shared<State>()) {}

SignalBase::~SignalBase()
{
    disconnectAll();
}

ConnectionId SignalBase::ConnectDirect(ErasedSlot slot)
{
    return state_->Connect(std::move(slot), nullptr);
}

ConnectionId SignalBase::ConnectQueued(BaseGUIObject* receiver, ErasedSlot slot)
{
    return state_->Connect(std::move(slot), std::make_unique<Mailbox>(receiver));
}

bool SignalBase::disconnect(ConnectionId id)
{
    return state_->Disconnect(id);
}

void SignalBase::disconnectAll()
{
    state_->Disconnect(std::nullopt);
}

void SignalBase::setBlocked(bool blocked)
{
    state_->blocked = blocked;
}

void SignalBase::Deliver(const Emission& emission) noexcept
{
    CallHost([state = state_, &emission] { state->Deliver(emission); });
}

void RunQueuedCall(WPARAM ticket) noexcept
{
    CallHost([ticket] {
        if (const auto call = CallTable::Instance()->Take(ticket))
            call();
    });
}

}  // namespace TeskLib
