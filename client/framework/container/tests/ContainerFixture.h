#pragma once

#include "ContainerTestModules.h"
#include "FrameDataServerFixture.h"
#include "FramesetPage.h"
#include "ModuleRegistry.h"
#include "ZVFramesetContainer.h"

#include <memory>

namespace qor::test {

// Commands of the test module's frames.
inline const QString kLabOverview = QStringLiteral("miLab;mcOverView;-1:");
inline QString LabEdit(int row)
{
    return QStringLiteral("miLab;mcEdit;vsEdit:%1:").arg(row);
}

// A session on the in-process server and a registry holding the lab module (My work and
// casebooks) and the time-series module (My work only).
class FramesetContainerTest : public FrameDataServerTest {
protected:
    FramesetContainerTest();

    // Shown and built.
    std::unique_ptr<TZVFramesetContainer> NewContainer(ContainerType kind = ContainerType::ctUser);
    TContainerTestModule& ModuleOf(TZVFramesetContainer& container, TModuleID moduleId);
    // The frame on a side of a page, of the type expected.
    template <typename Frame>
    static Frame* FrameAt(const TZVFramesetContainer& container, int page, int side = 0);

    ModuleRegistry m_registry;
};

template <typename Frame>
Frame* FramesetContainerTest::FrameAt(const TZVFramesetContainer& container, int page, int side)
{
    const TZVFramesetPage* tab = container.PageAt(page);
    if (!tab || side >= tab->Frames().size())
        return nullptr;
    return qobject_cast<Frame*>(tab->Frames()[side]);
}

} // namespace qor::test
