#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/WeakLink.h>

#include <memory>

namespace TeskLib {

class TeskObjectImpl;

/// The root of the object model. An object may name a logical parent, which does not own it.
class TESKLIB_API TeskObject : public Linkable {
public:
    explicit TeskObject(TeskObject* parent = nullptr);
    TeskObject(const TeskObject&) = delete;
    TeskObject& operator=(const TeskObject&) = delete;
    virtual ~TeskObject();

    /// Null removes the parent.
    void SetParent(TeskObject* parent);

    /// Null when there is no parent, or when it has been destroyed.
    TeskObject* GetParent() const;

private:
    std::unique_ptr<TeskObjectImpl> impl_;
};

}  // namespace TeskLib
