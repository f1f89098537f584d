/*
 * Drives the inventory operations through the facade proxy against a migrated database and checks
 * what they return, what they refuse and what stays stored afterwards. SetUp fills the base rows
 * directly with SQL, and the tests then add units, departments and links through the facade
 * itself, so the helpers exercise the saves as well. A typical test saves rows, reads them back as
 * joined strings, tries a duplicate or invalid row for its error code, and deletes through a
 * delta. Every test runs once for each database backend.
 */
#include "AddressSchema.h"
#include "AdminFacadeFixture.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "InventoryAdminFacade.h"
#include "InventoryAdminOperations.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <utility>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = InventoryAdminFacade;
using Values = QList<std::pair<QString, QVariant>>;

// Norrby (the fixture's) and Solby; the departments Lager (L1) and Apotek (A1); the terms
// Hylla, Kyl, ICD, ATC, EUR and USD; the items Plåster and Gasbinda; the user data of anna.
class InventoryAdminFacadeTest : public test::AdminFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               ReportMigrations() + AddressMigrations() + InventoryMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterInventoryAdminFacade(dispatcher); }

    void SetUp() override
    {
        // The base goes first because Db() and the fixture's own rows are used below. A skip in
        // the base returns only from the base function, so IsSkipped has to be asked before going
        // on.
        AdminFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        norrby = SqlQuery(Db(), "SELECT unit_id FROM units WHERE name = 'Norrby'").ExecScalar().toInt();
        solby = rows.AddUnit("Solby");
        anna = SqlQuery(Db(), "SELECT user_id FROM users WHERE login_name = 'anna'").ExecScalar().toInt();
        rows.AddUserData(anna, "Anna Berg");
        lager = Insert("INSERT INTO inv_departments (name, code) VALUES ('Lager', 'L1')", "inv_departments", "department_id");
        apotek = Insert("INSERT INTO inv_departments (name, code) VALUES ('Apotek', 'A1')", "inv_departments", "department_id");
        // The terms go in out of alphabetical order, Kyl before Hylla and ICD before ATC, as do
        // the departments and items. A list expected by name therefore cannot pass merely by
        // returning rows in the order they were inserted. Both %1 marks take the name, giving Kyl
        // the description 'about Kyl'.
        for (const char* name : {"Kyl", "Hylla", "ICD", "ATC", "USD", "EUR"})
            terms[QString::fromLatin1(name)] =
                Insert(QStringLiteral("INSERT INTO terms (term_name, description) VALUES ('%1', 'about %1')")
                           .arg(QLatin1StringView(name)),
                       "terms", "term_id");
        plaster = Insert("INSERT INTO inv_items (brand_name, status) VALUES ('Plåster', 'A')", "inv_items", "inventory_id");
        gauze = Insert("INSERT INTO inv_items (brand_name, status) VALUES ('Gasbinda', 'A')", "inv_items", "inventory_id");
    }

    // Returns the key of the row just inserted by reading the highest key in the table. That holds
    // as long as keys grow and nothing else inserts between the two statements.
    int Insert(const QString& statement, const char* table, const char* key)
    {
        SqlQuery(Db(), statement).Exec();
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1StringView(key), QLatin1StringView(table)))
            .ExecScalar()
            .toInt();
    }

    // Calls an operation as the administrator and hands back its data set, both for stored rows
    // and for the sets that new rows are appended to.
    template <typename Op, typename... Args>
    FacadeDataSet Read(const Op& op, Args&&... args)
    {
        return FacadeProxy::Call(Admin(), op, std::forward<Args>(args)...);
    }

    // Appends one row of the values to rows and saves it with the operation.
    template <typename Op>
    void AppendAndSave(const FacadeDataSet& rows, const Values& values, const Op& save)
    {
        // Append opens the new row for writing and Post completes it, so the delta has to be taken
        // after Post to carry the values.
        rows->Append();
        for (const auto& [field, value] : values)
            rows->FieldByName(field).SetValue(value);
        rows->Post();
        FacadeProxy::Call(Admin(), save, FacadeDelta(*rows));
    }

    // Gives the error code of the save, or test::kNoFacadeError when it is accepted. An accepted
    // row stays stored, which later reads in the same test will see.
    template <typename Op>
    int ErrorOfSaving(const FacadeDataSet& rows, const Values& values, const Op& save)
    {
        return FacadeErrorCodeOf([&] { AppendAndSave(rows, values, save); });
    }

    // Deletes every row and saves the rest.
    template <typename Op>
    void DeleteAll(const FacadeDataSet& rows, const Op& save)
    {
        // Going back to First on each pass makes the loop independent of where Delete leaves the
        // cursor. Only rows the read returned are deleted, so the filter of that read decides how
        // far the deletion reaches.
        while (!rows->IsEmpty()) {
            rows->First();
            rows->Delete();
        }
        FacadeProxy::Call(Admin(), save, FacadeDelta(*rows));
    }

    // The tests build from the top down: AddUnit, then AddDepartment for that unit, then AddUser
    // for that department. The default method "F" is one the save accepts, like "S"; "X" is
    // refused.
    void AddUnit(int unitId, const QString& costingMethod = QStringLiteral("F"))
    {
        AppendAndSave(Read(facade::NewUnitSetting), {{"UnitID", unitId}, {"CostingMethod", costingMethod}},
                      facade::SaveUnitSetting);
    }
    void AddDepartment(int unitId, int departmentId)
    {
        AppendAndSave(Read(facade::NewUnitDepartment), {{"UnitID", unitId}, {"DepartmentID", departmentId}},
                      facade::SaveUnitDepartments);
    }
    void AddUser(int unitId, int departmentId, int userId)
    {
        AppendAndSave(Read(facade::NewDepartmentUser), {{"UnitID", unitId}, {"DepartmentID", departmentId}, {"UserID", userId}},
                      facade::SaveDepartmentUsers);
    }

    // "field field ..." of every row, in order.
    static QStringList Rows(const FacadeDataSet& rows, const QStringList& fields)
    {
        // The walk starts at First wherever the cursor stood and leaves it past the last row, so a
        // caller that goes on to read a field must move it back first. Fields are joined by one
        // space, as in "Apotek A1", and booleans come out as True or False.
        QStringList listed;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << rows->FieldByName(field).AsString();
            listed << values.join(' ');
        }
        return listed;
    }

    // SetUp fills these ids anew for every test; they are 0 only until then.
    int norrby = 0;
    int solby = 0;
    int anna = 0;
    int lager = 0;
    int apotek = 0;
    int plaster = 0;
    int gauze = 0;
    QHash<QString, int> terms;
};

