/*
 * Checks how claims are listed, confirmed and gathered into claim bases, and who may read them.
 * AddClaim stores a paid line and its claim directly in the tables, and the tests then work
 * through the claim facade. A claim counts as new while it is in no basis; CreateClaimBasis takes
 * the new claims up to a day, after which they are no longer listed as new and cannot be
 * confirmed. Access goes by the agreement's module, while reading a line's diagnosis also depends
 * on its care provider.
 */
#include "DataSetField.h"
#include "EcClaimFacade.h"
#include "EconomyWorld.h"
#include "FacadeErrors.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace claims = EcClaimFacade;

// Claim operations refuse with the error code of the cash register facade, so it gets a short name
// here for the table of cases.
constexpr int kNotModuleUser = EcClientFacade::kNotEcModuleUserCode;
using test::kCrown;
// The line status that the claim lists report as Cancelled = 1; a line with status 0 is reported
// as 0.
constexpr int kCancelledLine = 4;

// SetUp makes two agreements in the same module, so a query that selected by module instead of
// agreement would return claims of both.
class ClaimBasesTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_session = AddCashSession(m_desk1, At(1));
        m_region = AddCodedAgreement(m_clinic, QStringLiteral("Region"));
        m_other = AddCodedAgreement(m_clinic, QStringLiteral("Försäkring"));
    }

    // An agreement with the claim export's agreement id, code and address.
    int AddCodedAgreement(int ecModuleId, const QString& name)
    {
        // Both agreements get the same id, code and address and differ by name, so tests tell them
        // apart by ec_contract_id. RN1 and 33 are read back later through GetEcContract.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id, agreement_code, "
                                             "address_id) VALUES (:module, :name, 4711, 'RN1', 33) RETURNING "
                                             "ec_contract_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // Tests fill this by position, so the order of the fields matters: compensation comes before
    // fee. Left-out fields give a gross claim on an uncancelled line that is still to be
    // confirmed.
    struct ClaimLine {
        int contract;
        QDateTime paid;
        qint64 comp;
        qint64 fee;
        bool net = false;
        int status = 0;
        bool preliminary = true;
    };
    // A paid line of Märta by anna with its claim; the claim's id.
    int AddClaim(const ClaimLine& claim)
    {
        // The receipt takes the fee before the compensation, the reverse of ClaimLine. The line
        // gets one item so that there is a row whose units can be set below.
        const int line = AddStoredReceipt(
                             {m_session,
                              m_desk1,
                              m_clinic,
                              m_norrby,
                              claim.paid,
                              m_annaDataId,
                              1,
                              {{11, claim.status, claim.fee, claim.comp, 0, {{AddItem(m_clinic, QStringLiteral("Besök")), 0}}}}})
                             .first();
        // Patient, care provider and article texts are written afterwards onto the stored line.
        // The claim lists show the patient's name and OwnedBy from here, and the diagnosis check
        // depends on owned_by.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET patient_id = :patient, owned_by = :owner, "
                                      "article_name = 'Läkarbesök', ec_article_code = 'L1' WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("owner"), m_annaDataId)
            .Bind(QStringLiteral("line"), line)
            .Exec();
        // A fraction, so that a list which cut the units to a whole number would not return the
        // expected 1.5.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_article_items SET units = 1.5 WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("line"), line)
            .Exec();
        // A claim that is not preliminary is confirmed when it is stored.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                             "reimbursement_level, preliminary, ackumulate, net_compensation, "
                                             "confirmed_by) VALUES (:line, :contract, 1, :preliminary, TRUE, :net, "
                                             ":by) RETURNING tr_article_claim_id"))
            .Bind(QStringLiteral("line"), line)
            .Bind(QStringLiteral("contract"), claim.contract)
            .Bind(QStringLiteral("preliminary"), claim.preliminary)
            .Bind(QStringLiteral("net"), claim.net)
            .Bind(QStringLiteral("by"), claim.preliminary ? QVariant() : QVariant(m_annaDataId))
            .ExecScalar()
            .toInt();
    }

    // Keeps the order of the data set, so comparing the result also checks how the facade sorts.
    QStringList ClaimIds(DataSet& claims) { return Column(claims, QStringLiteral("TrArticleClaimID")); }

    // Day 20 lies after the payments in these tests, so a basis's creation time cannot be mistaken
    // for a payment date.
    test::ManualClock m_clock{At(20, 14)};
    int m_session = 0;
    int m_region = 0;
    int m_other = 0;
};

