/*
 * Maps names to creators and makes objects by name. The first creator registered for a name stays,
 * and a later one is ignored. An unknown name or a null creator gives null. The map is used
 * without a lock.
 */
#include <TeskLib/ObjectFactory.h>

#include "core/TeskLibConfig.h"

namespace TeskLib {

TeskLibObjectFactory& TeskLibObjectFactory::Instance()
{
    static TeskLibObjectFactory instance;
    return instance;
}

void TeskLibObjectFactory::Register(std::string name, std::shared_ptr<ICreator> creator)
{
    creators_.try_emplace(std::move(name), std::move(creator));
}

std::shared_ptr<BaseGUIObject> TeskLibObjectFactory::Create(const std::string& name)
{
    // Making the configuration registers the library's own widgets.
    TeskLibConfig::Instance();

    const auto found = creators_.find(name);
    return found != creators_.end() && found->second ? found->second->Create() : nullptr;
}

}  // namespace TeskLib