// Solby is saved first but listed second, which shows that the units come back by name. The
// default department and DiscountAndCost are not set by AddUnit and still read as 0 and False.
TEST_P(InventoryAdminFacadeTest, AUnitIsAnInventoryUnitWhileItHasItsOneSettingsRow)
{
    AddUnit(solby);
    AddUnit(norrby, "S");
    EXPECT_EQ(Rows(Read(facade::GetInventoryUnits), {"UnitName"}), (QStringList{"Norrby", "Solby"}));
    EXPECT_EQ(Rows(Read(facade::GetUnitSetting, norrby), {"CostingMethod", "GRNDefDepartmentID", "DiscountAndCost"}),
              (QStringList{"S 0 False"}));

    // Norrby already has the method "S", so a row with "F" shows that the unit alone makes a
    // duplicate.
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewUnitSetting), {{"UnitID", norrby}, {"CostingMethod", "F"}}, facade::SaveUnitSetting),
              facade::kInventoryRowExistsCode);
    FacadeDataSet setting = Read(facade::GetUnitSetting, norrby);
    setting->Edit();
    setting->FieldByName("CostingMethod").SetAsString("X");
    setting->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::SaveUnitSetting, FacadeDelta(*setting)); }),
              facade::kCostingMethodInvalidCode);
    // The refused change must leave the stored "S" untouched.
    EXPECT_EQ(Rows(Read(facade::GetUnitSetting, norrby), {"CostingMethod"}), (QStringList{"S"}));

    // With its settings row gone Norrby drops off the list of inventory units, although its row in
    // units is not deleted.
    DeleteAll(Read(facade::GetUnitSetting, norrby), facade::SaveUnitSetting);
    EXPECT_EQ(Rows(Read(facade::GetInventoryUnits), {"UnitName"}), (QStringList{"Solby"}));
}