TEST_P(ClaimBasesTest, NewClaimsAreTheAgreementsClaimsInNoBasisPaidOnOrBeforeTheDay)
{
    // Gross claim: 500 less the fee of 100 gives the 400 expected below.
    const int early = AddClaim({m_region, At(3, 9), 500 * kCrown, 100 * kCrown});
    // Paid at 23 on the day asked for, net and cancelled. It must still be listed, with its whole
    // compensation of 300.
    const int lateThatDay = AddClaim({m_region, At(5, 23), 300 * kCrown, 50 * kCrown, true, kCancelledLine});
    // Paid at midnight when day 6 begins, the first moment that is too late for day 5.
    AddClaim({m_region, At(6, 0), 200 * kCrown, 0});
    AddClaim({m_other, At(2), 100 * kCrown, 0});

    // The time passed is the start of day 5, yet the claim paid at 23 that day is expected: the
    // whole day counts.
    const FacadeDataSet claims = FacadeProxy::Call(Anna(), claims::GetNewClaims, m_region, At(5, 0));
    EXPECT_EQ(ClaimIds(*claims), QStringList({QString::number(early), QString::number(lateThatDay)}));
    claims->First();
    EXPECT_EQ(claims->FieldByName(QStringLiteral("Cancelled")).AsInteger(), 0);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw(), 400 * kCrown);
    EXPECT_DOUBLE_EQ(claims->FieldByName(QStringLiteral("SubUnits")).AsFloat(), 1.5);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("PatientName")).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(claims->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    // The claim has no confirmed_by, which reads as 0 through AsInteger.
    EXPECT_EQ(claims->FieldByName(QStringLiteral("ConfirmedBy")).AsInteger(), 0);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_TRUE(claims->FieldByName(QStringLiteral("DiagnoseCode")).IsNull());
    claims->Next();
    EXPECT_EQ(claims->FieldByName(QStringLiteral("Cancelled")).AsInteger(), 1);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw(), 300 * kCrown);

    // A period takes the claims paid from day 4 through day 6: the one at 23 on day 5 and the one
    // at midnight on day 6. The claim of day 3 and the other agreement's claim stay out.
    const FacadeDataSet period = FacadeProxy::Call(Anna(), claims::GetClaims, m_region, At(4), At(6));
    EXPECT_EQ(period->RecordCount(), 2);
}

TEST_P(ClaimBasesTest, TheClaimedAmountIsTheCompensationLessTheFeeUnlessTheCompensationIsNet)
{
    // The fourth row shows that the amount is not held at zero: 100 less 250 gives -150. The last
    // row has the same amounts as net, where the fee plays no part and 100 is claimed.
    const struct Case {
        const char* what;
        qint64 comp, fee;
        bool net;
        qint64 claimed;
    } cases[] = {
        {"gross: the fee is deducted", 1000 * kCrown, 200 * kCrown, false, 800 * kCrown},
        {"net: the whole compensation", 1000 * kCrown, 200 * kCrown, true, 1000 * kCrown},
        {"gross without a fee", 300 * kCrown, 0, false, 300 * kCrown},
        {"gross with a fee above the compensation", 100 * kCrown, 250 * kCrown, false, -150 * kCrown},
        {"net with a fee above the compensation", 100 * kCrown, 250 * kCrown, true, 100 * kCrown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int claim = AddClaim({m_region, At(3), c.comp, c.fee, c.net});
        const FacadeDataSet listed = FacadeProxy::Call(Anna(), claims::GetNewClaims, m_region, At(5, 0));
        // Claims from earlier rows stay in the list, so the row is found by its id and not by its
        // position.
        ASSERT_TRUE(listed->Locate(QStringLiteral("TrArticleClaimID"), claim));
        EXPECT_EQ(listed->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw(), c.claimed);
        // The amount is read through a second operation as well, so the list and the single
        // version must follow the same rule.
        const FacadeDataSet version = FacadeProxy::Call(Anna(), claims::GetClaimVersion, claim, 1);
        version->First();
        EXPECT_EQ(version->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw(), c.claimed);
    }
}

TEST_P(ClaimBasesTest, ABasisWithoutItsDateIsRefusedAndGathersNothing)
{
    AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown});
    // The null date is refused with a protocol error, read from the call's own error and not
    // through FacadeErrorCodeOf.
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, QDateTime(), 0); }).ErrorCode(),
              kFacadeProtocolViolation);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_claim_bases")), QStringList{QStringLiteral("0")});
}

