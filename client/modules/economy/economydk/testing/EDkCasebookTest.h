#pragma once

#include "EDkClientWorld.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "ModuleCasebookTest.h"
#include "ModuleParamCommand.h"
#include "SqlQuery.h"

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

    // Märta's bill under Region at 9 on the day, with one line of article 101 of that day;
    // closed on the day when asked. The bill's id.
    int SaveRegionBill(const QDate& date, qint64 patientFee, qint64 reimbursement, bool closed)
    {
        const economydk::TEconomyDk economy = Anna();
        const QDateTime moment(date, QTime(9, 0));
        auto bill = economy.NewBill();
        bill->Rows().Append();
        bill->Set(economydk::TBillSet::AgreementID, m_region);
        bill->Set(economydk::TBillSet::PatientID, m_marta);
        bill->Set(economydk::TBillSet::BillDate, moment);
        if (closed)
            bill->Set(economydk::TBillSet::Closed, moment);
        bill->Rows().Post();
        using Line = economydk::TPatientArticleSet;
        auto lines = economy.NewPatientArticles();
        lines->Rows().Append();
        lines->Set(Line::ArticleNr, 101);
        lines->Set(Line::Quantity, 1.0);
        lines->Set(Line::PatientFee, patientFee);
        lines->Set(Line::Reimbursement, reimbursement);
        lines->Set(Line::DataDate, moment);
        lines->Rows().Post();
        return economy.SaveBill(*bill, lines.get());
    }

    // Anna no longer works under South: Region is her only agreement.
    void LeaveSouth()
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM edk_agreement_users WHERE agreementid = :south"))
            .Bind(QStringLiteral("south"), m_south)
            .Exec();
    }

    // Binds a frame of the module to the party and starts it with the view state and data row.
    template <typename Frame>
    void Start(Frame& frame, TViewState viewState, int dataRowId = -1, const QList<std::pair<QString, QString>>& parameters = {})
    {
        frame.SetParty(&m_party);
        frame.SetDataModule(m_module.get());
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        for (const auto& [name, value] : parameters)
            params.ParamList().AddParam(name, value);
        frame.SetParams(params.ToString());
        frame.InitializeFrame();
    }
};

} // namespace qor::test
