/*
 * Stub lab module that logs each requested container kind and returns one and the same member
 * action manager, so tests can compare pointers.
 */
#include "TestModules.h"

namespace qor::test {

TBareLabModule::TBareLabModule(QObject* owner, TZVBusDispatcher& bus) : TZVdaModule(owner, bus) {}

TZVActionManager* TBareLabModule::GetActionManager(ContainerType kind)
{
    askedKinds.append(kind);
    return &actions;
}

TZVNavigatorItem* TBareLabModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    return nullptr;
}

} // namespace qor::test
