/*
 * Calls the lookup operations behind the patient card through FacadeProxy and compares columns and
 * rows with what each test has just put into the database. A test writes its rows with Exec or the
 * helpers of the fixture and then calls with the server name and m_ticket. ShapeOf fixes the
 * names, types and order of the columns, and TextsOf lists one column in row order, so an expected
 * list also fixes the sorting and the number of rows. Exact lists hold only while the fixture adds
 * no rows of its own to the tables concerned; the units test already counts one unit of the
 * fixture.
 */
#include "DataSet.h"
#include "EditPatientFixture.h"
#include "PatientSchema.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FieldShape;
using test::ShapeOf;
using test::TextsOf;

using PatientLookupsTest = test::EditPatientTest;

// Shared by the five plain term lists and, with Custodian appended, by the relative types, so a
// column added here is expected of six operations.
const FieldShape kTermShape = {{"TermID", FieldType::Integer}, {"TermName", FieldType::String}, {"Active", FieldType::Boolean}};

TEST_P(PatientLookupsTest, EachTermListGivesItsEntriesInOrderWithTheirActiveMark)
{
    using Read = const FacadeOp<FacadeDataSet()>*;
    // The five operations have the same signature, so a pointer to each can stand in the table
    // beside the list it must read.
    const struct {
        const char* operation;
        int listId;
        Read read;
    } lists[] = {
        {"GetTitles", kTitleTermList, &EditPatientFacade::GetTitles},
        {"GetMaritalStatuses", kMaritalStatusTermList, &EditPatientFacade::GetMaritalStatuses},
        {"GetNationalities", kNationalityTermList, &EditPatientFacade::GetNationalities},
        {"GetLanguages", kLanguageTermList, &EditPatientFacade::GetLanguages},
        {"GetFamilyDoctorStatuses", kFamilyDoctorStatusTermList, &EditPatientFacade::GetFamilyDoctorStatuses},
    };
    // All lists are filled before the first one is read. An operation that read another list, or
    // did not filter by list at all, would then answer names that begin with another operation's
    // name.
    for (const auto& list : lists) {
        const QString name = QString::fromLatin1(list.operation);
        AddListTerm(list.listId, name + " second");
        const int retired = AddListTerm(list.listId, name + " retired");
        // The term added last gets sort order 0 and is expected first, so an answer in the order
        // of insertion would fail.
        Exec("UPDATE term_list_entries SET sort_order = 0 WHERE term_id = :term", {{"term", retired}});
        // Only the retired term gets a row of flags. The other one has none and must still come
        // back as active, so a missing row means active.
        Exec("INSERT INTO patient_term_flags (list_id, term_id, active) VALUES (:list, :term, FALSE)",
             {{"list", list.listId}, {"term", retired}});
    }
    for (const auto& list : lists) {
        const QString name = QString::fromLatin1(list.operation);
        const auto terms = FacadeProxy::Call({ServerName(), m_ticket}, *list.read);
        EXPECT_EQ(ShapeOf(*terms), kTermShape) << list.operation;
        EXPECT_EQ(TextsOf(*terms, "TermName"), (QStringList{name + " retired", name + " second"})) << list.operation;
        // Read together with the names above: "False" belongs to the retired entry that was moved
        // to the front, "True" to the one without flags.
        EXPECT_EQ(TextsOf(*terms, "Active"), (QStringList{"False", "True"})) << list.operation;
    }
}

// Custodian and Active have opposite defaults. Spouse has no row of flags and gives Custodian
// False but Active True; Mother's row names only custodian, and she stays active as well.
TEST_P(PatientLookupsTest, RelativeTypesTellWhichMeanCustody)
{
    const int mother = AddListTerm(kRelativeTypeTermList, "Mother");
    AddListTerm(kRelativeTypeTermList, "Spouse");
    Exec("INSERT INTO patient_term_flags (list_id, term_id, custodian) VALUES (:list, :term, TRUE)",
         {{"list", kRelativeTypeTermList}, {"term", mother}});
    // An entry of another list, which must not turn up among the relative types.
    AddListTerm(kTitleTermList, "Dr.");
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelativeTypes);
    EXPECT_EQ(ShapeOf(*types), (kTermShape + FieldShape{{"Custodian", FieldType::Boolean}}));
    EXPECT_EQ(TextsOf(*types, "TermName"), (QStringList{"Mother", "Spouse"}));
    EXPECT_EQ(TextsOf(*types, "Custodian"), (QStringList{"True", "False"}));
    EXPECT_EQ(TextsOf(*types, "Active"), (QStringList{"True", "True"}));
}

