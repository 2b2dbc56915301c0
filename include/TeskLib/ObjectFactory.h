#pragma once

#include <TeskLib/Export.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace TeskLib {

class BaseGUIObject;

/// Makes widgets of one class.
class ICreator {
public:
    virtual ~ICreator() = default;

    /// A new widget, without a window yet.
    virtual std::shared_ptr<BaseGUIObject> Create() = 0;
};

template <typename T>
class Creator : public ICreator {
public:
    std::shared_ptr<BaseGUIObject> Create() override { return std::make_shared<T>(); }
};

/// Makes widgets by the class names of .ui files, such as "QPushButton". A host may add names of its own.
class TESKLIB_API TeskLibObjectFactory {
public:
    /// The one factory of the process, for the user-interface thread.
    static TeskLibObjectFactory& Instance();

    TeskLibObjectFactory(const TeskLibObjectFactory&) = delete;
    TeskLibObjectFactory& operator=(const TeskLibObjectFactory&) = delete;

    /// A name that is already registered keeps its first creator.
    void Register(std::string name, std::shared_ptr<ICreator> creator);

    /// A new widget, or null for a name that is not registered. Names are case-sensitive.
    std::shared_ptr<BaseGUIObject> Create(const std::string& name);

private:
    TeskLibObjectFactory() = default;

    std::unordered_map<std::string, std::shared_ptr<ICreator>> creators_;
};

}  // namespace TeskLib
