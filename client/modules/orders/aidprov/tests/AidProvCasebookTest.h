/*
 * Prepares a casebook with aid and provision registers and opens module frames in it. SetUp fills
 * the registers through the database and then opens the casebook; a test calls Open or Initialized
 * to get a frame bound to the fixture's party and data module. The register ids and the count of
 * closed frames are kept in members for the tests to compare with.
 */
#pragma once

#include "AidProvArea.h"
#include "AidProvFacade.h"
#include "AidProv_Data.h"
#include "AddressFacadeOperations.h"
#include "AidRegisters.h"
#include "FrameSetFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "PrescriptionWorld.h"
#include "ZVFrame.h"
#include "AdminTermFacadeOperations.h"

namespace qor::test {

// The aid module on its server in-process: Anna at Norrby in Märta's "Primary care" casebook, a
// register of aids with two articles and an inactive one of provisions.
class AidProvCasebookTest : public TModuleCasebookTest<PrescriptionWorld, TZVAidData> {
protected:
    // The aid module's migrations are appended to those of PrescriptionWorld, which come first in
    // the list.
    QList<Migration> Migrations() const override { return PrescriptionWorld::Migrations() + AidProvMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterAidProvFacade(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // A skip in the base's SetUp ends only that function, so without this check the lines
        // below would still run.
        if (IsSkipped())
            return;
        // Prices are in ten-thousandths: 2895000 stands for 289.50 and 950000 for 95.00. The
        // article numbers share the prefix 771 and the group codes the prefix H090, so a short
        // search text can match both rows.
        m_aids = AidRegisters::AddRegister(
            Db(), QStringLiteral("Aids Norrby"), AidProvFacade::kAidRegType, true,
            {{QStringLiteral("Test strips"), QStringLiteral("50 pcs"), QStringLiteral("Glucose"), QStringLiteral("Medilab"),
              qint64(2895000), QStringLiteral("771234"), QStringLiteral("Box of 50"), QStringLiteral("H0906")},
             {QStringLiteral("Lancets"), QStringLiteral("100 pcs"), QStringLiteral("Thin"), QStringLiteral("Medilab"),
              qint64(950000), QStringLiteral("771301"), QStringLiteral("Box of 100"), QStringLiteral("H0907")}});
        // A second register of the aid type, with an article number outside the 771 range, makes
        // it visible when the wrong register is used.
        m_otherAids = AidRegisters::AddRegister(Db(), QStringLiteral("Aids Söderby"), AidProvFacade::kAidRegType, true,
                                                {{QStringLiteral("Bandage"), QStringLiteral("10 m"), QString(),
                                                  QStringLiteral("Medilab"), qint64(100000), QStringLiteral("772001"), QString(),
                                                  QStringLiteral("0910")}});
        // The provision type sets this register apart from the two above when registers are
        // filtered by type.
        m_food = AidRegisters::AddRegister(Db(), QStringLiteral("Food Norrby"), AidProvFacade::kProvisionRegType, true,
                                           {{QStringLiteral("Drink"), QStringLiteral("4 x 200 ml"), QString(),
                                             QStringLiteral("Nutrimed"), qint64(1180000), QStringLiteral("881002"), QString(),
                                             QStringLiteral("2401")}});
        OpenCasebook(m_marta, m_primary);
    }

    // The module's frame of that class for the view state, row and parameter text, initialized;
    // closing it is counted in m_closed.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TViewState viewState, int dataRowId = -1, const QString& paramText = QString())
    {
        return Initialized(std::make_unique<Frame>(), viewState, dataRowId, paramText);
    }
    // Takes a frame made by the test, which can set it up before this call; Open uses it for a
    // default-constructed one. Party, data module, close handler and parameters are all in place
    // before InitializeFrame runs. The close handler captures the fixture, so the frame must not
    // outlive it.
    template <typename Frame>
    std::unique_ptr<Frame> Initialized(std::unique_ptr<Frame> frame, TViewState viewState, int dataRowId,
                                       const QString& paramText)
    {
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        params.SetParamsText(paramText);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // The ids come from AddRegister and stay 0 when SetUp was skipped.
    int m_aids = 0;
    int m_otherAids = 0;
    int m_food = 0;
    // Counts the close notifications of all frames opened in one test, not of a single frame.
    int m_closed = 0;
};

} // namespace qor::test
