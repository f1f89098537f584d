/*
 * Runs the economy client facade's cash register and module calls against a database on every
 * backend and compares the rows or error codes that come back. Each test adds its own modules,
 * registers and memberships to those the EconomyWorld fixture holds, then calls through
 * FacadeProxy as Anna, whose session is at Norrby, or Bo, whose session is at Söderby. What a
 * caller gets depends on three things: the registers the user is listed on, the units the user
 * belongs to and the unit of the session.
 */
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

class EconomyModulesTest : public test::EconomyWorld {};

TEST_P(EconomyModulesTest, AUnitListsTheActiveCashRegistersTheCallerUsesThereByName)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("A desk"), {m_annaUserId, m_boUserId});
    AddCashRegister(m_clinic, m_norrby, QStringLiteral("Bo's desk"), {m_boUserId});
    // Anna is a user of this register, so the UPDATE below, which clears its active flag, is what
    // keeps it out of her list. "Bo's desk" is missing for the other reason: she is not among its
    // users.
    const int closedDesk = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Old desk"), {m_annaUserId});
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_registers SET active = FALSE WHERE ec_cash_reg_id = :id"))
        .Bind(QStringLiteral("id"), closedDesk)
        .Exec();

    const FacadeDataSet registers = FacadeProxy::Call(Anna(), GetUnitCashRegisters, m_norrby);
    // The order is by register name across modules: "A desk" of Dental precedes the two Clinic
    // desks, though sorting by module would put Clinic first.
    EXPECT_EQ(Column(*registers, kEcCashRegName), QStringList({"A desk", "Desk 1", "Desk 2"}));
    EXPECT_EQ(Column(*registers, kEcModuleName), QStringList({"Dental", "Clinic", "Clinic"}));
    EXPECT_EQ(Column(*registers, kEcModuleID),
              QStringList({QString::number(dental), QString::number(m_clinic), QString::number(m_clinic)}));

    EXPECT_EQ(FacadeProxy::Call(Bo(), GetUnitCashRegisters, m_soderby)->RecordCount(), 1);
    // Bo is a user of two registers at Norrby here, yet is refused, because using a register does
    // not make him a member of its unit.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetUnitCashRegisters, m_norrby); }), kNotUnitMember);
}

// Anna belongs to both units and uses a register at each; her session at Norrby lists Norrby's
// only, whichever unit she names.
TEST_P(EconomyModulesTest, AUnitListIsOfTheSessionsUnitOnly)
{
    test::CoreRows(Db()).AddMembership(m_annaUserId, m_soderby);
    AddCashRegister(m_clinic, m_soderby, QStringLiteral("Söderby desk"), {m_annaUserId});

    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetUnitCashRegisters, m_norrby), kEcCashRegName),
              QStringList({"Desk 1", "Desk 2"}));
    // Anna is a member of Söderby and has a register there, so naming it from a Norrby session
    // gives an empty list, not kNotUnitMember.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetUnitCashRegisters, m_soderby)->RecordCount(), 0);
    const FacadeSession atSoderby{kEmbeddedServerName, OpenSession(m_annaUserId, m_soderby, kNoAdminLevel, m_annaDataId),
                                  m_soderby};
    EXPECT_EQ(Column(*FacadeProxy::Call(atSoderby, GetUnitCashRegisters, m_soderby), kEcCashRegName),
              QStringList({"Söderby desk"}));
    EXPECT_EQ(FacadeProxy::Call(atSoderby, GetUnitCashRegisters, m_norrby)->RecordCount(), 0);
}

TEST_P(EconomyModulesTest, AModuleIsReadByTheUsersOfItsCashRegistersOnly)
{
    // The settings are expected back character for character, so this text must stay identical in
    // the insert and the comparison.
    const QString document = QStringLiteral("<EcModuleCommonSettings><ShowLiable>true</ShowLiable></EcModuleCommonSettings>");
    const int dental = AddEcModule(QStringLiteral("Dental"), document);
    AddCashRegister(dental, m_soderby, QStringLiteral("Chair 1"), {m_boUserId});
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_code_rules (ec_module_id, ec_cash_reg_code, ec_article_code) "
                                  "VALUES (:module, 'M:O', 'K')"))
        .Bind(QStringLiteral("module"), dental)
        .Exec();

    const FacadeDataSet module = FacadeProxy::Call(Bo(), GetEcModuleCommonSettings, dental);
    EXPECT_EQ(Column(*module, kName), QStringList({"Dental"}));
    EXPECT_EQ(Column(*module, kSettings), QStringList({document}));
    const FacadeDataSet rules = FacadeProxy::Call(Bo(), GetEcModuleCodeRules, dental);
    EXPECT_EQ(Column(*rules, kEcCashRegCode), QStringList({"M:O"}));
    EXPECT_EQ(Column(*rules, kEcArticleCode), QStringList({"K"}));
    // The rule was inserted without a payment type, and the missing value reads as an empty
    // string.
    EXPECT_EQ(Column(*rules, kEcPaymentTypeCode), QStringList({""}));

    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetEcModuleCommonSettings, m_clinic), kSettings), QStringList({""}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetEcModuleCommonSettings, dental); }),
              kNotEcModuleUserCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetEcModuleCodeRules, dental); }), kNotEcModuleUserCode);
}

// bo, at Söderby, is made a user of "Bo's desk" at Norrby: first as a member of Norrby too, then not.
TEST_P(EconomyModulesTest, AReportsRegistersAreTheSessionUnitsAndAModuleIsOnlyOfRegistersAtTheCallersUnits)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Bo's desk"), {m_boUserId});
    // Runs either statement below with the same two bindings, so both must name :user and :unit.
    const auto joinNorrby = [&](const char* statement) {
        SqlQuery(Db(), QString::fromLatin1(statement))
            .Bind(QStringLiteral("user"), m_boUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
    };
    joinNorrby("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)");
    EXPECT_EQ(Column(*FacadeProxy::Call(Bo(), EcReportFacade::GetReportCashRegisters, m_boUserId),
                     EcReportFacade::Fields::kEcCashRegName),
              QStringList({"Desk S"}))
        << "a unit of his, but not the session's";
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetEcModuleCommonSettings, dental)->RecordCount(), 1);

    // Only the membership goes; Bo is still listed as a user of the Dental register. The refusal
    // that follows therefore comes from the membership check.
    joinNorrby("DELETE FROM user_units WHERE user_id = :user AND unit_id = :unit");
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetEcModuleCommonSettings, dental); }), kNotEcModuleUserCode)
        << "a register at a unit he is no member of gives no right to its module";
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyModulesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
