#pragma once

#include "EconomyFrameWorld.h"

namespace qor::test {

// The frames' world with the agreement "Region" (AgreementID 4711, code "RN1") and claims of
// Märta's paid by anna at Desk 1.
class ClaimBasisWorld : public EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        if (IsSkipped())
            return;
        m_cashSession = AddCashSession(m_desk1, At(1));
        m_region = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, "
                                                 "agreement_code) VALUES (:module, 'Region', 4711, 'RN1') RETURNING "
                                                 "ec_contract_id"))
                       .Bind(QStringLiteral("module"), m_clinic)
                       .ExecScalar()
                       .toInt();
    }

    // A paid line of Märta's by anna at the payment time with its claim; the claim's id.
    int AddClaim(const QDateTime& paid, qint64 comp, qint64 fee, bool preliminary = true)
    {
        const int line =
            AddStoredReceipt({m_cashSession, m_desk1, m_clinic, m_norrby, paid, m_annaDataId, 1, {{11, 0, fee, comp}}}).first();
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET patient_id = :patient, owned_by = :owner, "
                                      "article_name = 'Läkarbesök', ec_article_code = 'L1', article_date = :visit WHERE "
                                      "tr_article_id = :line"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("visit"), paid)
            .Bind(QStringLiteral("owner"), m_annaDataId)
            .Bind(QStringLiteral("line"), line)
            .Exec();
        // A claim that is not preliminary is confirmed when it is stored.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                             "reimbursement_level, preliminary, ackumulate, net_compensation, "
                                             "confirmed_by) VALUES (:line, :contract, 1, :preliminary, TRUE, FALSE, :by) "
                                             "RETURNING tr_article_claim_id"))
            .Bind(QStringLiteral("line"), line)
            .Bind(QStringLiteral("contract"), m_region)
            .Bind(QStringLiteral("preliminary"), preliminary)
            .Bind(QStringLiteral("by"), preliminary ? QVariant() : QVariant(m_annaDataId))
            .ExecScalar()
            .toInt();
    }

    int m_cashSession = 0;
    int m_region = 0;
};

} // namespace qor::test
