/*
 * Checks how a stored claim is corrected by saving a new version with a line of its own, while
 * earlier versions and the claim bases that took them stay unchanged. The fixture stores version
 * 1; NewVersion then fills recordsets in memory, Save sends them through the facade, and
 * LastVersion reads the number the claim has reached. The claim id stays the same from version to
 * version whereas the line id changes, so the tests keep the two apart. Amounts are raw integers
 * with four decimals: 100'0000 is 100.
 */
#include "DataSetField.h"
#include "EcClaimFacade.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;
using EcClaimFacade::SaveTrArticleWithClaim;

// A claim of anna's receipt at Desk 1 (fee 100, compensation 500) under the region's agreement,
// preliminary, in no claim basis.
class ClaimVersionsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // Without this check the inserts below would run even when the base fixture has skipped
        // the test.
        if (IsSkipped())
            return;
        // The order matters: the article is made of the item, and the receipt line further down
        // uses the ids of both.
        m_item = AddItem(m_clinic, QStringLiteral("Visit"));
        m_article = AddArticle(m_clinic, QStringLiteral("100"), QStringLiteral("Doctor's visit"), {m_item});
        const int session = AddCashSession(m_desk1, At(2));
        // The receipt has a single line, so first() gives the line the claim is made for. Its fee
        // of 100 lies wholly on the one item, and a new version has to keep that fee.
        m_line = AddStoredReceipt({session,
                                   m_desk1,
                                   m_clinic,
                                   m_norrby,
                                   At(2, 9),
                                   m_annaDataId,
                                   1,
                                   {{m_article, 0, 100'0000, 500'0000, 0, {{m_item, 100'0000}}}}})
                     .first();
        m_contract = AddAgreement(m_clinic, QStringLiteral("Region"));
        // This row counts as version 1: level 1, preliminary and unconfirmed. The first test
        // expects these values to be unchanged after a later version is saved.
        m_claim = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                                "reimbursement_level, preliminary, ackumulate, net_compensation) VALUES "
                                                "(:line, :contract, 1, TRUE, TRUE, FALSE) RETURNING tr_article_claim_id"))
                      .Bind(QStringLiteral("line"), m_line)
                      .Bind(QStringLiteral("contract"), m_contract)
                      .ExecScalar()
                      .toInt();
    }

    // The new version's recordsets: one line of the module (fee, compensation) with its item and
    // its claim at level 2, not preliminary.
    struct Version {
        // The recordsets in the order SaveTrArticleWithClaim takes them. The tests add no rows to
        // itemCodes and itemFuncs, but both still have to be passed.
        FacadeDataSet articles, items, itemCodes, itemFuncs, claims;
    };
    Version NewVersion(int ecModuleId, qint64 fee, qint64 comp, int ecContractId) const
    {
        Version version;
        // The main recordset comes in the same tuple as the other two but is no part of a version,
        // so it is dropped when the method returns.
        FacadeDataSet main;
        std::tie(main, version.articles, version.items) = FacadeProxy::Call(Anna(), NewTransactionRecordsets);
        std::tie(version.itemCodes, version.itemFuncs, version.claims) = FacadeProxy::Call(Anna(), NewArticleDetailRecordsets);
        AddLine(version, 1, ecModuleId, fee, comp);
        DataSet& claim = *version.claims;
        claim.Append();
        // Key 1 ties the claim to the line added above under the same key. It joins rows within
        // these recordsets; the tests take the stored line's id from what Save returns.
        claim.FieldByName(kTrArticleID).SetValue(1);
        claim.FieldByName(kEcContractID).SetValue(ecContractId);
        // Level 2 and not preliminary both differ from the stored claim, so versions 1 and 2 can
        // be told apart when they are read back.
        claim.FieldByName(kReimbursementLevel).SetValue(2);
        claim.FieldByName(kPreliminary).SetAsBoolean(false);
        claim.FieldByName(kAckumulate).SetAsBoolean(true);
        claim.FieldByName(kNetCompensation).SetAsBoolean(false);
        claim.Post();
        return version;
    }
    // Adds a line and its one item under the same key. The item carries the line's full fee and
    // compensation, so the two rows agree: with 100'0000 and 700'0000, both hold those amounts.
    // Another call with a new key makes a version of two lines.
    void AddLine(Version& version, int key, int ecModuleId, qint64 fee, qint64 comp) const
    {
        DataSet& article = *version.articles;
        article.Append();
        article.FieldByName(kTrArticleID).SetValue(key);
        article.FieldByName(kEcModuleID).SetValue(ecModuleId);
        // The article stays the same even when ecModuleId names another module, so in that case
        // the module alone is wrong.
        article.FieldByName(kEcArticleID).SetValue(m_article);
        article.FieldByName(kEcArticleCode).SetAsString(QStringLiteral("100"));
        article.FieldByName(kArticleName).SetAsString(QStringLiteral("Doctor's visit"));
        article.FieldByName(kArticleDate).SetAsDateTime(At(2, 0));
        article.FieldByName(kCreated).SetAsDateTime(At(3, 10));
        article.FieldByName(kPatientID).SetValue(m_marta);
        article.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        article.FieldByName(kSubComp).SetAsCurrencyRaw(comp);
        article.FieldByName(kSubTax).SetAsCurrencyRaw(0);
        article.Post();
        DataSet& item = *version.items;
        item.Append();
        item.FieldByName(kTrArticleID).SetValue(key);
        item.FieldByName(kEcItemID).SetValue(m_item);
        item.FieldByName(kSubFee).SetAsCurrencyRaw(fee);
        item.FieldByName(kSubComp).SetAsCurrencyRaw(comp);
        item.FieldByName(kSubTax).SetAsCurrencyRaw(0);
        item.Post();
    }
    // Returns the id of the new line first and the id of the claim second. The agreement is given
    // both here and in the claim row, and the tests use the same one in both places, so a refusal
    // over the agreement comes from comparing it with the stored claim.
    std::tuple<int, int> Save(const FacadeSession& caller, const Version& version, int ecContractId, int claimId) const
    {
        return FacadeProxy::Call(caller, SaveTrArticleWithClaim, *version.articles, *version.items, *version.itemCodes,
                                 *version.itemFuncs, *version.claims, ecContractId, claimId);
    }
    // Reads the claim's head anew on each call, so it reflects a Save made just before. It gives 1
    // for the claim as SetUp leaves it.
    int LastVersion() const
    {
        const FacadeDataSet head = FacadeProxy::Call(Anna(), EcClaimFacade::GetClaim, m_claim);
        head->First();
        return head->FieldByName(QStringLiteral("LastVersion")).AsInteger();
    }

    test::ManualClock m_clock{At(3, 14)};
    int m_item = 0;
    int m_article = 0;
    int m_line = 0;
    int m_contract = 0;
    int m_claim = 0;
};

TEST_P(ClaimVersionsTest, ANewVersionNamesItsOwnLineAndKeepsTheEarlierVersionsAsTheyWere)
{
    // Of the amounts only the compensation changes, from 500 to 700. The fee stays at 100, since a
    // version with another fee is refused.
    const auto [line, claim] = Save(Anna(), NewVersion(m_clinic, 100'0000, 700'0000, m_contract), m_contract, m_claim);
    EXPECT_EQ(claim, m_claim);
    EXPECT_NE(line, m_line);
    EXPECT_EQ(LastVersion(), 2);

    const FacadeDataSet versions = FacadeProxy::Call(Anna(), EcClaimFacade::GetClaimVersions, m_claim);
    EXPECT_EQ(test::EconomyWorld::Column(*versions, QStringLiteral("Version")), (QStringList{"1", "2"}));
    // A confirmedBy of 0 stands for nobody. Version 2 was saved as not preliminary, and anna, who
    // saved it, is expected as the one who confirmed it.
    const struct Expected {
        int version;
        int line;
        qint64 comp;
        bool preliminary;
        int confirmedBy;
        int level;
    } expected[] = {{1, m_line, 500'0000, true, 0, 1}, {2, line, 700'0000, false, m_annaDataId, 2}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.version);
        const FacadeDataSet stored = FacadeProxy::Call(Anna(), EcClaimFacade::GetClaimVersion, m_claim, e.version);
        stored->First();
        ASSERT_EQ(stored->RecordCount(), 1);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("TrArticleID")).AsInteger(), e.line);
        // Both versions lead back to the receipt's line, although version 2 has a line of its own.
        EXPECT_EQ(stored->FieldByName(QStringLiteral("OriginalTrArticleID")).AsInteger(), m_line);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw(), e.comp);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw(), 100'0000);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("Preliminary")).AsBoolean(), e.preliminary);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("ConfirmedBy")).AsInteger(), e.confirmedBy);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("ReimbursementLevel")).AsInteger(), e.level);
    }
    // The item was added under key 1 and must now be found under the id the new line was stored
    // with.
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetTrArticleItems, line);
    EXPECT_EQ(test::EconomyWorld::Column(*items, kEcItemID), QStringList{QString::number(m_item)});

    // The agreement's claim list shows the claim once, as its newest version stands, still of its payment.
    const FacadeDataSet claims = FacadeProxy::Call(Anna(), EcClaimFacade::GetNewClaims, m_contract, At(30));
    ASSERT_EQ(claims->RecordCount(), 1);
    claims->First();
    EXPECT_EQ(claims->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw(), 700'0000);
    EXPECT_EQ(claims->FieldByName(QStringLiteral("TrArticleID")).AsInteger(), line);
    // The version's line waits for no payment.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetPendingArticles, m_clinic, m_marta)->IsEmpty());

    // A third version follows the second, its fee compared with the second's.
    Save(Anna(), NewVersion(m_clinic, 100'0000, 600'0000, m_contract), m_contract, m_claim);
    EXPECT_EQ(LastVersion(), 3);
    // Version 2 is no longer the newest here, and must still name the line it was saved with, not
    // the line of version 3.
    const FacadeDataSet second = FacadeProxy::Call(Anna(), EcClaimFacade::GetClaimVersion, m_claim, 2);
    second->First();
    EXPECT_EQ(second->FieldByName(QStringLiteral("TrArticleID")).AsInteger(), line);
}