// Lager is given to both units on purpose: a read or delete that filtered by department and forgot
// the unit would also hit Solby's rows and fail the last checks.
TEST_P(InventoryAdminFacadeTest, DepartmentsAndTheirUsersBelongToOneUnit)
{
    AddUnit(norrby);
    AddUnit(solby);
    AddDepartment(norrby, lager);
    AddDepartment(norrby, apotek);
    AddDepartment(solby, lager);
    EXPECT_EQ(Rows(Read(facade::GetUnitDepartments, norrby), {"DepartmentName", "Code"}), (QStringList{"Apotek A1", "Lager L1"}));
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewUnitDepartment), {{"UnitID", norrby}, {"DepartmentID", lager}},
                            facade::SaveUnitDepartments),
              facade::kInventoryRowExistsCode);

    // Anna is saved three times without refusal, since each row differs in unit or department.
    // Only the repeat of Norrby, Lager and Anna below is a duplicate.
    AddUser(norrby, lager, anna);
    AddUser(norrby, apotek, anna);
    AddUser(solby, lager, anna);
    EXPECT_EQ(Rows(Read(facade::GetDepartmentUsers, norrby, lager), {"UserName"}), (QStringList{"Anna Berg"}));
    EXPECT_EQ(Read(facade::GetDepartmentUser, norrby, apotek, anna)->RecordCount(), 1);
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewDepartmentUser), {{"UnitID", norrby}, {"DepartmentID", lager}, {"UserID", anna}},
                            facade::SaveDepartmentUsers),
              facade::kInventoryRowExistsCode);

    // Deleting Norrby's department Lager, then the unit, leaves Solby's rows alone.
    DeleteAll(Read(facade::GetDepartmentUserRows, norrby, lager), facade::SaveDepartmentUsers);
    // The department's user rows were deleted just before the department itself; the whole unit is
    // cleared below in the same order, users and then departments.
    DeleteAll(Read(facade::GetUnitDepartment, norrby, lager), facade::SaveUnitDepartments);
    EXPECT_EQ(Rows(Read(facade::GetUnitDepartments, norrby), {"DepartmentName"}), (QStringList{"Apotek"}));
    // Anna had two rows in Norrby, and the one in Lager is gone, so the one in Apotek is left.
    EXPECT_EQ(Read(facade::GetUnitUserRows, norrby)->RecordCount(), 1);
    DeleteAll(Read(facade::GetUnitUserRows, norrby), facade::SaveDepartmentUsers);
    DeleteAll(Read(facade::GetUnitDepartmentRows, norrby), facade::SaveUnitDepartments);
    EXPECT_TRUE(Read(facade::GetUnitDepartments, norrby)->IsEmpty());
    // Everything of Norrby is deleted by now, and Solby must still have both its department and
    // its user.
    EXPECT_EQ(Rows(Read(facade::GetDepartmentUsers, solby, lager), {"UserName"}), (QStringList{"Anna Berg"}));
    EXPECT_EQ(Rows(Read(facade::GetUnitDepartments, solby), {"DepartmentName"}), (QStringList{"Lager"}));
}

