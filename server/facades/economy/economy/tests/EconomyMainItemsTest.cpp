/*
 * Tests the main items of a module and the cash registers of a unit through the facade. SetUp
 * builds a main item type with two items, and one item of another type that shares a filter value,
 * so that the tests can tell filtering by type from filtering by value. Item tests fetch rows,
 * change them and send the delta to SaveEcItemExtend; register tests move a desk between units and
 * read both sides again. Refused calls are checked by error code, then against the tables.
 */
#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcMainItemFacade.h"
#include "EconomyWorld.h"
#include "FacadeError.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace mainitems = EcMainItemFacade;
namespace ecadmin = EcAdminFacade;

// The clinic module with its desks at Norrby and Söderby; its main item type "Visits" holds
// "Doctor" (code D1, group G1, level 1) and "Nurse" (N1, G2, level 2); "Extra" is of another type.
class EconomyMainItemsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip raised in the base SetUp doesn't end this function, so it has to be asked for
        // before the sessions and rows are made.
        if (IsSkipped())
            return;
        m_admin = {kEmbeddedServerName, OpenSystemAdminSession(), m_norrby};
        m_unitAdmin = {kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId), m_soderby};
        m_visits = AddItemType(m_clinic, QStringLiteral("Visits"));
        // Makes Visits the module's main item type. The type must exist first, since its id is
        // written here and used again for the two items below.
        SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET ec_item_type_id = :type WHERE ec_module_id = :module"))
            .Bind(QStringLiteral("type"), m_visits)
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
        m_doctor = MainItem(QStringLiteral("Doctor"), QStringLiteral("D1"), QStringLiteral("G1"), 1);
        m_nurse = MainItem(QStringLiteral("Nurse"), QStringLiteral("N1"), QStringLiteral("G2"), 2);
        // Extra gets the filter value G1, the same as Doctor, but no external code. It should
        // therefore turn up when filtering on G1 and stay out when the filter is empty.
        m_extra = AddItem(m_clinic, QStringLiteral("Extra"));
        SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET ext_filter_value = 'G1' WHERE ec_item_id = :id"))
            .Bind(QStringLiteral("id"), m_extra)
            .Exec();
    }

    // Adds an item of the main type and then sets its code, group and level with a separate
    // update, because AddTypedItem is given only the type and the name.
    int MainItem(const QString& name, const QString& code, const QString& group, int level)
    {
        const int id = AddTypedItem(m_visits, name);
        SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET external_code = :code, ext_filter_value = :group, comp_level = "
                                      ":level WHERE ec_item_id = :id"))
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("group"), group)
            .Bind(QStringLiteral("level"), level)
            .Bind(QStringLiteral("id"), id)
            .Exec();
        return id;
    }

    // Reads the items as the system administrator. An empty filter limits the answer to the main
    // item type; a filter value instead picks the items carrying it, whatever their type. Each
    // call fetches a fresh dataset with no pending changes.
    FacadeDataSet MainItems(const QString& filter) const
    {
        return FacadeProxy::Call(m_admin, EcCodeSystemFacade::GetEcItemsByExtFilter, m_clinic, filter);
    }

    FacadeSession m_admin;
    FacadeSession m_unitAdmin;
    int m_visits = 0;
    int m_doctor = 0;
    int m_nurse = 0;
    int m_extra = 0;
};

TEST_P(EconomyMainItemsTest, AnEmptyFilterValueListsTheMainItemTypesItemsOfEveryGroup)
{
    FacadeDataSet all = MainItems(QString());
    // Extra also belongs to the clinic and has a filter value, but its type is not the main one,
    // so it is missing here.
    EXPECT_EQ(Column(*all, ecadmin::Fields::kName), QStringList({"Doctor", "Nurse"}));
    EXPECT_EQ(Column(*all, ecadmin::Fields::kExtFilterValue), QStringList({"G1", "G2"}));
    FacadeDataSet group = MainItems(QStringLiteral("G1"));
    EXPECT_EQ(Column(*group, ecadmin::Fields::kName), QStringList({"Extra", "Doctor"}))
        << "a value lists every type, no code first";
}