TEST_P(ClaimVersionsTest, ARefusedVersionStoresNothing)
{
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    // This agreement has the same name as the fixture's, so the refusal has to rest on the id.
    const int otherContract = AddAgreement(m_clinic, QStringLiteral("Region"));
    const auto twoLines = [this] {
        Version version = NewVersion(m_clinic, 100'0000, 700'0000, m_contract);
        // The second line has zero amounts, so the fee still adds up to 100 and the number of
        // lines is the only thing wrong.
        AddLine(version, 2, m_clinic, 0, 0);
        return version;
    };
    // Each case departs from an acceptable save in one respect. The case with another fee, for
    // instance, sends 150 against the stored 100, while module, agreement, claim and caller are as
    // they should be.
    const struct Case {
        const char* name;
        // A function, so that each case builds fresh recordsets when its turn comes and not when
        // the table is made.
        std::function<Version()> version;
        std::function<FacadeSession()> caller;
        int ecContractId;
        int claimId;
        int code;
    } cases[] = {
        {"unknown claim", [&] { return NewVersion(m_clinic, 100'0000, 700'0000, m_contract); }, [&] { return Anna(); },
         m_contract, m_claim + 99, kClaimNotFoundCode},
        {"not a user of the payment's cash register", [&] { return NewVersion(m_clinic, 100'0000, 700'0000, m_contract); },
         [&] { return Bo(); }, m_contract, m_claim, kNotUnitMember},
        {"another agreement", [&] { return NewVersion(m_clinic, 100'0000, 700'0000, otherContract); }, [&] { return Anna(); },
         otherContract, m_claim, EcClaimFacade::kClaimVersionOtherAgreementCode},
        {"another fee", [&] { return NewVersion(m_clinic, 150'0000, 700'0000, m_contract); }, [&] { return Anna(); }, m_contract,
         m_claim, EcClaimFacade::kClaimVersionOtherFeeCode},
        {"two lines", twoLines, [&] { return Anna(); }, m_contract, m_claim, EcClaimFacade::kClaimVersionOneLineCode},
        {"a line of another module", [&] { return NewVersion(otherModule, 100'0000, 700'0000, m_contract); },
         [&] { return Anna(); }, m_contract, m_claim, EcClaimFacade::kClaimVersionOtherModuleCode},
    };
    // Listed after this test's own setup and before the first refused save, so a line left behind
    // by a save that failed halfway shows up as an extra id.
    const QStringList linesBefore = Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles ORDER BY tr_article_id"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(c.caller(), c.version(), c.ecContractId, c.claimId); }), c.code);
        // The cases share one claim, so each has to leave it at version 1 for the next to start
        // from the same state.
        EXPECT_EQ(LastVersion(), 1);
        EXPECT_EQ(Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles ORDER BY tr_article_id")), linesBefore);
    }
}

