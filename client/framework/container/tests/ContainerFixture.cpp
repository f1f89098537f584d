#include "ContainerFixture.h"

namespace qor::test {

FramesetContainerTest::FramesetContainerTest()
{
    m_registry.Add(ContainerModuleClass<TModuleID::miLab, kContextMyWork | kContextCasebook>());
    m_registry.Add(ContainerModuleClass<TModuleID::miTimeSerie, kContextMyWork>());
}

std::unique_ptr<TZVFramesetContainer> FramesetContainerTest::NewContainer(ContainerType kind)
{
    auto container = std::make_unique<TZVFramesetContainer>(nullptr, kind, m_registry);
    container->resize(800, 600);
    container->show();
    container->OpenParty();
    return container;
}

TContainerTestModule& FramesetContainerTest::ModuleOf(TZVFramesetContainer& container, TModuleID moduleId)
{
    TContainerTestModule* module = TestModuleOf(container.GetModules(), moduleId);
    if (!module)
        throw Exception(QStringLiteral("no module %1").arg(int(moduleId)));
    return *module;
}

} // namespace qor::test