// Both zip code operations are held to the same answers. A code may belong to several places, so
// GetZipCode too gives a set and not just one row.
TEST_P(PatientLookupsTest, ZipCodesGiveEveryPlaceTheyHave)
{
    // The two places of LV-2167 go in with Mārupe first and are expected with Jaunmārupe first, so
    // the answer is sorted by city and not by insertion.
    Exec("INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) VALUES "
         "('8200', 'Aarhus N', 'Aarhus Kommune', 'Region Midtjylland', '8200', '751', '1082'), "
         "('LV-2167', 'Mārupe', 'Mārupes novads', 'Pierīga', '0807600', '0807', 'LV006'), "
         "('LV-2167', 'Jaunmārupe', 'Mārupes novads', 'Pierīga', '0807610', '0807', 'LV006')");
    // An unknown code gives a set without rows, not a failure. The blanks around " 8200 " are
    // ignored, so it finds the same place as "8200".
    const struct {
        const char* zipCode;
        QStringList cities;
    } cases[] = {{"9999", {}}, {" 8200 ", {"Aarhus N"}}, {"LV-2167", {"Jaunmārupe", "Mārupe"}}};
    for (const auto& c : cases) {
        const auto places = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCodes, c.zipCode);
        // Checked for the unknown code too: a set without rows still carries all its columns.
        EXPECT_EQ(ShapeOf(*places), (FieldShape{{"ZipCode", FieldType::String},
                                                {"City", FieldType::String},
                                                {"District", FieldType::String},
                                                {"State", FieldType::String},
                                                {"CityCode", FieldType::String},
                                                {"DistrictCode", FieldType::String},
                                                {"StateCode", FieldType::String}}));
        EXPECT_EQ(TextsOf(*places, "City"), c.cities) << c.zipCode;
        EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCode, c.zipCode), "City"),
                  c.cities)
            << c.zipCode;
    }
    // The fields are read without a call of First, so the set has to arrive standing on its first
    // row.
    const auto aarhus = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCodes, "8200");
    EXPECT_EQ(aarhus->FieldByName("ZipCode").AsString(), "8200");
    EXPECT_EQ(aarhus->FieldByName("District").AsString(), "Aarhus Kommune");
    EXPECT_EQ(aarhus->FieldByName("State").AsString(), "Region Midtjylland");
    EXPECT_EQ(aarhus->FieldByName("CityCode").AsString(), "8200");
    EXPECT_EQ(aarhus->FieldByName("DistrictCode").AsString(), "751");
    EXPECT_EQ(aarhus->FieldByName("StateCode").AsString(), "1082");
}

// A code is found only within its code system and only for its kind of owner: the scope 'person'
// answers GetFamilyDoctorUser, the scope 'unit' answers GetFamilyDoctorUnit. Zero means that
// nobody was found.
TEST_P(PatientLookupsTest, FamilyDoctorsAreFoundByTheirCodeInACodeSystem)
{
    test::CoreRows rows = Rows();
    const int otherUnit = rows.AddUnit("Rīgas prakse");
    const int provider = Exec("INSERT INTO terms (term_name) VALUES ('Provider number') RETURNING term_id").toInt();
    const int registry = Exec("INSERT INTO terms (term_name) VALUES ('Registry') RETURNING term_id").toInt();
    // DK-0815-01 is stored twice on purpose, for a person under one term and for a unit under
    // another. A search that left out the term or the scope would find the wrong owner.
    Exec("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES "
         "('person', :user, :provider, 'DK-0815-01'), ('unit', :unit, :provider, 'DK-0815'), "
         "('unit', :other, :registry, 'DK-0815-01')",
         {{"user", m_user}, {"unit", m_unit}, {"other", otherUnit}, {"provider", provider}, {"registry", registry}});
    // Both operations are asked in each case. "Provider number" with DK-0815-01 gives m_user and
    // unit 0, while "Registry" with the same code gives user 0 and otherUnit. " DK-0815 " is found
    // without its blanks, and an unknown system gives 0 twice instead of failing.
    const struct {
        const char* system;
        const char* code;
        int user;
        int unit;
    } cases[] = {
        {"Provider number", "DK-0815-01", m_user, 0}, {"Provider number", " DK-0815 ", 0, m_unit},
        {"Registry", "DK-0815-01", 0, otherUnit},     {"Provider number", "DK-0815-02", 0, 0},
        {"Unknown system", "DK-0815", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetFamilyDoctorUser, c.system, c.code), c.user)
            << c.system << " " << c.code;
        EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetFamilyDoctorUnit, c.system, c.code), c.unit)
            << c.system << " " << c.code;
    }
}