TEST_P(ClaimVersionsTest, ACorrectedClaimOfABasisLeavesTheBasisAsItWasAndWaitsForTheNextOne)
{
    // The basis takes the claim while it is still at version 1, so it has to be created before the
    // correction is saved.
    const int first = FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_contract, At(30), 0);
    ASSERT_GT(first, 0);
    // Lists the claims of a basis as id, version and raw compensation. Version 1 of a claim with
    // id 7 and a compensation of 500 would read "7 v1 5000000".
    const auto basisClaims = [this](int basis) {
        const FacadeDataSet claims = FacadeProxy::Call(Anna(), EcClaimFacade::GetClaimBasisClaims, basis);
        QStringList rows;
        for (claims->First(); !claims->Eof(); claims->Next())
            rows << QStringLiteral("%1 v%2 %3")
                        .arg(claims->FieldByName(QStringLiteral("TrArticleClaimID")).AsInteger())
                        .arg(claims->FieldByName(QStringLiteral("Version")).AsInteger())
                        .arg(claims->FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw());
        return rows;
    };
    // Kept as the reference for two later comparisons, one after the correction and one after the
    // second basis.
    const QStringList asSent = basisClaims(first);
    ASSERT_EQ(asSent, QStringList{QStringLiteral("%1 v1 5000000").arg(m_claim)});

    // Being in a basis does not stop a correction: the claim keeps its id and goes on to version
    // 2.
    const auto [line, claim] = Save(Anna(), NewVersion(m_clinic, 100'0000, 700'0000, m_contract), m_contract, m_claim);
    EXPECT_EQ(claim, m_claim);
    EXPECT_EQ(LastVersion(), 2);
    EXPECT_EQ(basisClaims(first), asSent) << "the stored basis keeps the version it took";

    const FacadeDataSet waiting = FacadeProxy::Call(Anna(), EcClaimFacade::GetNewClaims, m_contract, At(30));
    ASSERT_EQ(waiting->RecordCount(), 1) << "the new version waits for the next basis";
    waiting->First();
    // What waits is version 2 with its own line, not the version that the first basis holds.
    EXPECT_EQ(waiting->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(waiting->FieldByName(QStringLiteral("TrArticleID")).AsInteger(), line);

    // The arguments are the same as for the first basis, so the different content comes from what
    // was waiting: version 2 with its compensation of 700.
    const int second = FacadeProxy::Call(Anna(), EcClaimFacade::CreateClaimBasis, m_contract, At(30), 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(basisClaims(second), QStringList{QStringLiteral("%1 v2 7000000").arg(m_claim)});
    EXPECT_EQ(basisClaims(first), asSent);
    // Once the second basis has taken version 2, nothing may be left waiting, or the same version
    // could be claimed again in a later basis.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), EcClaimFacade::GetNewClaims, m_contract, At(30))->IsEmpty());
}

// The suite is repeated for each backend, so the rules on versions and bases have to hold on all
// of them.
INSTANTIATE_TEST_SUITE_P(Backends, ClaimVersionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