TEST_P(EconomyMainItemsTest, TheOverviewsRowsStoreTheirMainItemFieldsAndDeleteUnusedItems)
{
    FacadeDataSet rows = MainItems(QString());
    // Locate puts the cursor on Doctor; the edit applies to the current row, so a failed search
    // must stop the test here.
    ASSERT_TRUE(rows->Locate(ecadmin::Fields::kEcItemID, m_doctor));
    rows->Edit();
    rows->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Doctor visit"));
    // The raw amounts are whole numbers and are stored as they stand: 200'0000 is read back below
    // as 2000000, and 150'5000 as 1505000.
    rows->FieldByName(ecadmin::Fields::kFee).SetAsCurrencyRaw(200'0000);
    rows->FieldByName(ecadmin::Fields::kCompensation).SetAsCurrencyRaw(150'5000);
    rows->FieldByName(ecadmin::Fields::kCompLevel).SetAsInteger(3);
    rows->FieldByName(ecadmin::Fields::kAckumulate).SetAsBoolean(false);
    rows->FieldByName(ecadmin::Fields::kUnits).SetAsInteger(2);
    rows->FieldByName(ecadmin::Fields::kExternalCode).SetAsString(QStringLiteral("D2"));
    rows->FieldByName(ecadmin::Fields::kExtFilterValue).SetAsString(QStringLiteral("G3"));
    rows->Post();
    ASSERT_TRUE(rows->Locate(ecadmin::Fields::kEcItemID, m_nurse));
    rows->Delete();
    // One delta carries both the changed Doctor row and the deleted Nurse row, so a single save
    // must handle an update and a delete together.
    FacadeProxy::Call(m_admin, mainitems::SaveEcItemExtend, FacadeDelta(*rows));
    // The CASE turns the boolean into 1 or 0, so the expected text doesn't depend on how a backend
    // writes booleans. Nurse is gone, which leaves one row, its columns joined by a bar.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name, fee, compensation, comp_level, CASE WHEN ackumulate THEN 1 ELSE 0 END, "
                                  "units, external_code, ext_filter_value FROM ec_items WHERE ec_item_type_id = %1")
                       .arg(m_visits)),
              QStringList({"Doctor visit|2000000|1505000|3|0|2|D2|G3"}));

    // An item of an article stays.
    AddArticle(m_clinic, QStringLiteral("A1"), QStringLiteral("Doctor"), {m_doctor});
    FacadeDataSet again = MainItems(QString());
    again->First();
    again->Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(m_admin, mainitems::SaveEcItemExtend, FacadeDelta(*again)); }),
              ecadmin::kEcItemInUseCode);
    // The refused delete must leave the item in place, so a new read still finds one.
    EXPECT_EQ(MainItems(QString())->RecordCount(), 1);
}

TEST_P(EconomyMainItemsTest, TheOverviewMakesNoItemsAndChangesNeedASystemAdministrator)
{
    FacadeDataSet rows = MainItems(QString());
    // An appended row is refused even for the system administrator, with a code of its own: this
    // save takes changes and deletions of existing items only.
    rows->Append();
    rows->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Loose"));
    rows->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(m_admin, mainitems::SaveEcItemExtend, FacadeDelta(*rows)); }),
              mainitems::kNewMainItemRowCode);
    FacadeDataSet changed = MainItems(QString());
    // No Locate is needed, as the refusal must come whichever item is current.
    changed->Edit();
    changed->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Taken"));
    changed->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(m_unitAdmin, mainitems::SaveEcItemExtend, FacadeDelta(*changed)); }),
              kAdminRightsRequiredCode);
    // Neither name may be found: Loose would mean that the new row was stored, Taken that the unit
    // administrator's change was.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_items WHERE name IN ('Loose', 'Taken')")), QStringList());
}