TEST_P(InventoryAdminFacadeTest, LocationsOfADepartmentKeepTheirItems)
{
    AddUnit(norrby);
    AddDepartment(norrby, lager);
    for (const char* location : {"Kyl", "Hylla"})
        AppendAndSave(Read(facade::NewDepartmentLocation),
                      {{"UnitID", norrby}, {"DepartmentID", lager}, {"LocationID", terms[location]}},
                      facade::SaveDepartmentLocations);
    EXPECT_EQ(Rows(Read(facade::GetDepartmentLocations, norrby, lager), {"TermName"}), (QStringList{"Hylla", "Kyl"}));
    // Read without moving the cursor, so this is the first row by name, Hylla, and TermID must be
    // the id of that term.
    EXPECT_EQ(Read(facade::GetDepartmentLocations, norrby, lager)->FieldByName("TermID").AsInteger(), terms["Hylla"]);
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewDepartmentLocation),
                            {{"UnitID", norrby}, {"DepartmentID", lager}, {"LocationID", terms["Kyl"]}},
                            facade::SaveDepartmentLocations),
              facade::kInventoryRowExistsCode);

    const int kyl = terms["Kyl"];
    for (int item : {plaster, gauze})
        AppendAndSave(Read(facade::NewLocationItem),
                      {{"UnitID", norrby}, {"DepartmentID", lager}, {"LocationID", kyl}, {"InventoryID", item}},
                      facade::SaveLocationItems);
    EXPECT_EQ(Rows(Read(facade::GetLocationItems, norrby, lager, kyl), {"BrandName"}), (QStringList{"Gasbinda", "Plåster"}));
    // Items belong to one location: those saved under Kyl must not show under Hylla in the same
    // department.
    EXPECT_TRUE(Read(facade::GetLocationItems, norrby, lager, terms["Hylla"])->IsEmpty());
    DeleteAll(Read(facade::GetLocationItem, norrby, lager, kyl, gauze), facade::SaveLocationItems);
    EXPECT_EQ(Rows(Read(facade::GetLocationItems, norrby, lager, kyl), {"BrandName"}), (QStringList{"Plåster"}));
    // Deleting gauze from Kyl removes only its link to the location; the item itself is still
    // listed among the items of status "A".
    EXPECT_EQ(Rows(Read(facade::GetInventoryItems, QStringLiteral("A")), {"BrandName"}), (QStringList{"Gasbinda", "Plåster"}));
}

TEST_P(InventoryAdminFacadeTest, DocumentNumbersAreKeptPerUnitAndInventoryDocumentKind)
{
    AddUnit(norrby);
    // There is no separate empty set here: each row is appended to the numbers already read. On
    // the second pass the set holds PO as well, and the save must take ADJ without refusing PO as
    // a duplicate.
    for (const char* kind : {"PO", "ADJ"})
        AppendAndSave(Read(facade::GetDocumentNumbers, norrby),
                      {{"UnitID", norrby},
                       {"DocType", kind},
                       {"Description", "d"},
                       {"DocNo", QStringLiteral("%1/000001").arg(kind)},
                       {"Running", true}},
                      facade::SaveDocumentNumbers);
    EXPECT_EQ(Rows(Read(facade::GetDocumentNumbers, norrby), {"DocType", "DocNo", "Running"}),
              (QStringList{"PO PO/000001 True", "ADJ ADJ/000001 True"}));
    EXPECT_TRUE(Read(facade::GetDocumentNumbers, solby)->IsEmpty());
    EXPECT_EQ(ErrorOfSaving(Read(facade::GetDocumentNumbers, norrby), {{"UnitID", norrby}, {"DocType", "SO"}, {"DocNo", "SO/1"}},
                            facade::SaveDocumentNumbers),
              facade::kDocumentKindInvalidCode);
    // The number PO/9 differs from the stored PO/000001, yet the row is refused, because unit and
    // kind together identify it.
    EXPECT_EQ(ErrorOfSaving(Read(facade::GetDocumentNumbers, norrby), {{"UnitID", norrby}, {"DocType", "PO"}, {"DocNo", "PO/9"}},
                            facade::SaveDocumentNumbers),
              facade::kInventoryRowExistsCode);
}

