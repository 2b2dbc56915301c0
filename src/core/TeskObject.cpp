/*
 * Stores an object's parent as a WeakLink behind a private implementation. Setting a parent
 * changes this object only; no list of children is kept.
 */
#include <TeskLib/TeskObject.h>

namespace TeskLib {

class TeskObjectImpl {
public:
    WeakLink<TeskObject> parent;
};

TeskObject::TeskObject(TeskObject* parent) : impl_(std::make_unique<TeskObjectImpl>())
{
    impl_->parent = parent;
}

// Defined here, where TeskObjectImpl is complete.
TeskObject::~TeskObject() = default;

void TeskObject::SetParent(TeskObject* parent)
{
    impl_->parent = parent;
}

TeskObject* TeskObject::GetParent() const
{
    return impl_->parent;
}

}  // namespace TeskLib
