#pragma once

#include "ClassAdminServer.h"
#include "ClassAdmin_Data.h"
#include "ManualClock.h"
#include "ModuleCasebookTest.h"
#include "SchoolOverviewFrames.h"

#include <memory>

namespace qor::test {

// The school classes module on Alva's casebook in the class administration world on 2025-10-06,
// with this library's frame makers installed.
class SchoolFrameTest : public TModuleCasebookTest<ClassAdminWorld, TZVClassAdminData> {
protected:
    int CasebookPatientId() const override { return m_alva; }

    void SetUp() override
    {
        RegisterSchoolOverviewFrames();
        TModuleCasebookTest::SetUp();
    }

    // A frame of the module with the parameter part given, initialised as the container does.
    template <typename Frame>
    std::unique_ptr<Frame> OpenWithParams(const QString& params)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miClassAdmin);
        frame->SetParams(params);
        frame->InitializeFrame();
        return frame;
    }

    ManualClock m_clock{QDateTime(QDate(2025, 10, 6), QTime(10, 0))};
};

} // namespace qor::test