TEST_P(InventoryAdminFacadeTest, AFooterLineHasANameAndEitherAPercentageOrAnAmount)
{
    // One footer line to save, with the error code expected; test::kNoFacadeError marks a line
    // that must be accepted.
    struct Case {
        const char* name;
        double procent;
        double amount;
        int refusal;
    };
    // A line may have a percentage, an amount or neither, but not both: 5 with 100 is refused. A
    // name of blanks counts as missing.
    const Case cases[] = {
        {"Rabatt", 12.5, 0, test::kNoFacadeError},
        {"Frakt", 0, 250, test::kNoFacadeError},
        {"Tom", 0, 0, test::kNoFacadeError},
        {"Båda", 5, 100, facade::kFooterPercentAndAmountCode},
        {"  ", 5, 0, facade::kInventoryValueMissingCode},
    };
    // Counts down so that the order of saving is the reverse of the sort order. The three accepted
    // lines get 9, 8 and 7 and must be read back as 7, 8, 9; the refused ones use up 6 and 5 and
    // leave no row.
    int sortOrder = 9;
    for (const Case& line : cases)
        EXPECT_EQ(ErrorOfSaving(Read(facade::NewFooter),
                                {{"RegType", "GRN"},
                                 {"ItemName", line.name},
                                 {"Procent", line.procent},
                                 {"Amount", line.amount},
                                 {"SortOrder", sortOrder--}},
                                facade::SaveFooters),
                  line.refusal)
            << line.name;
    EXPECT_EQ(Rows(Read(facade::GetFooters, QStringLiteral("GRN")), {"SortOrder", "ItemName", "Procent", "Amount"}),
              (QStringList{"7 Tom 0 0", "8 Frakt 0 250", "9 Rabatt 12.5 0"}));
    EXPECT_TRUE(Read(facade::GetFooters, QStringLiteral("PO"))->IsEmpty());

    // The first line read is Tom, with sort order 7. Its percentage is 0, so it can be given an
    // amount of 40 without breaking the rule on having both.
    FacadeDataSet line = Read(facade::GetFooter,
                              Read(facade::GetFooters, QStringLiteral("GRN"))->FieldByName("InventoryFooterRegID").AsInteger());
    line->Edit();
    line->FieldByName("Amount").SetValue(40.0);
    line->Post();
    FacadeProxy::Call(Admin(), facade::SaveFooters, FacadeDelta(*line));
    EXPECT_EQ(Rows(Read(facade::GetFooters, QStringLiteral("GRN")), {"ItemName", "Amount"}).first(), "Tom 40");
}

TEST_P(InventoryAdminFacadeTest, CodeSystemLinksArePerDocumentKindAndListedByName)
{
    for (const char* system : {"ICD", "ATC"})
        AppendAndSave(Read(facade::NewCodeSysLink), {{"CodeSys", terms[system]}, {"CodeSysText", system}, {"RegType", "PO"}},
                      facade::SaveCodeSysLinks);
    FacadeDataSet links = Read(facade::GetCodeSysLinks, QStringLiteral("PO"));
    EXPECT_EQ(Rows(links, {"TermName"}), (QStringList{"ATC", "ICD"}));
    // Rows left the cursor past the end, so it has to return to the first link, ATC, before a
    // field is read.
    links->First();
    EXPECT_EQ(links->FieldByName("TermID").AsInteger(), terms["ATC"]);
    EXPECT_TRUE(Read(facade::GetCodeSysLinks, QStringLiteral("GRN"))->IsEmpty());
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewCodeSysLink), {{"CodeSys", terms["ICD"]}, {"CodeSysText", "ICD"}, {"RegType", "PO"}},
                            facade::SaveCodeSysLinks),
              facade::kInventoryRowExistsCode);

    // The cursor of links still stands on ATC, as the refused save worked on a set of its own.
    // That link is the one deleted, and ICD remains.
    DeleteAll(Read(facade::GetCodeSysLink, links->FieldByName("InventoryCodeSysRegID").AsInteger()), facade::SaveCodeSysLinks);
    EXPECT_EQ(Rows(Read(facade::GetCodeSysLinks, QStringLiteral("PO")), {"TermName"}), (QStringList{"ICD"}));
}

