#pragma once

#include "EDkClientWorld.h"
#include "EconomyDk_Data.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"

namespace qor::test {

// Märta in Anna's casebook with the Danish economy module; Anna is the logged-in user.
class EDkCasebookTest : public TModuleCasebookTest<EDkClientWorld, TZVEconomyDkData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
        m_frameData.user.SetID(m_annaUserId);
        m_frameData.user.SetDataID(m_annaDataId);
    }

    // Binds a frame of the module to the party and starts it with the view state and data row.
    template <typename Frame>
    void Start(Frame& frame, TViewState viewState, int dataRowId = -1)
    {
        frame.SetParty(&m_party);
        frame.SetDataModule(m_module.get());
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame.SetParams(params.ToString());
        frame.InitializeFrame();
    }
};

} // namespace qor::test
