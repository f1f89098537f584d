#pragma once

#include "MeasurementCasebookTest.h"
#include "ModuleFrameTesting.h"
#include "PostedMessages.h"

namespace qor::test {

// The measurement casebook for the module's frames (each test installs its frame's maker): frames
// opened by command on an owner widget, and the bus messages they post.
class MeasurementFramesTest : public MeasurementCasebookTest {
protected:
    template <typename Frame>
    Frame* Open(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1,
                const QList<std::pair<QString, QString>>& params = {})
    {
        return OpenModuleFrame<Frame>(*m_module, m_owner, kind, viewState, dataRowId, params);
    }

    PostedMessages m_messages;
};

} // namespace qor::test