TEST_P(InventoryAdminFacadeTest, TheRateInEffectIsTheLastStartedOnOrBeforeTheDay)
{
    // Builds a time in 2026, at midnight unless an hour is given.
    const auto day = [](int month, int date, int hour = 0) { return QDateTime(QDate(2026, month, date), QTime(hour, 0)); };
    const auto addRate = [&](const char* currency, const QDateTime& start, double rate) {
        AppendAndSave(Read(facade::NewCurrencyRates), {{"TermID", terms[currency]}, {"DateStart", start}, {"Rate", rate}},
                      facade::SaveCurrencyRates);
    };
    addRate("EUR", day(1, 1), 10.5);
    addRate("EUR", day(3, 1), 11.25);
    // A second rate with the same start is accepted, and from then on the one saved last, 11.5, is
    // in effect instead of 11.25.
    addRate("EUR", day(3, 1), 11.5);
    addRate("USD", day(4, 1), 9.75);
    const QStringList fields = {"CurrencyName", "CurrencyDesc", "Rate"};
    // An hour before March begins the January rate still holds, and USD is absent because it has
    // no rate until April.
    EXPECT_EQ(Rows(Read(facade::GetCurrencyRates, day(2, 28, 23)), fields), (QStringList{"EUR about EUR 10.5"}));
    EXPECT_EQ(Rows(Read(facade::GetCurrencyRates, day(3, 1, 15)), fields), (QStringList{"EUR about EUR 11.5"}));
    EXPECT_EQ(Rows(Read(facade::GetCurrencyRates, day(4, 1, 8)), fields),
              (QStringList{"EUR about EUR 11.5", "USD about USD 9.75"}));
    // This is 31 December 2025, the day before the first rate starts, so no currency has one.
    EXPECT_TRUE(Read(facade::GetCurrencyRates, day(12, 31, 0).addYears(-1))->IsEmpty());

    // The rates as read are saved back changed, their names travelling along.
    FacadeDataSet inEffect = Read(facade::GetCurrencyRates, day(4, 1));
    // Edits the first row, EUR, since the cursor has not been moved. The rate of USD must come
    // back as 9.75, unchanged.
    inEffect->Edit();
    inEffect->FieldByName("Rate").SetValue(12.0);
    inEffect->Post();
    FacadeProxy::Call(Admin(), facade::SaveCurrencyRates, FacadeDelta(*inEffect));
    EXPECT_EQ(Rows(Read(facade::GetCurrencyRates, day(4, 1)), {"Rate"}), (QStringList{"12", "9.75"}));
    // A negative rate is refused with the same code as a blank footer name.
    EXPECT_EQ(ErrorOfSaving(Read(facade::NewCurrencyRates), {{"TermID", terms["USD"]}, {"DateStart", day(5, 1)}, {"Rate", -1.0}},
                            facade::SaveCurrencyRates),
              facade::kInventoryValueMissingCode);
}

TEST_P(InventoryAdminFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    AddUnit(norrby);
    // A complete, valid row for Solby, so that nothing but the caller's rights can be the reason
    // for refusing its save.
    FacadeDataSet settings = Read(facade::NewUnitSetting);
    settings->Append();
    settings->FieldByName("UnitID").SetAsInteger(solby);
    settings->FieldByName("CostingMethod").SetAsString("F");
    settings->Post();
    using S = const FacadeSession&;
    // Read inside these calls runs as the administrator, so only the outer call is made with the
    // session under test. The sets from the New operations are sent without rows, which means the
    // refusal may not depend on what a delta contains.
    ExpectRefusedToAllButSystemAdmins({
        [](S s) { FacadeProxy::Call(s, facade::GetInventoryUnits); },
        [](S s) { FacadeProxy::Call(s, facade::GetDepartments); },
        [&](S s) { FacadeProxy::Call(s, facade::GetUnitSetting, norrby); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveUnitSetting, FacadeDelta(*settings)); },
        [&](S s) { FacadeProxy::Call(s, facade::GetDepartmentUsers, norrby, lager); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveDepartmentUsers, FacadeDelta(*Read(facade::NewDepartmentUser))); },
        [](S s) { FacadeProxy::Call(s, facade::GetFooters, QStringLiteral("GRN")); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveFooters, FacadeDelta(*Read(facade::NewFooter))); },
        [](S s) { FacadeProxy::Call(s, facade::GetCurrencyRates, QDateTime::currentDateTime()); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveCurrencyRates, FacadeDelta(*Read(facade::NewCurrencyRates))); },
        [](S s) { FacadeProxy::Call(s, facade::NewCodeSysLink); },
    });
    // Had one of the refused saves gone through, Solby would be listed here too.
    EXPECT_EQ(Rows(Read(facade::GetInventoryUnits), {"UnitName"}), (QStringList{"Norrby"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryAdminFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
