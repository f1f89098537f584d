/*
 * Exercises the inventory administration facade against a real database, once per backend. The
 * fixture first stores a small stock of master data, mostly through the facade's own operations,
 * and keeps the ids the tests refer to. A test then follows one path: an operation hands out a
 * data set, rows are appended or changed and posted, and their delta goes to a save operation
 * whose result or error code is compared. What was stored is read back through the facade as text
 * rows. Direct SQL fills in what these tests have no facade operation for, such as terms,
 * addresses and links between units and departments.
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
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <utility>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = InventoryAdminFacade;
using Values = QList<std::pair<QString, QVariant>>;

// The two GUIDs are fixed so that a test can name the brand and the generic without reading them
// back. Unlike the units and the category, whose ids come from the database, these keys are chosen
// by the caller.
const QString kBrand = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString kGeneric = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
// Begins with the bytes FF D8 FF that open a JPEG file; the rest is filler, so this content passes
// for a picture by its start alone. The space after \xE0 is needed: without it the letter a would
// be read as one more digit of the hex escape.
const QByteArray kJpeg = QByteArrayLiteral("\xFF\xD8\xFF\xE0 a small picture");

// The brand Feberfri with its generic Paracetamol, the units Styck (a base unit) and Kartong
// (12 Styck), and the category term Analgetika.
class InventoryItemFacadeTest : public test::AdminFacadeTest {
protected:
    // The other areas come before inventory because the inventory rows lean on them: item
    // categories are terms, suppliers are addresses, and stock belongs to units. The tests also
    // write to the terms and addresses tables directly, so leaving out an area would break SetUp
    // or the supplier test.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               ReportMigrations() + AddressMigrations() + InventoryMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterInventoryAdminFacade(dispatcher); }

    // The order matters: an item refers to all of these rows, and Kartong needs the id of Styck as
    // its parent. No item is stored here, so a test starts with empty item lists and can compare
    // whole lists.
    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on without a prepared database.
        if (IsSkipped())
            return;
        Save(facade::NewBrand, {{"BrandGUID", kBrand}, {"BrandName", "Feberfri"}}, facade::SaveBrands);
        Save(facade::NewGeneric, {{"GenericGUID", kGeneric}, {"GenericName", "Paracetamol"}}, facade::SaveGenerics);
        // A base unit has quantity 1 and no parent. Kartong is counted in its parent: one Kartong
        // is 12 Styck.
        piece = AddUnit({{"Name", "Styck"}, {"BaseUOM", true}, {"Qty", 1.0}});
        carton = AddUnit({{"Name", "Kartong"}, {"BaseUOM", false}, {"ParentUOM", piece}, {"Qty", 12.0}});
        // The term alone is not yet a category. The entry in list kItemCategoryUsage makes it one,
        // and the lookup and price tests depend on it being in that list and no other.
        SqlQuery(Db(), "INSERT INTO terms (term_name, description) VALUES ('Analgetika', '')").Exec();
        category = SqlQuery(Db(), "SELECT term_id FROM terms WHERE term_name = 'Analgetika'").ExecScalar().toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (%1, %2, 1)")
                           .arg(facade::kItemCategoryUsage)
                           .arg(category))
            .Exec();
    }

    // Runs an operation as the administrator and forwards the arguments unchanged. It serves both
    // the Get operations and the New ones, which supply the columns for a row to be added.
    template <typename Op, typename... Args>
    FacadeDataSet Read(const Op& op, Args&&... args)
    {
        return FacadeProxy::Call(Admin(), op, std::forward<Args>(args)...);
    }

    // Writes to the current row, so the caller must have called Append or Edit before and must
    // Post afterwards. Fields not named in the values stay as they are, which lets a test check
    // what becomes of an unstated value.
    static void Fill(DataSet& rows, const Values& values)
    {
        for (const auto& [field, value] : values)
            rows.FieldByName(field).SetValue(value);
    }

    // One new row of the values, saved by the operation.
    template <typename New, typename Op>
    void Save(const New& newRows, const Values& values, const Op& save)
    {
        // The row goes into a data set handed out by the facade, so its columns are the ones the
        // save operation works with. Post must come before FacadeDelta, since it completes the row
        // that the delta is to carry. An error from the save passes through to the caller, and a
        // test using Save directly therefore fails on it.
        FacadeDataSet rows = Read(newRows);
        rows->Append();
        Fill(*rows, values);
        rows->Post();
        FacadeProxy::Call(Admin(), save, FacadeDelta(*rows));
    }

    // Gives the code of the facade error that Save ran into, or test::kNoFacadeError when the row
    // was stored. A successful call leaves its row in the database, so calling it twice with the
    // same values checks the rule on duplicates.
    template <typename New, typename Op>
    int ErrorOfSaving(const New& newRows, const Values& values, const Op& save)
    {
        return FacadeErrorCodeOf([&] { Save(newRows, values, save); });
    }

    // Save drops the result of the operation, so the new id is read back as the highest uom_id.
    // That holds as long as ids grow and nothing else adds units in between.
    int AddUnit(const Values& values)
    {
        Save(facade::NewUnitOfMeasure, values, facade::SaveUnitsOfMeasure);
        return SqlQuery(Db(), "SELECT MAX(uom_id) FROM inv_uoms").ExecScalar().toInt();
    }

    // The values of a valid item, with the given changes laid over them, so that a test states
    // just what matters to it. {{"Status", "X"}} gives the same ten fields with Status X in place
    // of A. Names are compared by exact spelling: a name not among the ten is appended as a
    // further field instead of replacing one.
    Values ItemValues(const Values& changes = {}) const
    {
        Values values = {{"BrandName", "Feberfri"}, {"BrandGUID", kBrand},     {"GenericGUID", kGeneric}, {"Status", "A"},
                         {"InventoryCode", "FF-1"}, {"Categoryid", category},  {"BaseUOM", piece},        {"SaleUOM", carton},
                         {"pricingmethod", "S"},    {"PregnancyCategory", "B"}};
        for (const auto& change : changes) {
            const auto same = std::find_if(values.begin(), values.end(),
                                           [&](const auto& value) { return value.first == change.first; });
            if (same != values.end())
                same->second = change.second;
            else
                values.append(change);
        }
        return values;
    }

    // Differs from Save in handing on the operation's answer, the id of the stored item, which
    // most item tests need for their next calls.
    int SaveNewItem(const Values& values)
    {
        FacadeDataSet item = Read(facade::NewInventoryItem);
        item->Append();
        Fill(*item, values);
        item->Post();
        return FacadeProxy::Call(Admin(), facade::SaveInventoryItem, FacadeDelta(*item));
    }

    // Turns the data set into one string per row, with the fields joined by a bar in the order
    // asked for. An empty field leaves nothing between its bars, so "Feberfri|5||50" has an empty
    // third value. Row order is kept, which makes the comparisons check sorting too. The cursor is
    // left at the end of the data set.
    static QStringList Rows(const FacadeDataSet& rows, const QStringList& fields)
    {
        QStringList listed;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << rows->FieldByName(field).AsString();
            listed << values.join('|');
        }
        return listed;
    }

    // Database ids set by SetUp, 0 until then. ItemValues reads all three, so it must not be
    // called before the units and the category exist.
    int piece = 0;
    int carton = 0;
    int category = 0;
};

// Follows one item from insert through listing to a change of status. The listing shows names
// where the item was saved with ids and GUIDs, so the expected text proves the lookups of generic,
// category and base unit.
TEST_P(InventoryItemFacadeTest, ASavedItemIsListedWithTheNamesOfItsGenericCategoryAndBaseUnit)
{
    const int id = SaveNewItem(ItemValues());
    ASSERT_GT(id, 0);
    EXPECT_EQ(Rows(Read(facade::GetInventoryItems, QStringLiteral("A")),
                   {"InventoryID", "InventoryCode", "BrandName", "GenericName", "CategoryName", "BaseUOM"}),
              (QStringList{QStringLiteral("%1|FF-1|Feberfri|Paracetamol|Analgetika|Styck").arg(id)}));
    FacadeDataSet item = Read(facade::GetInventoryItem, id);
    ASSERT_EQ(item->RecordCount(), 1);
    // The single item carries the sale unit as an id, not as a name. ExpiryControl is missing from
    // ItemValues, so the true value read below was supplied on the way to the database or by it.
    EXPECT_EQ(item->FieldByName("SaleUOM").AsInteger(), carton);
    EXPECT_TRUE(item->FieldByName("ExpiryControl").AsBoolean()) << "a new item controls its expiry date unless told";
    EXPECT_EQ(Rows(Read(facade::GetItemsOfGenericAndBrand, kGeneric, kBrand), {"InventoryID"}),
              (QStringList{QString::number(id)}));
    // The generic is the item's own and just the brand differs, so the empty answer shows that
    // both must match.
    EXPECT_TRUE(
        Read(facade::GetItemsOfGenericAndBrand, kGeneric, QStringLiteral("{00000000-0000-0000-0000-000000000001}"))->IsEmpty());

    // Editing the row that was read makes the delta a change instead of an insert. The save then
    // answers the id it already had, and the item moves out of the active list.
    item->Edit();
    item->FieldByName("Status").SetAsString("I");
    item->Post();
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::SaveInventoryItem, FacadeDelta(*item)), id)
        << "a changed item answers its own id";
    EXPECT_TRUE(Read(facade::GetInventoryItems, QStringLiteral("A"))->IsEmpty());
    EXPECT_EQ(Rows(Read(facade::GetInventoryItems, QStringLiteral("D")), {"Status"}), (QStringList{"I"}))
        << "the inactive list holds the discontinued items too";
}

// The name sent with the item is not the one listed: "typed by hand" comes back as Feberfri, the
// name belonging to BrandGUID. After the brand is saved under a new name the item shows that name
// too, without having been saved again.
TEST_P(InventoryItemFacadeTest, RenamingABrandRenamesItsItems)
{
    SaveNewItem(ItemValues({{"BrandName", "typed by hand"}}));
    EXPECT_EQ(Rows(Read(facade::GetInventoryItems, QStringLiteral("A")), {"BrandName"}), (QStringList{"Feberfri"}));
    FacadeDataSet brand = Read(facade::GetBrand, kBrand);
    ASSERT_EQ(brand->RecordCount(), 1);
    brand->Edit();
    brand->FieldByName("BrandName").SetAsString("Feberfri Forte");
    brand->Post();
    FacadeProxy::Call(Admin(), facade::SaveBrands, FacadeDelta(*brand));
    EXPECT_EQ(Rows(Read(facade::GetInventoryItems, QStringLiteral("A")), {"BrandName"}), (QStringList{"Feberfri Forte"}));
}

TEST_P(InventoryItemFacadeTest, ItemsWithValuesOutOfTheirRangeAreRefused)
{
    // Each entry spoils one field of an otherwise valid item, so the error can be put down to that
    // field. A blank BrandGUID counts as a bad value as well. The field name is printed when a
    // case fails.
    const QList<Values> refused = {
        {{"Status", "X"}}, {{"pricingmethod", "Q"}}, {{"PregnancyCategory", "Z"}}, {{"BrandGUID", " "}}};
    for (const Values& change : refused)
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveNewItem(ItemValues(change)); }), facade::kItemValueInvalidCode)
            << change.first().first.toStdString();
    // The refusals must leave nothing behind; a stored item with the default status would appear
    // in this list.
    EXPECT_TRUE(Read(facade::GetInventoryItems, QStringLiteral("A"))->IsEmpty());

    const int id = SaveNewItem(ItemValues());
    FacadeDataSet item = Read(facade::GetInventoryItem, id);
    // Deleting the row locally only records the deletion in the delta. The save refuses it, and
    // the fresh read below shows that the stored item is untouched.
    item->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::SaveInventoryItem, FacadeDelta(*item)); }),
              facade::kItemValueInvalidCode)
        << "an item is deleted by its status only";
    EXPECT_EQ(Read(facade::GetInventoryItem, id)->RecordCount(), 1);
}

// Tries wrong content, too much content and a good picture in that order, so the final list of one
// row also proves that the two refused pictures were not kept.
TEST_P(InventoryItemFacadeTest, PicturesAreJpegFilesOfAtMostOneMebibyte)
{
    const int id = SaveNewItem(ItemValues());
    // Works on a fresh data set per call, so a refused row cannot travel along in the delta of the
    // next attempt. The new row is appended to the item's existing pictures, since the delta
    // carries the addition alone.
    const auto add = [&](const QByteArray& bytes) {
        return FacadeErrorCodeOf([&] {
            FacadeDataSet rows = Read(facade::GetItemPictures, id);
            rows->Append();
            Fill(*rows, {{"InventoryID", id}, {"Comment", "front"}, {"Picture", bytes}});
            rows->Post();
            FacadeProxy::Call(Admin(), facade::SaveItemPictures, FacadeDelta(*rows));
        });
    };
    // These are the opening bytes of a PNG file: a real picture format, but not the accepted one.
    EXPECT_EQ(add(QByteArrayLiteral("\x89PNG\r\n\x1a\n")), facade::kPictureInvalidCode);
    // The start is a valid JPEG, so size is the sole reason to refuse: the filler alone fills the
    // limit, and the 20 bytes of kJpeg take it beyond.
    EXPECT_EQ(add(kJpeg + QByteArray(facade::kMaxPictureBytes, 'x')), facade::kPictureInvalidCode);
    EXPECT_EQ(add(kJpeg), test::kNoFacadeError);
    EXPECT_EQ(Rows(Read(facade::GetItemPictures, id), {"Comment"}), (QStringList{"front"}));
    // Comparing the bytes shows that binary content, including values above 7F, comes back from
    // the backend unchanged.
    EXPECT_EQ(Read(facade::GetItemPictures, id)->FieldByName("Picture").AsBytes(), kJpeg);
}

// Covers three kinds of rows that hang on an item. The same unit cannot be added twice and a
// second discontinuation is refused, whereas an item may have several registrations.
TEST_P(InventoryItemFacadeTest, AnItemsUnitsRegistrationsAndDiscontinuationAreReadBack)
{
    const int id = SaveNewItem(ItemValues());
    // Naming Kartong as SaleUOM does not put it among the item's units: this first save goes
    // through, and only the repeat below meets an existing row.
    Save(facade::NewItemUnits, {{"InventoryID", id}, {"UOMID", carton}}, facade::SaveItemUnits);
    EXPECT_EQ(ErrorOfSaving(facade::NewItemUnits, {{"InventoryID", id}, {"UOMID", carton}}, facade::SaveItemUnits),
              facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetItemUnits, id), {"UOMID", "Name", "ParentExplanation"}),
              (QStringList{QStringLiteral("%1|Kartong|Styck").arg(carton)}));
    Save(facade::NewItemRegistrations, {{"InventoryID", id}, {"RegistrationNo", "R-1"}}, facade::SaveItemRegistrations);
    Save(facade::NewItemRegistrations, {{"InventoryID", id}, {"RegistrationNo", "R-2"}}, facade::SaveItemRegistrations);
    EXPECT_EQ(Rows(Read(facade::GetItemRegistrations, id), {"RegistrationNo"}), (QStringList{"R-1", "R-2"}));
    // Reads for item 0 instead of the item itself, so that a record stored earlier is not in the
    // data set. Both calls thus append a new row, and the second is refused because of what the
    // database holds.
    const auto discontinue = [&] {
        return FacadeErrorCodeOf([&] {
            FacadeDataSet record = Read(facade::GetItemDiscontinuation, 0);
            record->Append();
            Fill(*record, {{"InventoryID", id}, {"Reason", "replaced"}, {"UserDataID", 0}});
            record->Post();
            FacadeProxy::Call(Admin(), facade::SaveItemDiscontinuation, FacadeDelta(*record));
        });
    };
    EXPECT_EQ(discontinue(), test::kNoFacadeError);
    EXPECT_EQ(discontinue(), facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetItemDiscontinuation, id), {"Reason"}), (QStringList{"replaced"}));
}

// A unit is either a base unit, without parent and with quantity 1, or a multiple of another unit.
// The cases try to break this at insert, then by a change that would close a loop, and last
// through the separate parent check.
TEST_P(InventoryItemFacadeTest, UnitsOfMeasureKeepTheirHierarchySound)
{
    // The refused rows are a blank name, a base unit with a parent, a base unit of quantity 2, a
    // derived unit without a parent, a quantity of 0 and a name in use. The valid row comes last
    // under the name Burk, which four refused rows used too; had one of them been stored, the name
    // would be taken. It nests two levels deep: 4 Kartong of 12 Styck make 48 Styck.
    const struct {
        Values values;
        int error;
    } cases[] = {
        {{{"Name", " "}, {"BaseUOM", true}}, facade::kUnitOfMeasureInvalidCode},
        {{{"Name", "Burk"}, {"BaseUOM", true}, {"ParentUOM", piece}}, facade::kUnitOfMeasureInvalidCode},
        {{{"Name", "Burk"}, {"BaseUOM", true}, {"Qty", 2.0}}, facade::kUnitOfMeasureInvalidCode},
        {{{"Name", "Burk"}, {"BaseUOM", false}, {"Qty", 2.0}}, facade::kUnitOfMeasureInvalidCode},
        {{{"Name", "Burk"}, {"BaseUOM", false}, {"ParentUOM", piece}, {"Qty", 0.0}}, facade::kUnitOfMeasureInvalidCode},
        {{{"Name", "Styck"}, {"BaseUOM", true}}, facade::kUnitOfMeasureNameTakenCode},
        {{{"Name", "Burk"}, {"BaseUOM", false}, {"ParentUOM", carton}, {"Qty", 4.0}}, test::kNoFacadeError},
    };
    for (const auto& unit : cases)
        EXPECT_EQ(ErrorOfSaving(facade::NewUnitOfMeasure, unit.values, facade::SaveUnitsOfMeasure), unit.error)
            << unit.values.first().second.toString().toStdString();
    // Sorted by name, and the base unit has an empty parent name. Burk appears once, from the
    // accepted case.
    EXPECT_EQ(Rows(Read(facade::GetUnitsOfMeasure), {"Name", "ParentUOMName"}),
              (QStringList{"Burk|Kartong", "Kartong|Styck", "Styck|"}));

    FacadeDataSet base = Read(facade::GetUnitOfMeasure, piece);
    base->Edit();
    // Sets all three fields so that the row by itself is a proper derived unit. What remains wrong
    // is the loop, which can be found only by following the parents of Kartong.
    Fill(*base, {{"BaseUOM", false}, {"ParentUOM", carton}, {"Qty", 2.0}});
    base->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::SaveUnitsOfMeasure, FacadeDelta(*base)); }),
              facade::kUnitOfMeasureInvalidCode)
        << "Styck would be made of Kartong, which is made of Styck";
    // The arguments are the unit, its proposed parent and whether the unit is a base unit; 1 means
    // the parent is allowed. The last call swaps the units and gets 0, because Kartong already
    // rests on Styck.
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::CheckParentUOM, carton, piece, 0), 1);
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::CheckParentUOM, carton, piece, 1), 0) << "a base unit takes no parent";
    EXPECT_EQ(FacadeProxy::Call(Admin(), facade::CheckParentUOM, piece, carton, 0), 0);
}

// The usage number passed in doubles as the number of the term list, so the term comes back with
// that same number. The second half turns to brands, whose GUID must be well formed and not in
// use.
TEST_P(InventoryItemFacadeTest, LookupTermsComeFromTheListOfTheirUsage)
{
    EXPECT_EQ(Rows(Read(facade::GetItemTerms, facade::kItemCategoryUsage), {"TermName", "TermUsageID"}),
              (QStringList{QStringLiteral("Analgetika|%1").arg(facade::kItemCategoryUsage)}));
    // A known usage whose list has no entries gives an empty answer, while the price category list
    // is refused as a usage, since it does not hold item terms.
    EXPECT_TRUE(Read(facade::GetItemTerms, facade::kRouteUsage)->IsEmpty());
    EXPECT_EQ(FacadeErrorCodeOf([&] { Read(facade::GetItemTerms, facade::kPriceCategoryTermList); }),
              facade::kItemValueInvalidCode);
    // A malformed GUID is reported with the same code as a missing value. Neither this brand nor
    // the repeated one may be stored, as the list at the end confirms.
    EXPECT_EQ(ErrorOfSaving(facade::NewBrand, {{"BrandGUID", "not a guid"}, {"BrandName", "X"}}, facade::SaveBrands),
              facade::kInventoryValueMissingCode);
    EXPECT_EQ(ErrorOfSaving(facade::NewBrand, {{"BrandGUID", kBrand}, {"BrandName", "again"}}, facade::SaveBrands),
              facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetBrands), {"BrandName"}), (QStringList{"Feberfri"}));
}

// A code of blanks counts as missing, though the name may be empty. Deletion is tried on a
// department that a unit uses.
TEST_P(InventoryItemFacadeTest, ADepartmentNeedsItsCodeAndOneInUseIsNotDeleted)
{
    EXPECT_EQ(ErrorOfSaving(facade::NewDepartment, {{"Code", "  "}, {"Name", "Lager"}}, facade::SaveDepartments),
              facade::kInventoryValueMissingCode);
    Save(facade::NewDepartment, {{"Code", "L1"}, {"Name", ""}}, facade::SaveDepartments);
    const int lager = SqlQuery(Db(), "SELECT department_id FROM inv_departments WHERE code = 'L1'").ExecScalar().toInt();
    EXPECT_EQ(Rows(Read(facade::GetDepartment, lager), {"Code", "Name"}), (QStringList{"L1|"}));
    // Norrby is not inserted by this test, so it must be in the database once SetUp is done. The
    // link to the department is written by SQL and is what blocks the deletion below.
    const int norrby = SqlQuery(Db(), "SELECT unit_id FROM units WHERE name = 'Norrby'").ExecScalar().toInt();
    SqlQuery(Db(),
             QStringLiteral("INSERT INTO inv_unit_departments (unit_id, department_id) VALUES (%1, %2)").arg(norrby).arg(lager))
        .Exec();
    FacadeDataSet department = Read(facade::GetDepartment, lager);
    department->Delete();
    // Accepts whatever exception the save raises, so the test fixes the refusal but no particular
    // code. The read afterwards shows that the row survived.
    EXPECT_ANY_THROW(FacadeProxy::Call(Admin(), facade::SaveDepartments, FacadeDelta(*department)));
    EXPECT_EQ(Read(facade::GetDepartment, lager)->RecordCount(), 1);
}

// Saves the same level three times: refused while the item is not among the unit's items, accepted
// once it is, and then refused as a duplicate. Between the attempts the two item lists of the unit
// are compared.
TEST_P(InventoryItemFacadeTest, ReorderLevelsAreKeptForTheItemsOfTheUnitPerDepartment)
{
    const int id = SaveNewItem(ItemValues());
    const int norrby = SqlQuery(Db(), "SELECT unit_id FROM units WHERE name = 'Norrby'").ExecScalar().toInt();
    Save(facade::NewDepartment, {{"Code", "L1"}, {"Name", "Lager"}}, facade::SaveDepartments);
    const int lager = SqlQuery(Db(), "SELECT department_id FROM inv_departments WHERE code = 'L1'").ExecScalar().toInt();
    const Values level = {
        {"InventoryID", id}, {"UnitID", norrby}, {"DepartmentID", lager}, {"ReorderQty", 5.0}, {"MaxOrderQty", 50.0}};
    EXPECT_EQ(ErrorOfSaving(facade::NewReorderLevel, level, facade::SaveReorderLevels), facade::kItemNotOfUnitCode);
    // This list offers items the unit has not taken up as well, marked False and with cost 0.
    // After the item is added, the same list shows True and the unit's own cost of 12.5.
    EXPECT_EQ(Rows(Read(facade::GetItemsForUnit, norrby), {"Selected", "BrandName", "Cost"}), (QStringList{"False|Feberfri|0"}));
    Save(facade::NewUnitItems, {{"UnitID", norrby}, {"InventoryID", id}, {"Cost", 12.5}}, facade::SaveUnitItems);
    EXPECT_EQ(ErrorOfSaving(facade::NewUnitItems, {{"UnitID", norrby}, {"InventoryID", id}}, facade::SaveUnitItems),
              facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetUnitItems, norrby), {"InventoryCode", "BrandName", "Cost"}),
              (QStringList{"FF-1|Feberfri|12.5"}));
    EXPECT_EQ(Rows(Read(facade::GetItemsForUnit, norrby), {"Selected", "Cost"}), (QStringList{"True|12.5"}));
    EXPECT_EQ(Read(facade::GetUnitItem, norrby, id)->RecordCount(), 1);
    EXPECT_EQ(ErrorOfSaving(facade::NewReorderLevel, level, facade::SaveReorderLevels), test::kNoFacadeError);
    EXPECT_EQ(ErrorOfSaving(facade::NewReorderLevel, level, facade::SaveReorderLevels), facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetReorderLevels, norrby, lager), {"BrandName", "ReorderQty", "MinQty", "MaxOrderQty"}),
              (QStringList{"Feberfri|5||50"}))
        << "an unstated quantity stays empty";
    EXPECT_EQ(Read(facade::GetReorderLevel, id, norrby, lager)->RecordCount(), 1);
    // No level exists for the department number after this one, so the answer is empty even though
    // item and unit match.
    EXPECT_TRUE(Read(facade::GetReorderLevel, id, norrby, lager + 1)->IsEmpty());
}

// A price needs an item of the unit and a term from the price category list. The two conditions
// are broken one at a time, so each error code points to its own cause.
TEST_P(InventoryItemFacadeTest, CategoryPricesAreKeptForTheItemsOfTheUnitPerPriceCategory)
{
    const int id = SaveNewItem(ItemValues());
    const int norrby = SqlQuery(Db(), "SELECT unit_id FROM units WHERE name = 'Norrby'").ExecScalar().toInt();
    SqlQuery(Db(), "INSERT INTO terms (term_name, description) VALUES ('Members', '')").Exec();
    const int members = SqlQuery(Db(), "SELECT term_id FROM terms WHERE term_name = 'Members'").ExecScalar().toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (%1, %2, 1)")
                       .arg(facade::kPriceCategoryTermList)
                       .arg(members))
        .Exec();
    const Values price = {{"InventoryID", id}, {"UnitID", norrby}, {"TermID", members}, {"Price", 12.5}};
    EXPECT_EQ(ErrorOfSaving(facade::NewCategoryPrices, price, facade::SaveCategoryPrices), facade::kItemNotOfUnitCode);
    // The item must join the unit before the next check; otherwise the wrong term would be hidden
    // behind the error for an item not of the unit.
    Save(facade::NewUnitItems, {{"UnitID", norrby}, {"InventoryID", id}}, facade::SaveUnitItems);
    Values otherTerm = price;
    // Index 2 is TermID in the list above, so the order of the fields in price must not change
    // without this line.
    otherTerm[2].second = category;
    EXPECT_EQ(ErrorOfSaving(facade::NewCategoryPrices, otherTerm, facade::SaveCategoryPrices), facade::kPriceCategoryInvalidCode)
        << "an item category is no price category";
    EXPECT_EQ(ErrorOfSaving(facade::NewCategoryPrices, price, facade::SaveCategoryPrices), test::kNoFacadeError);
    EXPECT_EQ(ErrorOfSaving(facade::NewCategoryPrices, price, facade::SaveCategoryPrices), facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetCategoryPrices, norrby, members), {"BrandName", "Price"}), (QStringList{"Feberfri|12.5"}));
    EXPECT_EQ(Rows(Read(facade::GetCategoryPriceRows, norrby, members), {"InventoryID", "Price"}),
              (QStringList{QStringLiteral("%1|12.5").arg(id)}));
    EXPECT_EQ(Read(facade::GetCategoryPrice, norrby, members, id)->RecordCount(), 1);
    // Asking for the prices of a term that has none, here an item category, gives an empty list
    // and no error.
    EXPECT_TRUE(Read(facade::GetCategoryPrices, norrby, category)->IsEmpty());
}

// A supplier is an address put to use, with the address id as its key. The inactive address exists
// just to show that it is left out of the candidates.
TEST_P(InventoryItemFacadeTest, SuppliersAreAddressesWithTheItemsTheySupply)
{
    SqlQuery(Db(), "INSERT INTO addresses (name) VALUES ('Apoteket')").Exec();
    SqlQuery(Db(), "INSERT INTO addresses (name, active) VALUES ('Closed shop', FALSE)").Exec();
    const int pharmacy = SqlQuery(Db(), "SELECT address_id FROM addresses WHERE name = 'Apoteket'").ExecScalar().toInt();
    EXPECT_EQ(Rows(Read(facade::GetSupplierCandidates), {"Name"}), QStringList{"Apoteket"}) << "active addresses only";
    const Values supplier = {{"SupplierID", pharmacy}, {"LeadDays", 3}};
    EXPECT_EQ(ErrorOfSaving(facade::NewSupplier, supplier, facade::SaveSuppliers), test::kNoFacadeError);
    EXPECT_EQ(ErrorOfSaving(facade::NewSupplier, supplier, facade::SaveSuppliers), facade::kInventoryRowExistsCode);
    // CreditTerm was not given and stays empty, hence the two bars in a row.
    EXPECT_EQ(Rows(Read(facade::GetSuppliers), {"SupplierName", "CreditTerm", "LeadDays"}), QStringList{"Apoteket||3"});

    const int id = SaveNewItem(ItemValues());
    // The cost is per unit of measure, here Styck, and its name is looked up for the list. A
    // second row for the same supplier and item is refused.
    const Values item = {{"SupplierID", pharmacy}, {"InventoryID", id}, {"UOMID", piece}, {"UnitCost", 2.5}, {"Qty", 4.0}};
    EXPECT_EQ(ErrorOfSaving(facade::NewSupplierItems, item, facade::SaveSupplierItems), test::kNoFacadeError);
    EXPECT_EQ(ErrorOfSaving(facade::NewSupplierItems, item, facade::SaveSupplierItems), facade::kInventoryRowExistsCode);
    EXPECT_EQ(Rows(Read(facade::GetAllSupplierItems), {"BrandName", "UOMName", "UnitCost", "Qty"}),
              QStringList{"Feberfri|Styck|2.5|4"});
    EXPECT_EQ(Read(facade::GetSupplierItem, pharmacy, id)->RecordCount(), 1);
    EXPECT_EQ(Read(facade::GetSupplierItems, pharmacy)->RecordCount(), 1);

    // Deleting needs the cursor on the stored row. By now the supplier has an item, which is why
    // the deletion must fail; the count below shows that it is still there.
    FacadeDataSet stored = Read(facade::GetSupplier, pharmacy);
    stored->First();
    stored->Delete();
    EXPECT_THROW(FacadeProxy::Call(Admin(), facade::SaveSuppliers, FacadeDelta(*stored)), std::exception)
        << "a supplier with items stays";
    EXPECT_EQ(Read(facade::GetSuppliers)->RecordCount(), 1);
}

TEST_P(InventoryItemFacadeTest, OnlySystemAdministratorsReachTheItems)
{
    using S = const FacadeSession&;
    const int id = SaveNewItem(ItemValues());
    FacadeDataSet item = Read(facade::GetInventoryItem, id);
    // The inner Read calls run as the administrator and the outer calls run as session s, so a
    // refusal concerns the operation under test. The saves carry deltas without changes, so the
    // refusal cannot come from their rows. A data set read inside a call lives until that whole
    // call ends.
    ExpectRefusedToAllButSystemAdmins({
        [](S s) { FacadeProxy::Call(s, facade::GetInventoryItems, QStringLiteral("A")); },
        [&](S s) { FacadeProxy::Call(s, facade::GetInventoryItem, id); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveInventoryItem, FacadeDelta(*item)); },
        [&](S s) { FacadeProxy::Call(s, facade::GetItemPictures, id); },
        [](S s) { FacadeProxy::Call(s, facade::GetItemTerms, facade::kRouteUsage); },
        [](S s) { FacadeProxy::Call(s, facade::GetBrands); },
        [](S s) { FacadeProxy::Call(s, facade::GetUnitsOfMeasure); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveUnitsOfMeasure, FacadeDelta(*Read(facade::NewUnitOfMeasure))); },
        [](S s) { FacadeProxy::Call(s, facade::GetDepartment, 1); },
        [](S s) { FacadeProxy::Call(s, facade::GetReorderLevels, 1, 1); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveReorderLevels, FacadeDelta(*Read(facade::NewReorderLevel))); },
        [&](S s) { FacadeProxy::Call(s, facade::SaveDepartments, FacadeDelta(*Read(facade::NewDepartment))); },
    });
}

// Runs the tests for each backend and puts its name into the test name, so a failure shows which
// database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, InventoryItemFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