TEST_P(EconomyMainItemsTest, ACashRegisterMovesToTheUnitItIsAddedToAndStaysAtItsOneUnit)
{
    FacadeDataSet atNorrby = FacadeProxy::Call(m_admin, mainitems::GetUnitCashRegisters, m_norrby);
    EXPECT_EQ(Column(*atNorrby, mainitems::Fields::kName), QStringList({"Desk 1", "Desk 2"})) << "an administrator reads them";
    EXPECT_EQ(Column(*atNorrby, mainitems::Fields::kModuleName), QStringList({"Clinic", "Clinic"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(m_unitAdmin, mainitems::GetUnitCashRegisters, m_soderby), mainitems::Fields::kName),
              QStringList({"Desk S"}))
        << "a unit administrator those of his unit";

    // Asks the facade again on each call, so the same check can be made before and after the move.
    const auto unitsOfDeskS = [&] {
        return Column(*FacadeProxy::Call(m_admin, mainitems::GetCashRegisterUnits, m_deskS), AdminUnitFacade::Fields::kUnitID);
    };
    EXPECT_EQ(unitsOfDeskS(), QStringList({QString::number(m_soderby)}));
    // Adding the desk to Norrby also takes it away from Söderby: Norrby goes from two desks to
    // three and Söderby from one to none, without a call to remove it.
    FacadeProxy::Call(m_admin, mainitems::AddCashRegisterToUnit, m_deskS, m_norrby);
    EXPECT_EQ(Column(*FacadeProxy::Call(m_admin, mainitems::GetUnitCashRegisters, m_norrby), mainitems::Fields::kName),
              QStringList({"Desk 1", "Desk 2", "Desk S"}));
    EXPECT_EQ(FacadeProxy::Call(m_admin, mainitems::GetUnitCashRegisters, m_soderby)->RecordCount(), 0);
    EXPECT_EQ(unitsOfDeskS(), QStringList({QString::number(m_norrby)})) << "the register's one unit";
    // Reading the units of an unknown register gives an empty dataset, whereas adding an unknown
    // register to a unit is an error, as a case below shows.
    EXPECT_EQ(FacadeProxy::Call(m_admin, mainitems::GetCashRegisterUnits, 99999)->RecordCount(), 0);

    // These cases rely on the move above. Desk S is now at Norrby, so removing it there would
    // leave it without a unit, and removing it from Söderby finds nothing to remove. The unit
    // administrator is refused the move even into his own unit, and his read of Norrby gets a
    // different code from Anna's, since he has administration rights but not for that unit.
    const QList<std::pair<const char*, std::pair<std::function<void()>, int>>> refused = {
        {"stays at its unit",
         {[&] { FacadeProxy::Call(m_admin, mainitems::RemoveCashRegisterFromUnit, m_deskS, m_norrby); },
          mainitems::kCashRegisterKeepsUnitCode}},
        {"not at the unit",
         {[&] { FacadeProxy::Call(m_admin, mainitems::RemoveCashRegisterFromUnit, m_deskS, m_soderby); },
          ecadmin::kEcRecordNotFoundCode}},
        {"no such unit",
         {[&] { FacadeProxy::Call(m_admin, mainitems::AddCashRegisterToUnit, m_deskS, 99999); }, ecadmin::kEcRecordNotFoundCode}},
        {"no such register",
         {[&] { FacadeProxy::Call(m_admin, mainitems::AddCashRegisterToUnit, 99999, m_norrby); },
          ecadmin::kEcRecordNotFoundCode}},
        {"unit administrator's move",
         {[&] { FacadeProxy::Call(m_unitAdmin, mainitems::AddCashRegisterToUnit, m_deskS, m_soderby); },
          kAdminRightsRequiredCode}},
        {"plain user's read",
         {[&] { FacadeProxy::Call(Anna(), mainitems::GetUnitCashRegisters, m_norrby); }, kAdminRightsRequiredCode}},
        {"unit administrator's read of a register's unit",
         {[&] { FacadeProxy::Call(m_unitAdmin, mainitems::GetCashRegisterUnits, m_deskS); }, kAdminRightsRequiredCode}},
        {"another unit's administrator's read",
         {[&] { FacadeProxy::Call(m_unitAdmin, mainitems::GetUnitCashRegisters, m_norrby); }, kOutsideAdminUnitsCode}},
    };
    for (const auto& [what, call] : refused) {
        SCOPED_TRACE(what);
        // The pair holds the call and the code expected from it, so each refusal is checked for
        // its own reason and not just for failing.
        EXPECT_EQ(test::FacadeErrorCodeOf(call.first), call.second);
    }
    // The unit is a column on the register's own row, which is why it can have only one. It still
    // holds Norrby, so none of the refused calls moved or cleared it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT unit_id FROM ec_cash_registers WHERE ec_cash_reg_id = %1").arg(m_deskS)),
              QStringList({QString::number(m_norrby)}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyMainItemsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
