/*
 * Saves and reads users' codes through the facade as administrators of differing reach, and
 * compares what comes back with expected lists and error codes. The fixture first stores terms
 * under a scope, since that scope decides which codes a user may have. SaveCode sends a single new
 * row and Codes reads the result back as text, so a test states its expectation as a list of
 * strings. Refusals are checked twice: by the code returned and by the stored codes being
 * unchanged.
 */
#include "AdminUnitFacade.h"
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace AdminUserFacade;
using namespace AdminUserFacade::Fields;

using AdminUnitFacade::kCodeTermUnknownCode;
using AdminUnitFacade::kTextTooLongCode;

// Adds two terms for persons and one for units to the base server's data, so that a test can tell
// a permitted term from an existing but misplaced one.
class AdminUserCodesTest : public test::AdminUserServer {
protected:
    void SetUp() override
    {
        // A skip in the base's SetUp only leaves that function, so IsSkipped must be asked here
        // before the inserts run against a backend that isn't there.
        AdminUserServer::SetUp();
        if (IsSkipped())
            return;
        // The order of these inserts counts: the terms are expected back as provider, then
        // prescriber, which is not alphabetical.
        m_provider = AddTerm(QStringLiteral("Provider number"), QStringLiteral("person"));
        m_prescriber = AddTerm(QStringLiteral("Prescriber code"), QStringLiteral("person"));
        m_unitTerm = AddTerm(QStringLiteral("HSA"), QStringLiteral("unit"));
    }

    // A term, in the code systems of the scope; its id.
    int AddTerm(const QString& name, const QString& scope)
    {
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, '') "
                                                         "RETURNING term_id"))
                               .Bind(QStringLiteral("name"), name)
                               .ExecScalar()
                               .toInt();
        // The scope row alone puts a term in a list: "person" offers it for users, "unit" for
        // units, and the tests use "none" for terms that only serve as values.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"))
            .Bind(QStringLiteral("scope"), scope)
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        return termId;
    }

    // "TermID=Code" of the user's codes.
    QStringList Codes(int userId)
    {
        // With term 7 and code P-1 the entry reads "7=P-1", in the row order the facade gives.
        QStringList codes;
        const FacadeDataSet rows = FacadeProxy::Call(Sys(), GetUserCodes, userId);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // EXPECT, because gtest's ASSERT macros need a function returning void.
            EXPECT_EQ(rows->FieldByName(kUserID).AsInteger(), userId);
            codes << QStringLiteral("%1=%2").arg(rows->FieldByName(kTermID).AsInteger()).arg(rows->FieldByName(kCode).AsString());
        }
        return codes;
    }

    // Saves one new code row of the user as the session, its code of any length.
    void SaveCode(const FacadeSession& session, int userId, int termId, const QString& code)
    {
        using namespace FieldDefBuilders;
        // The row is built by hand instead of taken from GetUserCodes, so that its 200 character
        // code field lets a code of 51 characters reach the server's own length check.
        auto rows = std::make_unique<DataSet>();
        for (const FieldDef& def : {Integer(kUserID), Integer(kTermID), Text(kCode, 200)})
            rows->AddFieldDef(def);
        rows->Append();
        rows->FieldByName(kUserID).SetAsInteger(userId);
        rows->FieldByName(kTermID).SetAsInteger(termId);
        rows->FieldByName(kCode).SetAsString(code);
        rows->Post();
        FacadeProxy::Call(session, SaveUserCodes, *rows);
    }

    // Must keep the same format as Codes, since the two are compared as strings.
    QString Code(int termId, const QString& code) { return QStringLiteral("%1=%2").arg(termId).arg(code); }

    int m_provider = 0;
    int m_prescriber = 0;
    int m_unitTerm = 0;
};

// Covers insert, edit and delete of codes, and that a save touches just the user whose rows it
// carries.
TEST_P(AdminUserCodesTest, AUsersCodesAreAddedChangedAndRemovedInTheCodeSystemsOfUsers)
{
    const FacadeDataSet terms = FacadeProxy::Call(Sys(), GetUserCodeTerms);
    QStringList names;
    for (terms->First(); !terms->Eof(); terms->Next())
        names << terms->FieldByName(kTermName).AsString();
    // The whole list is compared, so the unit term added in SetUp would show up here if scopes
    // were mixed.
    EXPECT_EQ(names, (QStringList{"Provider number", "Prescriber code"})) << "not the code systems of units";
    // User 0 gives an empty set, not an error.
    EXPECT_TRUE(FacadeProxy::Call(Sys(), GetUserCodes, 0)->IsEmpty());

    // The leading space is deliberate: line by line the code must come back untrimmed.
    SaveCode(Sys(), m_annaUserId, m_provider, QStringLiteral(" P-1"));
    SaveCode(Sys(), m_annaUserId, m_prescriber, QStringLiteral("R-2"));
    SaveCode(Sys(), m_boUserId, m_provider, QStringLiteral("P-9"));
    EXPECT_EQ(Codes(m_annaUserId), (QStringList{Code(m_provider, " P-1"), Code(m_prescriber, "R-2")}));

    // One set carries both an edited and a deleted row, so a single save has to apply both.
    FacadeDataSet rows = FacadeProxy::Call(Sys(), GetUserCodes, m_annaUserId);
    // Stops the test if the row is missing, since Edit would otherwise work on whatever row is
    // current.
    ASSERT_TRUE(rows->Locate(kTermID, m_provider));
    rows->Edit();
    rows->FieldByName(kCode).SetAsString(QStringLiteral("P-3"));
    rows->Post();
    ASSERT_TRUE(rows->Locate(kTermID, m_prescriber));
    rows->Delete();
    FacadeProxy::Call(Sys(), SaveUserCodes, *rows);
    EXPECT_EQ(Codes(m_annaUserId), (QStringList{Code(m_provider, "P-3")}));
    EXPECT_EQ(Codes(m_boUserId), (QStringList{Code(m_provider, "P-9")})) << "another user's codes stay";
}

