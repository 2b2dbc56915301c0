#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace TeskLib {

/// Thrown by any_cast when the value is empty or of another type.
class bad_any_cast : public std::bad_cast {
public:
    const char* what() const noexcept override { return "tesk::bad_any_cast: failed conversion using std::any_cast"; }
};

/// A value of any copyable type, or none: what a host attaches to the items of combo boxes, lists and trees.
class any {
public:
    class placeholder {
    public:
        virtual ~placeholder() = default;
        virtual const std::type_info& type() const noexcept = 0;
        virtual std::unique_ptr<placeholder> clone() const = 0;
    };

    template <typename T>
    class holder final : public placeholder {
    public:
        template <typename Value>
        holder(std::in_place_t, Value&& value) : held(std::forward<Value>(value))
        {
        }

        const std::type_info& type() const noexcept override { return typeid(T); }
        std::unique_ptr<placeholder> clone() const override { return std::make_unique<holder>(std::in_place, held); }

        T held;
    };

    any() = default;

    template <typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, any>>>
    any(T&& value) : content_(std::make_unique<holder<std::decay_t<T>>>(std::in_place, std::forward<T>(value)))
    {
    }

    any(const any& other) : content_(other.content_ ? other.content_->clone() : nullptr) {}
    any(any&&) noexcept = default;
    any& operator=(const any& other) { return *this = any(other); }
    any& operator=(any&&) noexcept = default;
    ~any() = default;

    void swap(any& other) noexcept { content_.swap(other.content_); }
    bool empty() const noexcept { return !content_; }
    /// The type of the held value; that of void when there is none.
    const std::type_info& type() const noexcept { return content_ ? content_->type() : typeid(void); }

private:
    template <typename T>
    friend const T* any_cast(const any* value) noexcept;

    std::unique_ptr<placeholder> content_;
};

/// The held value itself, or null when value is null, empty or holds another type than exactly T.
template <typename T>
const T* any_cast(const any* value) noexcept
{
    if (!value || value->type() != typeid(T))
        return nullptr;
    return &static_cast<const any::holder<std::remove_cv_t<T>>&>(*value->content_).held;
}

template <typename T>
T* any_cast(any* value) noexcept
{
    return const_cast<T*>(any_cast<T>(static_cast<const any*>(value)));
}

/// A copy of the held value. Throws bad_any_cast when value is empty or holds another type than exactly T.
template <typename T>
T any_cast(const any& value)
{
    if (const auto* held = any_cast<std::remove_cvref_t<T>>(&value))
        return *held;
    throw bad_any_cast();
}

}  // namespace TeskLib