TEST_P(ClaimBasesTest, ABasisGathersTheNewClaimsOnceAndIsListedInTheModulesLog)
{
    const int first = AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown});
    const int later = AddClaim({m_region, At(9), 200 * kCrown, 0});

    // Day 5 takes in the claim of day 3 and leaves the one of day 9.
    const int basis = FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, At(5), 0);
    ASSERT_GT(basis, 0);
    // The same call again finds no new claim up to day 5. It returns 0 and stores no empty basis,
    // which the count of 1 confirms.
    EXPECT_EQ(FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, At(5), 0), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_claim_bases")), QStringList{QStringLiteral("1")});

    const FacadeDataSet row = FacadeProxy::Call(Anna(), claims::GetClaimBasis, basis);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("EcContractID")).AsInteger(), m_region);
    EXPECT_EQ(row->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Created")).AsDateTime(), At(20, 14));
    const FacadeDataSet inBasis = FacadeProxy::Call(Anna(), claims::GetClaimBasisClaims, basis);
    EXPECT_EQ(ClaimIds(*inBasis), QStringList{QString::number(first)});
    // Asked up to day 30, the gathered claim is still absent, so it is left out because it is in a
    // basis and not because of its date.
    const FacadeDataSet stillNew = FacadeProxy::Call(Anna(), claims::GetNewClaims, m_region, At(30));
    EXPECT_EQ(ClaimIds(*stillNew), QStringList{QString::number(later)});

    const int second = FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, At(30), 0);
    // The clock stands still, so both bases have the same creation time. Moving the first back to
    // day 10 at 23 gives the log an order and a limit to test.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_claim_bases SET created = :at WHERE tr_claim_basis_id = :basis"))
        .Bind(QStringLiteral("at"), At(10, 23))
        .Bind(QStringLiteral("basis"), basis)
        .Exec();
    // The limit equals the first basis's creation time and still includes it. The newer basis
    // comes first.
    const FacadeDataSet log = FacadeProxy::Call(Anna(), claims::GetClaimBases, m_clinic, At(10, 23));
    EXPECT_EQ(Column(*log, QStringLiteral("TrClaimBasisID")), QStringList({QString::number(second), QString::number(basis)}));
    log->First();
    EXPECT_EQ(log->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Region"));
    // A limit on day 11 lies after the first basis and leaves the second, created on day 20.
    const FacadeDataSet recent = FacadeProxy::Call(Anna(), claims::GetClaimBases, m_clinic, At(11));
    EXPECT_EQ(Column(*recent, QStringLiteral("TrClaimBasisID")), QStringList{QString::number(second)});
}

TEST_P(ClaimBasesTest, ConfirmationsAreTheCallersAndOnlyOfClaimsInNoBasis)
{
    const int claim = AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown});
    // Stored as not preliminary, and AddClaim therefore gives it a confirmer. It must be missing
    // from the unconfirmed list, which is why one row is expected.
    AddClaim({m_region, At(4), 100 * kCrown, 0, false, 0, false});

    const FacadeDataSet unconfirmed = FacadeProxy::Call(Anna(), claims::GetUnconfirmedClaims, m_region, At(5));
    ASSERT_EQ(unconfirmed->RecordCount(), 1);
    unconfirmed->First();
    unconfirmed->Edit();
    // The row names Bo and day 1, but the stored confirmer must be Anna, who makes the call. A
    // client cannot confirm in someone else's name.
    unconfirmed->FieldByName(QStringLiteral("ConfirmedBy")).SetAsInteger(m_boDataId);
    unconfirmed->FieldByName(QStringLiteral("Confirmed")).SetAsDateTime(At(1));
    unconfirmed->Post();
    FacadeProxy::Call(Anna(), claims::SaveClaims, *unconfirmed);
    EXPECT_EQ(Rows(QStringLiteral("SELECT confirmed_by FROM tr_article_claims WHERE tr_article_claim_id = %1").arg(claim)),
              QStringList{QString::number(m_annaDataId)});
    const FacadeDataSet claims = FacadeProxy::Call(Anna(), claims::GetNewClaims, m_region, At(5));
    claims->First();
    EXPECT_EQ(claims->FieldByName(QStringLiteral("ConfirmedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(FacadeProxy::Call(Anna(), claims::GetUnconfirmedClaims, m_region, At(5))->RecordCount(), 0);

    const int late = AddClaim({m_region, At(4), 100 * kCrown, 0});
    // Fetched before the basis is made, so this copy still shows the claim as open while the
    // server has already gathered it. The order of these two calls is the point of the step.
    const FacadeDataSet pending = FacadeProxy::Call(Anna(), claims::GetUnconfirmedClaims, m_region, At(5));
    FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, At(5), 0);
    pending->First();
    pending->Edit();
    pending->FieldByName(QStringLiteral("ConfirmedBy")).SetAsInteger(m_annaDataId);
    pending->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), claims::SaveClaims, *pending); }),
              claims::kClaimOfAnotherBasisCode);
    // The refused save must leave the gathered claim without a confirmer.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_article_claims WHERE tr_article_claim_id = %1 AND "
                                  "confirmed_by IS NULL")
                       .arg(late)),
              QStringList{QStringLiteral("1")});

    // The data set still holds the refused edit. With an appended row added, the error reported is
    // the one for new rows, although the row names an existing claim.
    pending->Append();
    pending->FieldByName(QStringLiteral("TrArticleClaimID")).SetAsInteger(late);
    pending->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), claims::SaveClaims, *pending); }),
              claims::kNewClaimRowCode);
}