// Units and users treat inactive entries differently: the closed unit is left out of the list,
// whereas the retired user stays in it with Active False.
TEST_P(PatientLookupsTest, UnitsAndTheirUsersForChoosingTheFamilyDoctor)
{
    test::CoreRows rows = Rows();
    rows.AddUnit("Closed unit", false);
    const int riga = rows.AddUnit("Rīgas prakse");
    const int retired = rows.AddUser({"ib", "pw", false, false});
    rows.AddUserData(retired, "Ib Retired");
    rows.AddMembership(retired, m_unit);
    rows.AddUserData(m_user, "Mads Kjærgaard-Holm");

    const auto units = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUnits);
    EXPECT_EQ(ShapeOf(*units), (FieldShape{{"UnitID", FieldType::Integer}, {"Name", FieldType::String}}));
    // The first name is the unit the fixture has made; the closed one is missing.
    EXPECT_EQ(TextsOf(*units, "Name"), (QStringList{"Lægehuset Østerby", "Rīgas prakse"}));

    // The retired user was added later than m_user but comes first, because the users are ordered
    // by name.
    const auto users = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUnitUsers, m_unit);
    EXPECT_EQ(ShapeOf(*users),
              (FieldShape{{"UserID", FieldType::Integer}, {"Name", FieldType::String}, {"Active", FieldType::Boolean}}));
    EXPECT_EQ(TextsOf(*users, "Name"), (QStringList{"Ib Retired", "Mads Kjærgaard-Holm"}));
    EXPECT_EQ(TextsOf(*users, "Active"), (QStringList{"False", "True"}));
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUnitUsers, riga)->IsEmpty())
        << "not a member there, and still asked";

    const auto user = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUser, m_user);
    EXPECT_EQ(ShapeOf(*user), (FieldShape{{"Name", FieldType::String}, {"Title", FieldType::String}}));
    EXPECT_EQ(TextsOf(*user, "Name"), QStringList{"Mads Kjærgaard-Holm"});
    // The retired user is the last one added, so the next id belongs to nobody. An unknown user
    // gives an empty set and no failure.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetUser, retired + 1)->IsEmpty());
}

// Only the names and their order are compared here; the types are read and dropped.
TEST_P(PatientLookupsTest, TheEmptySearchHasTheSearchRowsColumns)
{
    const auto empty = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmptyPatientList);
    EXPECT_TRUE(empty->IsEmpty());
    const QStringList expected = {"PatientID", "Name",      "CodeNumberType",       "CodeNumber",
                                  "BirthDate", "DoubleReg", "TotalNumberOfPatients"};
    QStringList names;
    for (const auto& [name, type] : ShapeOf(*empty))
        names.append(name);
    EXPECT_EQ(names, expected);
}

TEST_P(PatientLookupsTest, CodeNumberTypesAsTheSearchGivesThem)
{
    // The single row of the table, so the list of one definition below also shows that no other
    // type is added to the answer. The XML comes back as the text that was stored.
    Exec("INSERT INTO code_number_types (name, search_only, definition) VALUES ('SE', FALSE, '<CodeNumber/>')");
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetCodeNumberTypes);
    EXPECT_EQ(ShapeOf(*types),
              (FieldShape{{"Name", FieldType::String}, {"SearchOnly", FieldType::Boolean}, {"Definition", FieldType::Memo}}));
    EXPECT_EQ(TextsOf(*types, "Definition"), QStringList{"<CodeNumber/>"});
}

// Runs the tests above once for each backend. Without it the bodies of TEST_P would compile but
// never run.
INSTANTIATE_TEST_SUITE_P(Backends, PatientLookupsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