// Anna has no admin level, Nina administers her own unit, and Sys reaches everyone; each case
// changes one thing that should decide the outcome.
TEST_P(AdminUserCodesTest, CodesAreKeptWithinTheAdministratorsReach)
{
    // The last case is the only one accepted, and the checks after the loop build on the P-5 it
    // stores. The refused cases save "P", so a leak would be visible as another code.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a user of another unit", [&] { SaveCode(Nina(), m_boUserId, m_provider, "P"); }, kUserOutsideAdminUnitsCode},
        {"a system administrator", [&] { SaveCode(Nina(), m_sysUserId, m_provider, "P"); }, kSystemAdminOnlyCode},
        {"an unknown user", [&] { SaveCode(Sys(), 99999, m_provider, "P"); }, kUserNotFoundCode},
        {"a term of the units' code systems", [&] { SaveCode(Sys(), m_annaUserId, m_unitTerm, "P"); }, kCodeTermUnknownCode},
        {"a code over 50 characters", [&] { SaveCode(Sys(), m_annaUserId, m_provider, QString(51, u'c')); }, kTextTooLongCode},
        {"no admin level", [&] { SaveCode(Anna(), m_annaUserId, m_provider, "P"); }, kAdminRightsRequiredCode},
        {"his own unit's user", [&] { SaveCode(Nina(), m_annaUserId, m_provider, "P-5"); }, test::kNoFacadeError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.name;
    EXPECT_EQ(Codes(m_annaUserId), (QStringList{Code(m_provider, "P-5")}));
    EXPECT_TRUE(Codes(m_boUserId).isEmpty());

    // Moving a code from a user in reach to one beyond it is refused as a whole.
    FacadeDataSet rows = FacadeProxy::Call(Sys(), GetUserCodes, m_annaUserId);
    // The row starts as anna's, whom Nina may change, and ends as bo's, whom she may not. The new
    // owner has to be checked too, not just the stored one.
    rows->Edit();
    rows->FieldByName(kUserID).SetAsInteger(m_boUserId);
    rows->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Nina(), SaveUserCodes, *rows); }), kUserOutsideAdminUnitsCode);
    // The code is still anna's, so the refused move did not remove it from her first.
    EXPECT_EQ(Codes(m_annaUserId), (QStringList{Code(m_provider, "P-5")}));

    // Even anna's own codes are closed to her here: these reads ask for admin level, not for
    // ownership.
    const std::function<void()> reads[] = {
        [&] { FacadeProxy::Call(Anna(), GetUserCodes, m_annaUserId); },
        [&] { FacadeProxy::Call(Anna(), GetUserCodeTerms); },
        [&] { FacadeProxy::Call(Anna(), GetTermValue, m_provider); },
        [&] { FacadeProxy::Call(Anna(), GetTermValues, m_provider); },
        [&] { FacadeProxy::Call(Anna(), GetTermKey, m_provider); },
    };
    for (const auto& read : reads)
        EXPECT_EQ(test::FacadeErrorCodeOf(read), kAdminRightsRequiredCode);
}

// Nina makes these reads, so a unit administrator's level is enough for them.
TEST_P(AdminUserCodesTest, TheCodeEditorsLookUpsAnswerATermsKeyAndValues)
{
    SqlQuery(Db(), QStringLiteral("UPDATE terms SET reg_exp = '[0-9]+', unit = 'st', input_type = 'S' WHERE term_id = :term"))
        .Bind(QStringLiteral("term"), m_provider)
        .Exec();
    // Second is inserted before First but gets the higher sort_order, so the expected order can
    // come from sort_order and not from insertion or id.
    const int second = AddTerm(QStringLiteral("Second"), QStringLiteral("none"));
    const int first = AddTerm(QStringLiteral("First"), QStringLiteral("none"));
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (:term, :second, 2), "
                                  "(:term, :first, 1)"))
        .Bind(QStringLiteral("term"), m_provider)
        .Bind(QStringLiteral("second"), second)
        .Bind(QStringLiteral("first"), first)
        .Exec();
    const FacadeDataSet key = FacadeProxy::Call(Nina(), GetTermKey, m_provider);
    EXPECT_EQ(key->FieldByName(kRegExp).AsString() + '|' + key->FieldByName(kUnit).AsString() + '|' +
                  key->FieldByName(kInputType).AsString(),
              "[0-9]+|st|S");
    const FacadeDataSet values = FacadeProxy::Call(Nina(), GetTermValues, m_provider);
    QList<int> valueIds;
    for (values->First(); !values->Eof(); values->Next())
        valueIds << values->FieldByName(kValueID).AsInteger();
    EXPECT_EQ(valueIds, (QList<int>{first, second}));
    // GetTermValue takes the id of the value's own term, not that of the term it belongs to.
    EXPECT_EQ(FacadeProxy::Call(Nina(), GetTermValue, second)->FieldByName(kTermName).AsString(), "Second");
}

// TEST_P bodies run only through an instantiation, here once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, AdminUserCodesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
