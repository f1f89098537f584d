/*
 * Exercises the administration calls for modules, cash registers, units, item types and report
 * definitions, mostly as a system administrator. The usual path is to fetch an empty or stored
 * row, change it on the client and send the changes as a delta, then to read the record again and
 * compare. Refused saves are checked twice, by error code and by what the server still holds.
 * Several tests correct a refused row and send it again from the same data set, so they depend on
 * the client keeping its unsaved changes after a failure.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcReportFacade.h"
#include "EconomyWorld.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace ecadmin = EcAdminFacade;

// The economy world with a system administrator logged in at Norrby.
class EconomyAdminTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // After a skip in the base class there may be no database to open a session in, so the
        // derived part stops too.
        if (IsSkipped())
            return;
        m_adminTicket = OpenSystemAdminSession();
    }

    // The unit in this session matters: a register saved without a unit is expected to get this
    // one.
    FacadeSession Admin() const { return {kEmbeddedServerName, m_adminTicket, m_norrby}; }

    // Returns the id that the save answers. The fill function runs after the module and name are
    // set and before Post, so it can add to or replace them while the row is still being edited.
    int SaveNewRegister(const QString& name, const std::function<void(DataSet&)>& fill = {})
    {
        const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetNewCashRegister);
        row->Append();
        row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(m_clinic);
        row->FieldByName(ecadmin::Fields::kName).SetAsString(name);
        if (fill)
            fill(*row);
        row->Post();
        return FacadeProxy::Call(Admin(), ecadmin::SaveCashRegister, FacadeDelta(*row));
    }

    QString m_adminTicket;
};

// Covers the round trip of a module and the rule that its main and status item types belong to it.
// A module must be saved before it can have types of its own, so the types are set in a second
// save.
TEST_P(EconomyAdminTest, ANewModuleIsSavedWithItsSettingsAndItsItemTypesMustBeItsOwn)
{
    const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetNewEcModule);
    EXPECT_EQ(row->RecordCount(), 0);
    row->Append();
    row->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Dental"));
    row->FieldByName(ecadmin::Fields::kSettings).SetAsString(QStringLiteral("<EcModuleCommonSettings/>"));
    row->Post();
    const int dental = FacadeProxy::Call(Admin(), ecadmin::SaveEcModule, FacadeDelta(*row));
    // The id must be higher than that of the module created earlier, which shows that a new record
    // was made and not the existing one answered.
    ASSERT_GT(dental, m_clinic);

    const int dentalType = AddItemType(dental, QStringLiteral("Chair"));
    const int clinicType = AddItemType(m_clinic, QStringLiteral("Visit"));
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetEcModule, dental);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kSettings).AsString(), "<EcModuleCommonSettings/>");
    EXPECT_TRUE(stored->FieldByName(ecadmin::Fields::kMainEcItemTypeID).IsNull());
    stored->Edit();
    stored->FieldByName(ecadmin::Fields::kMainEcItemTypeID).SetAsInteger(dentalType);
    // Just the status type is wrong here; the main type is valid. The refusal must therefore come
    // from checking the second field as well.
    stored->FieldByName(ecadmin::Fields::kStatusEcItemTypeID).SetAsInteger(clinicType);
    stored->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcModule, FacadeDelta(*stored)); }),
              ecadmin::kOtherModuleCode);
    // The refused changes are still in the data set, so correcting the status type is enough. The
    // main type set before goes along with this save, as the list of modules below confirms.
    stored->Edit();
    stored->FieldByName(ecadmin::Fields::kStatusEcItemTypeID).SetAsInteger(dentalType);
    stored->Post();
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::SaveEcModule, FacadeDelta(*stored)), dental);

    const FacadeDataSet modules = FacadeProxy::Call(Admin(), ecadmin::GetEcModules);
    EXPECT_EQ(Column(*modules, ecadmin::Fields::kName), QStringList({"Clinic", "Dental"}));
    // An unset type reads as an empty string, which is what the first module shows.
    EXPECT_EQ(Column(*modules, ecadmin::Fields::kMainEcItemTypeID), QStringList({"", QString::number(dentalType)}));
    // The administrator reads the item types of a module whose cash registers he does not use.
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetEcItemTypes, dental), EcAdminFacade::Fields::kName),
              QStringList({"Chair"}));
}

TEST_P(EconomyAdminTest, ANewCashRegisterGetsTheCallersUnitAndKeepsItsSeriesAndNumbers)
{
    // The helper sets no unit and this function no receipt series, so the checks below show the
    // values the server gave them: the caller's unit and series 1.
    const int registerId = SaveNewRegister(QStringLiteral("Desk 3"), [](DataSet& row) {
        row.FieldByName(ecadmin::Fields::kInvoiceSerie).SetAsInteger(2);
        // The field's name is built from a common prefix and the number of the series, here 2, the
        // same series that was chosen for invoices.
        row.FieldByName(ecadmin::Fields::kLastNumber + QLatin1Char('2')).SetAsInteger(4711);
    });
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetCashRegister, registerId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kReceiptSerie).AsInteger(), 1);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kInvoiceSerie).AsInteger(), 2);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kLastNumber + QLatin1Char('2')).AsInteger(), 4711);
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetCashRegisters, m_clinic), ecadmin::Fields::kName),
              QStringList({"Desk 1", "Desk 2", "Desk 3", "Desk S"}));

    // The link is added twice on purpose: the second call must neither fail nor create a second
    // row.
    FacadeProxy::Call(Admin(), ecadmin::AddCashRegisterUser, registerId, m_annaUserId);
    FacadeProxy::Call(Admin(), ecadmin::AddCashRegisterUser, registerId, m_annaUserId);
    // The administrator's list above contains Desk S, while Anna's list for this unit does not.
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetCashRegisterUsers, registerId)->RecordCount(), 1);
    // Now anna sells from it at Norrby.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), EcClientFacade::GetUnitCashRegisters, m_norrby),
                     EcClientFacade::Fields::kEcCashRegName),
              QStringList({"Desk 1", "Desk 2", "Desk 3"}));
}

// The values tried lie just outside the range at both ends, 0 and 4, and below zero, spread over
// the three series fields. The last case breaks a different rule and so expects another code.
TEST_P(EconomyAdminTest, ACashRegisterIsRefusedASeriesOutsideOneToThreeAndAProfileOfAnotherModule)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // The profile is written directly with SQL, since the test just needs an id that exists but
    // belongs to another module.
    const int dentalProfile = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_profiles (ec_module_id, name) VALUES "
                                                            "(:module, 'Chairs') RETURNING ec_module_profile_id"))
                                  .Bind(QStringLiteral("module"), dental)
                                  .ExecScalar()
                                  .toInt();
    struct Case {
        const char* what;
        std::function<void(DataSet&)> fill;
        int code;
    };
    const Case cases[] = {
        {"receipt series 0", [](DataSet& row) { row.FieldByName(ecadmin::Fields::kReceiptSerie).SetAsInteger(0); },
         ecadmin::kNumberSeriesCode},
        {"invoice series 4", [](DataSet& row) { row.FieldByName(ecadmin::Fields::kInvoiceSerie).SetAsInteger(4); },
         ecadmin::kNumberSeriesCode},
        {"basis series -1", [](DataSet& row) { row.FieldByName(ecadmin::Fields::kInvoiceBasisSerie).SetAsInteger(-1); },
         ecadmin::kNumberSeriesCode},
        {"dental profile",
         [&](DataSet& row) { row.FieldByName(ecadmin::Fields::kEcModuleProfileID).SetAsInteger(dentalProfile); },
         ecadmin::kOtherModuleCode},
    };
    // All cases go through the same helper and differ in one field, so the code can be traced to
    // that field. The name Bad must not appear in the list afterwards.
    for (const Case& refused : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveNewRegister(QStringLiteral("Bad"), refused.fill); }), refused.code)
            << refused.what;
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetCashRegisters, m_clinic), ecadmin::Fields::kName),
              QStringList({"Desk 1", "Desk 2", "Desk S"}));
}

// The two registers are deleted by the same steps and differ in what hangs on them: a session on
// the first, a link to a unit on the second. A session blocks the deletion, a link does not.
TEST_P(EconomyAdminTest, ACashRegisterWithSessionsIsNotDeletedOneWithoutGoesWithItsLinks)
{
    const int unit = AddEcUnit(m_clinic, QStringLiteral("Reception"));
    FacadeProxy::Call(Admin(), ecadmin::AddEcUnitToCashRegister, m_desk2, unit);
    AddCashSession(m_desk1, QDateTime::currentDateTimeUtc());
    for (const int registerId : {m_desk1, m_desk2}) {
        const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetCashRegister, registerId);
        row->First();
        // Deleting the row changes just the client's copy. The register goes when the delta with
        // the deletion is saved, and the save then answers the id of the deleted record.
        row->Delete();
        if (registerId == m_desk1)
            EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::SaveCashRegister, FacadeDelta(*row)); }),
                      ecadmin::kCashRegisterInUseCode);
        else
            EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::SaveCashRegister, FacadeDelta(*row)), m_desk2);
    }
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetCashRegisters, m_clinic), ecadmin::Fields::kName),
              QStringList({"Desk 1", "Desk S"}));
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcUnit, unit)->RecordCount(), 1) << "the unit stays";
}

// Follows one unit from a refused creation to its deletion. The steps build on each other: the
// link that blocks the deletion is removed later, and the same pending deletion is then sent once
// more.
TEST_P(EconomyAdminTest, AnEcUnitKeepsItsChoicesAndIsDeletedOnlyWhenNoCashRegisterHasIt)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // This category belongs to the other module and the price level to the right one, so the
    // refusal of the first save can only be due to the category.
    const int dentalList = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (:module, "
                                                         "'Chairs') RETURNING ec_category_id"))
                               .Bind(QStringLiteral("module"), dental)
                               .ExecScalar()
                               .toInt();
    const int price = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_price_levels (ec_module_id, name, comp_unit_price) "
                                                    "VALUES (:module, 'Base', 125000) RETURNING ec_price_level_id"))
                          .Bind(QStringLiteral("module"), m_clinic)
                          .ExecScalar()
                          .toInt();
    const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetNewEcUnit);
    row->Append();
    row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(m_clinic);
    row->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Lab"));
    row->FieldByName(ecadmin::Fields::kEcPriceLevelID).SetAsInteger(price);
    row->FieldByName(ecadmin::Fields::kEcCategoryID).SetAsInteger(dentalList);
    row->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcUnit, FacadeDelta(*row)); }),
              ecadmin::kOtherModuleCode);
    // The refused row was never stored, so after this edit it still goes out as a new one.
    // Clearing the field, not setting another category, also shows that a unit needs none.
    row->Edit();
    row->FieldByName(ecadmin::Fields::kEcCategoryID).Clear();
    row->Post();
    const int lab = FacadeProxy::Call(Admin(), ecadmin::SaveEcUnit, FacadeDelta(*row));
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetEcUnit, lab);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kEcPriceLevelID).AsInteger(), price);
    // The test never set this field, so it shows the value that a new unit gets.
    EXPECT_TRUE(stored->FieldByName(ecadmin::Fields::kActive).AsBoolean());
    const FacadeDataSet prices = FacadeProxy::Call(Admin(), ecadmin::GetEcPriceLevels, m_clinic);
    ASSERT_EQ(prices->RecordCount(), 1);
    // Prices have four implied decimals as well: 125000 is 12.5.
    EXPECT_DOUBLE_EQ(prices->FieldByName(ecadmin::Fields::kCompUnitPrice).AsFloat(), 12.5);

    FacadeProxy::Call(Admin(), ecadmin::AddEcUnitToCashRegister, m_desk1, lab);
    FacadeProxy::Call(Admin(), ecadmin::AddEcUnitOwner, lab, m_boUserId);
    // The deletion stays pending in this data set through the refusal, which is why the save
    // further down works without another Delete.
    stored->Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcUnit, FacadeDelta(*stored)); }),
              ecadmin::kEcUnitInUseCode);
    FacadeProxy::Call(Admin(), ecadmin::RemoveEcUnitFromCashRegister, m_desk1, lab);
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetEcUnitOwners, lab), ecadmin::Fields::kName), QStringList({"Bo Ek"}))
        << "unlinking from the cash register keeps the owners";
    // With the link gone the deletion is accepted. The owner does not block it, and the owner's
    // link disappears together with the unit.
    FacadeProxy::Call(Admin(), ecadmin::SaveEcUnit, FacadeDelta(*stored));
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcUnit, lab)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcUnitOwners, lab)->RecordCount(), 0);
}

// Takes one type through creation, change and deletion, and in between shows the two kinds of use
// that prevent a deletion: by an item and by the module itself.
TEST_P(EconomyAdminTest, AnItemTypeIsSavedAndDeletedOnlyWhenNothingUsesIt)
{
    const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetNewEcItemType);
    EXPECT_EQ(row->RecordCount(), 0);
    row->Append();
    row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(m_clinic);
    row->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Extras"));
    row->FieldByName(ecadmin::Fields::kType).SetAsInteger(2);
    row->FieldByName(ecadmin::Fields::kSortOrder).SetAsInteger(4);
    row->Post();
    const int extras = FacadeProxy::Call(Admin(), ecadmin::SaveEcItemType, FacadeDelta(*row));
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, extras);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kType).AsInteger(), 2);
    EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kSortOrder).AsInteger(), 4);
    EXPECT_TRUE(stored->FieldByName(ecadmin::Fields::kActive).AsBoolean()) << "a new item type is active";
    // An unknown id gives an empty set, not an error. The later checks for deleted types rely on
    // this.
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, 9999)->RecordCount(), 0);

    const int visit = AddItem(m_clinic, QStringLiteral("Visit"));
    // AddItem returns the id of the item, so the type it was given is looked up here.
    const int visitType = SqlQuery(Db(), QStringLiteral("SELECT ec_item_type_id FROM ec_items WHERE ec_item_id = :id"))
                              .Bind(QStringLiteral("id"), visit)
                              .ExecScalar()
                              .toInt();
    const int mainType = AddItemType(m_clinic, QStringLiteral("Main"));
    // Despite the variable's name, the type is stored as the module's status type. That reference
    // alone is enough to keep it from being deleted.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET status_ec_item_type_id = :type WHERE ec_module_id = :module"))
        .Bind(QStringLiteral("type"), mainType)
        .Bind(QStringLiteral("module"), m_clinic)
        .Exec();
    for (const int usedType : {visitType, mainType}) {
        const FacadeDataSet used = FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, usedType);
        used->Delete();
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcItemType, FacadeDelta(*used)); }),
                  ecadmin::kEcItemTypeInUseCode);
        // Reading the type again from the server shows that the refused deletion left it in place.
        EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, usedType)->RecordCount(), 1);
    }

    // The row has been saved with a type before, so this tests that a value can be taken back to
    // null, not merely left unset.
    stored->Edit();
    stored->FieldByName(ecadmin::Fields::kType).Clear();
    stored->Post();
    FacadeProxy::Call(Admin(), ecadmin::SaveEcItemType, FacadeDelta(*stored));
    const FacadeDataSet plain = FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, extras);
    EXPECT_TRUE(plain->FieldByName(ecadmin::Fields::kType).IsNull()) << "a plain item type has no type";
    plain->Delete();
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::SaveEcItemType, FacadeDelta(*plain)), extras);
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcItemType, extras)->RecordCount(), 0);
}

// Two things are kept apart here: a record that exists in the wrong module and a record that does
// not exist, each with its own code. The id 9999 stands for the missing one, on either side of a
// link.
TEST_P(EconomyAdminTest, LinksNeedTheirRecordsAndAUnitOfTheCashRegistersModule)
{
    const int dentalUnit = AddEcUnit(AddEcModule(QStringLiteral("Dental")), QStringLiteral("Chair"));
    const int reception = AddEcUnit(m_clinic, QStringLiteral("Reception"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::AddEcUnitToCashRegister, m_desk1, dentalUnit); }),
              ecadmin::kOtherModuleCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::AddEcUnitToCashRegister, m_desk1, 9999); }),
              ecadmin::kEcRecordNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::AddEcUnitQorUnit, reception, 9999); }),
              ecadmin::kEcRecordNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), ecadmin::AddCashRegisterUser, 9999, m_boUserId); }),
              ecadmin::kEcRecordNotFoundCode);
    // The same unit was refused a missing partner above; with an existing one the link is made,
    // and it is the only one listed.
    FacadeProxy::Call(Admin(), ecadmin::AddEcUnitQorUnit, reception, m_soderby);
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetEcUnitQorUnits, reception), ecadmin::Fields::kUnitID),
              QStringList({QString::number(m_soderby)}));
    // Neither of the two refused calls for this register may have left a link behind.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), ecadmin::GetCashRegisterEcUnits, m_desk1)->IsEmpty());
}

TEST_P(EconomyAdminTest, OnlyASystemAdministratorAdministersTheEconomy)
{
    // Reads, links, new rows and saves are all represented, since each call has to make its own
    // check of the caller's rights.
    const std::function<void(const FacadeSession&)> calls[] = {
        [](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcModules); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetCashRegisters, m_clinic); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcUnits, m_clinic); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::AddCashRegisterUser, m_desk1, m_boUserId); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcModuleProfiles, m_clinic); },
        [](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetNewEcItemType); },
        [&](const FacadeSession& session) {
            // The row is prepared with the administrator's session so that the save is the one
            // call made with the refused session. Fetching it with that session would end the test
            // before the save was reached.
            const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetNewEcItemType);
            row->Append();
            row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(m_clinic);
            row->Post();
            FacadeProxy::Call(session, ecadmin::SaveEcItemType, FacadeDelta(*row));
        },
        [&](const FacadeSession& session) {
            // As above, the administrator fetches the row. The changed name would show in the
            // register afterwards if the save went through.
            const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetCashRegister, m_desk1);
            row->First();
            row->Edit();
            row->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Taken"));
            row->Post();
            FacadeProxy::Call(session, ecadmin::SaveCashRegister, FacadeDelta(*row));
        },
    };
    // A unit administrator is tried besides an ordinary user, because administering a unit must
    // not be enough. The eight calls and two sessions give 16 refusals.
    const QString unitAdmin = OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId);
    for (const FacadeSession& refused : {Anna(), FacadeSession{kEmbeddedServerName, unitAdmin, m_soderby}})
        for (const auto& call : calls)
            EXPECT_EQ(test::FacadeErrorCodeOf([&] { call(refused); }), kAdminRightsRequiredCode);
    // The name is read again to show that the refused save changed nothing.
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetCashRegister, m_desk1), ecadmin::Fields::kName),
              QStringList({"Desk 1"}));
    EXPECT_TRUE(FacadeProxy::Call(Admin(), ecadmin::GetCashRegisterUsers, m_deskS)->RecordCount() == 1);
}

// The module is new and has no cash register, so nobody can reach it as the user of one. The
// administrator's right must therefore suffice alone, while Anna is refused.
TEST_P(EconomyAdminTest, ASystemAdministratorStoresReportDefinitionsOfAModuleWithoutCashRegisters)
{
    const int fresh = AddEcModule(QStringLiteral("Fresh"));
    // The same steps run for both callers, including the fetch of the new row, so a refusal may
    // come from either of the two calls.
    const auto save = [&](const FacadeSession& session) {
        const FacadeDataSet row = FacadeProxy::Call(session, EcReportFacade::NewEcReportRecord);
        row->Append();
        // The report row uses the same field names for module and name as the administration rows,
        // so their constants are reused.
        row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(fresh);
        row->FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Visits"));
        row->FieldByName(QStringLiteral("Type")).SetAsInteger(EcReportFacade::kReportKind);
        row->Post();
        return FacadeProxy::Call(session, EcReportFacade::SaveEcReports, FacadeDelta(*row));
    };
    EXPECT_GT(save(Admin()), 0);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { save(Anna()); }), EcClientFacade::kNotEcModuleUserCode)
        << "anna uses no cash register of the module";
    // A data set without any fields cannot carry a definition. The save must answer with a
    // protocol error and not with one of the economy's own codes.
    DataSet fieldless;
    EXPECT_EQ(test::CallError([&] {
                  FacadeProxy::Call(Admin(), EcReportFacade::SaveEcReports, FacadeDelta(fieldless));
              }).ErrorCode(),
              kFacadeProtocolViolation)
        << "rows without their fields";
    SqlQuery stored(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_reports WHERE ec_module_id = :module"));
    // Three saves were tried and one was allowed, so exactly one definition may be stored for the
    // module.
    EXPECT_EQ(stored.Bind(QStringLiteral("module"), fresh).ExecScalar().toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyAdminTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