TEST_P(ClaimBasesTest, OnlyUsersOfTheAgreementsModuleReachItsClaimsAndBases)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // Gives the dental module a user, Bo, while Anna has no cash register there; her calls on its
    // agreement are then refused for the module.
    AddCashRegister(dental, m_soderby, QStringLiteral("Tand"), {m_boUserId});
    const int foreign = AddCodedAgreement(dental, QStringLiteral("Tandvård"));
    const int claim = AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown});
    const int basis = FacadeProxy::Call(Anna(), claims::CreateClaimBasis, m_region, At(5), 0);

    // Ids raised by 99 stand for records that do not exist. They must give a not-found code of
    // their own kind, distinct from the refusal for another module.
    const struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"agreement of another module", [&] { FacadeProxy::Call(Anna(), claims::GetEcContract, foreign); }, kNotModuleUser},
        {"new claims of another module", [&] { FacadeProxy::Call(Anna(), claims::GetNewClaims, foreign, At(5)); },
         kNotModuleUser},
        {"basis of another module", [&] { FacadeProxy::Call(Anna(), claims::CreateClaimBasis, foreign, At(5), 0); },
         kNotModuleUser},
        {"log of another module", [&] { FacadeProxy::Call(Anna(), claims::GetClaimBases, dental, At(1)); }, kNotModuleUser},
        {"plug-ins of another module", [&] { FacadeProxy::Call(Anna(), claims::GetPluginReports, dental); }, kNotModuleUser},
        {"units of another module's agreement", [&] { FacadeProxy::Call(Anna(), claims::GetEcContractUnits, foreign); },
         kNotModuleUser},
        {"units of no agreement", [&] { FacadeProxy::Call(Anna(), claims::GetEcContractUnits, foreign + 99); },
         claims::kAgreementNotFoundCode},
        {"no such agreement", [&] { FacadeProxy::Call(Anna(), claims::GetEcContract, foreign + 99); },
         claims::kAgreementNotFoundCode},
        {"no such basis", [&] { FacadeProxy::Call(Anna(), claims::GetClaimBasisClaims, basis + 99); },
         claims::kClaimBasisNotFoundCode},
        {"no such claim", [&] { FacadeProxy::Call(Anna(), claims::GetClaim, claim + 99); }, EcClientFacade::kClaimNotFoundCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code);
    }
    // Bo did not create the basis but can read it. Desk 1 itself is refused to him in the last
    // test, so access to a basis does not follow that cash register.
    EXPECT_EQ(FacadeProxy::Call(Bo(), claims::GetClaimBasis, basis)->RecordCount(), 1);

    const FacadeDataSet agreement = FacadeProxy::Call(Anna(), claims::GetEcContract, m_region);
    agreement->First();
    EXPECT_EQ(agreement->FieldByName(QStringLiteral("AgreementCode")).AsString(), QStringLiteral("RN1"));
    EXPECT_EQ(agreement->FieldByName(QStringLiteral("AddressID")).AsInteger(), 33);
    EXPECT_EQ(agreement->FieldByName(QStringLiteral("CurrentReimbLevel")).AsInteger(), 1);
    // Two units of the same module, of which Lab alone is tied to the agreement. Returning
    // Reception as well would mean that the units were selected by module.
    const int lab = AddEcUnit(m_clinic, QStringLiteral("Lab"));
    AddEcUnit(m_clinic, QStringLiteral("Reception"));
    SqlQuery(Db(), QStringLiteral("UPDATE ec_units SET ec_contract_id = :contract WHERE ec_unit_id = :unit"))
        .Bind(QStringLiteral("contract"), m_region)
        .Bind(QStringLiteral("unit"), lab)
        .Exec();
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), claims::GetEcContractUnits, m_region), QStringLiteral("EcUnitID")),
              QStringList{QString::number(lab)});
    const FacadeDataSet head = FacadeProxy::Call(Anna(), claims::GetClaim, claim);
    head->First();
    // A claim that has not been changed since it was stored has 1 as its last version.
    EXPECT_EQ(head->FieldByName(QStringLiteral("LastVersion")).AsInteger(), 1);
    EXPECT_EQ(head->FieldByName(QStringLiteral("EcContractID")).AsInteger(), m_region);
}

TEST_P(ClaimBasesTest, AGivenDiagnosisIsReadOnlyByTheLinesCareProvider)
{
    AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown});
    const FacadeDataSet claims = FacadeProxy::Call(Anna(), claims::GetNewClaims, m_region, At(5));
    claims->First();
    const int line = claims->FieldByName(QStringLiteral("TrArticleID")).AsInteger();
    // Writes care provider and code straight to the line; an empty QVariant stores NULL. The name
    // Cold is set even when there is no code, so the code decides whether a diagnosis counts as
    // given.
    const auto set = [&](const QVariant& owner, const QVariant& code) {
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner, diagnose_code = :code, diagnose_name = "
                                      "'Cold' WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("owner"), owner)
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("line"), line)
            .Exec();
    };
    // Reads the line as Anna, so the cases below vary the line and not the caller. A refusal comes
    // out of this call, which is why the last case wraps it.
    const auto code = [&] {
        const FacadeDataSet article = FacadeProxy::Call(Anna(), claims::GetClaimArticle, line);
        article->First();
        return article->FieldByName(QStringLiteral("DiagnoseCode")).AsString();
    };
    set(m_annaDataId, QStringLiteral("J06"));
    EXPECT_EQ(code(), QStringLiteral("J06")) << "her own line";
    set(QVariant(), QStringLiteral("J06"));
    EXPECT_EQ(code(), QStringLiteral("J06")) << "a line without a care provider";
    set(m_boDataId, QVariant());
    EXPECT_TRUE(code().isEmpty()) << "no diagnosis yet: anyone may give one";
    set(m_boDataId, QStringLiteral("J06"));
    // Refused because both conditions hold at once: the line is Bo's and it has a code. The cases
    // above each lack one of them.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { code(); }), claims::kClaimDiagnosisNotOwnCode);
}

TEST_P(ClaimBasesTest, AClaimsVersionsAndTheCashRegisterOfItsPaymentAreRead)
{
    const int claim = AddClaim({m_region, At(3), 500 * kCrown, 100 * kCrown, true});
    const FacadeDataSet versions = FacadeProxy::Call(Anna(), claims::GetClaimVersions, claim);
    EXPECT_EQ(Column(*versions, QStringLiteral("Version")), QStringList{QStringLiteral("1")});
    const FacadeDataSet version = FacadeProxy::Call(Anna(), claims::GetClaimVersion, claim, 1);
    ASSERT_EQ(version->RecordCount(), 1);
    version->First();
    // The claim is net, so the full 500 is claimed and the fee of 100 is not taken off.
    EXPECT_EQ(version->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw(), 500 * kCrown);
    EXPECT_EQ(version->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(version->FieldByName(QStringLiteral("PatientID")).AsInteger(), m_marta);
    // A line that replaces no other has itself as its original.
    EXPECT_EQ(version->FieldByName(QStringLiteral("OriginalTrArticleID")).AsInteger(),
              version->FieldByName(QStringLiteral("TrArticleID")).AsInteger());
    // Asking for a version that does not exist gives an empty data set, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), claims::GetClaimVersion, claim, 2)->RecordCount(), 0);

    const FacadeDataSet desk = FacadeProxy::Call(Anna(), claims::GetCashRegister, m_desk1);
    desk->First();
    EXPECT_EQ(desk->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Desk 1"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), claims::GetCashRegister, m_desk1); }), 244);
}

INSTANTIATE_TEST_SUITE_P(Backends, ClaimBasesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
