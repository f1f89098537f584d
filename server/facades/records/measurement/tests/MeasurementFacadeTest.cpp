/*
 * Exercises the measurement operations from the client's side: saving and reading back, versions
 * and deletion, refusals, signing, casebook lists, the series and the catalogue. Calls go through
 * FacadeProxy with a session, so rights and error codes are tested as a client meets them.
 * MeasurementWorld supplies the users, casebook types and three terms; measurements are built with
 * the helpers of MeasurementServer. SQL is used directly just to show that refused saves left no
 * rows.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "MeasurementServer.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using test::FacadeErrorCodeOf;
using test::ColumnTexts;
using test::TestItem;

// Adds a short way to read a measurement and a standard measurement with one typed item and one
// choice item.
class MeasurementFacadeTest : public test::MeasurementWorld {
protected:
    MeasurementSet Read(int dataRowId) { return FacadeProxy::Call(Anna(), GetMeasurement, dataRowId); }

    // Stores "Pulse" as item 1 with the value 72, and "Body position" as item 2 with no text and
    // one value row, "Sitting". Without a dataDate the field stays unset in the request. Returns
    // the new row id.
    int AddPulseAndPosition(const QDateTime& dataDate = {})
    {
        return AddMeasurement(QStringLiteral("Blood pressure"),
                              {{m_pulse.id,
                                QStringLiteral("Pulse"),
                                QStringLiteral("72"),
                                {},
                                QDateTime(QDate(2024, 3, 1), QTime(10, 15)),
                                true,
                                QStringLiteral("after rest")},
                               {m_position.id, QStringLiteral("Body position"), {}, {m_position.Choice("Sitting")}}},
                              dataDate);
    }
};

// Covers the full round trip of both kinds of item, with each optional field filled in on the
// first.
TEST_P(MeasurementFacadeTest, AMeasurementComesBackWithItsItemsAndChosenValues)
{
    // The choices are given as Nuts, Pollen although the term lists Pollen first, so the check on
    // the values shows that the order of the request is kept.
    const int id =
        AddMeasurement(QStringLiteral("Check-up"),
                       {{m_pulse.id,
                         QStringLiteral("Pulse"),
                         QStringLiteral("72"),
                         {},
                         QDateTime(QDate(2024, 3, 1), QTime(10, 15)),
                         true,
                         QStringLiteral("after rest")},
                        {m_allergy.id, QStringLiteral("Allergy"), {}, {m_allergy.Choice("Nuts"), m_allergy.Choice("Pollen")}}});
    auto [measurement, items, values] = Read(id);
    ASSERT_EQ(measurement->RecordCount(), 1);
    EXPECT_EQ(measurement->FieldByName(kName).AsString(), QStringLiteral("Check-up"));
    EXPECT_EQ(measurement->FieldByName("Version").AsInteger(), 1);
    // The choice item keeps an empty text; what was chosen is found in the values set alone.
    EXPECT_EQ(ColumnTexts(*items, kTermValue), QStringList({"72", ""}));
    EXPECT_EQ(ColumnTexts(*items, kItemID), QStringList({"1", "2"}));
    items->First();
    EXPECT_TRUE(items->FieldByName(kDeviation).AsBoolean());
    EXPECT_EQ(items->FieldByName(kItemDate).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 15)));
    EXPECT_EQ(items->FieldByName(kComment).AsString(), QStringLiteral("after rest"));
    EXPECT_EQ(ColumnTexts(*values, kTermID),
              QStringList({QString::number(m_allergy.values["Nuts"]), QString::number(m_allergy.values["Pollen"])}));
    // Both values carry the ItemID of the allergy item, which is how a client links them to it.
    EXPECT_EQ(ColumnTexts(*values, kItemID), QStringList({"2", "2"}));
}

// Walks one measurement through three versions: as added, renamed with an item less, and deleted.
TEST_P(MeasurementFacadeTest, EachSaveIsAVersionOfItsOwnAndADeletedMeasurementKeepsItsLastItems)
{
    const int id = AddPulseAndPosition();
    auto [measurement, items, values] = Read(id);
    measurement->Edit();
    measurement->FieldByName(kName).SetAsString(QStringLiteral("Renamed"));
    measurement->Post();
    // The last item is "Body position". Its value has to go as well: left behind, it would name an
    // item no longer in the request and the save would be refused.
    items->Last();
    items->Delete();
    values->First();
    values->Delete();
    FacadeProxy::Call(Anna(), SaveMeasurement, *measurement, *items, *values);

    auto [second, secondItems, secondValues] = Read(id);
    EXPECT_EQ(second->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(ColumnTexts(*secondItems, kTermName), QStringList({"Pulse"}));
    EXPECT_EQ(secondValues->RecordCount(), 0);
    // Version 1 must still have its old name, both items and the value, which shows that the
    // second save wrote lines of its own instead of changing the first ones.
    auto [first, firstItems, firstValues] = FacadeProxy::Call(Anna(), GetMeasurementVersion, id, 1);
    EXPECT_EQ(first->FieldByName(kName).AsString(), QStringLiteral("Blood pressure"));
    EXPECT_EQ(firstItems->RecordCount(), 2);
    EXPECT_EQ(firstValues->RecordCount(), 1);

    // This makes version 3, whose lines come from version 2, so "Pulse" is expected and not the
    // two items of version 1.
    second->First();
    second->Delete();
    FacadeProxy::Call(Anna(), SaveMeasurement, *second, *secondItems, *secondValues);
    // A deleted measurement can still be read by its id, with the flag set, while the casebook
    // list leaves it out.
    auto [deleted, deletedItems, deletedValues] = Read(id);
    EXPECT_TRUE(deleted->FieldByName("Deleted").AsBoolean());
    EXPECT_EQ(ColumnTexts(*deletedItems, kTermName), QStringList({"Pulse"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetMeasurementList, kPatient, m_primary)->RecordCount(), 0);
}

// Each case takes a valid measurement and breaks one rule, so the code that comes back can be put
// down to that rule.
TEST_P(MeasurementFacadeTest, SavesThatBreakTheRulesAreRefusedAndStoreNothing)
{
    // A const int with a constant value can be used in a lambda that captures nothing.
    const int unknownTerm = 99999;
    const struct {
        const char* what;
        std::function<void(MeasurementSet&)> spoil;
        int code;
    } cases[] = {
        {"no name",
         [](MeasurementSet& set) {
             // Two blanks, not an empty text, to show that the name is trimmed before the test.
             std::get<0>(set)->Edit();
             std::get<0>(set)->FieldByName(kName).SetAsString(QStringLiteral("  "));
             std::get<0>(set)->Post();
         },
         kNameMissingCode},
        {"two rows",
         [](MeasurementSet& set) {
             // A second row with a valid name, so the number of rows is what gets refused.
             std::get<0>(set)->Append();
             std::get<0>(set)->FieldByName(kName).SetAsString(QStringLiteral("Second"));
             std::get<0>(set)->Post();
         },
         kMeasurementRowsCode},
        {"unknown term",
         [](MeasurementSet& set) {
             std::get<1>(set)->First();
             std::get<1>(set)->Edit();
             std::get<1>(set)->FieldByName(kTermID).SetAsInteger(unknownTerm);
             std::get<1>(set)->Post();
         },
         kItemRefusedCode},
        {"repeated item",
         [](MeasurementSet& set) {
             // The last item has ItemID 2; changed to 1 it collides with the first.
             std::get<1>(set)->Last();
             std::get<1>(set)->Edit();
             std::get<1>(set)->FieldByName(kItemID).SetAsInteger(1);
             std::get<1>(set)->Post();
         },
         kItemRefusedCode},
        {"value of no item",
         [](MeasurementSet& set) {
             std::get<2>(set)->First();
             std::get<2>(set)->Edit();
             // The items are numbered 1 and 2, so 7 points to none of them.
             std::get<2>(set)->FieldByName(kItemID).SetAsInteger(7);
             std::get<2>(set)->Post();
         },
         kValueRefusedCode},
        {"value of another term",
         [this](MeasurementSet& set) {
             std::get<2>(set)->First();
             std::get<2>(set)->Edit();
             // "Nuts" is a known term and a value of "Allergy", but not of "Body position": this
             // fails if the check just asks whether the term exists.
             std::get<2>(set)->FieldByName(kTermID).SetAsInteger(m_allergy.values["Nuts"]);
             std::get<2>(set)->Post();
         },
         kValueRefusedCode},
    };
    // A new set is made for every case, so that one spoiled field does not carry over into the
    // next.
    for (const auto& c : cases) {
        MeasurementSet set =
            test::NewTestMeasurement(Anna(), kPatient, m_primary, QStringLiteral("Blood pressure"),
                                     {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("72")},
                                      {m_position.id, QStringLiteral("Body position"), {}, {m_position.Choice("Lying")}}});
        c.spoil(set);
        EXPECT_EQ(FacadeErrorCodeOf([&] { test::SaveTestMeasurement(Anna(), set); }), c.code) << c.what;
    }
    // This set breaks no rule of content, so the refusal comes from the user's rights.
    MeasurementSet readOnly = test::NewTestMeasurement(Bo(), kPatient, m_primary, QStringLiteral("Pulse"), {});
    EXPECT_EQ(FacadeErrorCodeOf([&] { test::SaveTestMeasurement(Bo(), readOnly); }), 242) << "Söderby only reads";
    // Counted after all the refusals. Heads are counted as well as items, because a save stores
    // the head first and a late refusal could leave one behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM measurement_items")).ExecScalar().toInt(), 0);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM measurement_rows")).ExecScalar().toInt(), 0);
}

// Covers both ways to sign: the operation of its own, and SignedBy filled in on the row being
// saved.
TEST_P(MeasurementFacadeTest, SigningGoesByTheNewestVersionOrBySavingWithSignedBy)
{
    const int id = AddPulseAndPosition();
    // Just version 1 exists so far, so signing version 2 is refused and the measurement stays
    // unsigned for the next call.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignMeasurement, id, 2); }), 207);
    FacadeProxy::Call(Anna(), SignMeasurement, id, 1);
    EXPECT_EQ(std::get<0>(Read(id))->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    // The same version again: a signature is given once.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignMeasurement, id, 1); }), 251);

    // SignedBy is set before the first save, so the row is stored and signed in one call.
    // SignedDate is not sent, yet it must be filled when the row is read back.
    MeasurementSet set = test::NewTestMeasurement(Anna(), kPatient, m_primary, QStringLiteral("Signed at once"),
                                                  {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("64")}});
    std::get<0>(set)->Edit();
    std::get<0>(set)->FieldByName("SignedBy").SetAsInteger(m_annaDataId);
    std::get<0>(set)->Post();
    const int signedAtOnce = test::SaveTestMeasurement(Anna(), set);
    EXPECT_FALSE(std::get<0>(Read(signedAtOnce))->FieldByName("SignedDate").IsNull());
}

// Checks the filters and orders of the list, the latest, all lines and the series on the same
// three measurements.
TEST_P(MeasurementFacadeTest, CasebookListsAreNewestFirstAndTheSeriesTakesTheAskedTermsInTheWindow)
{
    const QDateTime march(QDate(2024, 3, 1), QTime(9, 0));
    // Saved as oldest, newest, middle, so the row ids do not follow the dates and an order by id
    // would fail the checks.
    AddMeasurement(QStringLiteral("Oldest"), {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("80"), {}, march}}, march);
    AddMeasurement(QStringLiteral("Newest"),
                   {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("70"), {}, march.addMonths(2)},
                    {m_position.id, QStringLiteral("Body position"), {}, {m_position.Choice("Sitting")}, march.addMonths(2)}},
                   march.addMonths(2));
    // The middle pulse has an empty value: it counts in the lists and among the items but must not
    // become a point of the series.
    AddMeasurement(QStringLiteral("Middle"), {{m_pulse.id, QStringLiteral("Pulse"), QString(), {}, march.addMonths(1)}},
                   march.addMonths(1));

    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), GetMeasurementList, kPatient, m_primary), kName),
              QStringList({"Newest", "Middle", "Oldest"}));
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), GetLatestMeasurements, kPatient, m_primary, 2), kName),
              QStringList({"Newest", "Middle"}));
    // The measurements are not private, so a reader from another unit gets all three; the casebook
    // type that reader has no access to is refused below.
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Bo(), GetMeasurementList, kPatient, m_primary), kName).size(), 3);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetMeasurementList, kPatient, m_school); }), 15);

    auto [all, items, values] = FacadeProxy::Call(Anna(), GetAllMeasurements, kPatient, m_primary);
    EXPECT_EQ(ColumnTexts(*all, kName), QStringList({"Newest", "Middle", "Oldest"}));
    // The lines follow their measurements: 70 and the empty position from the newest, the empty
    // pulse from the middle one, 80 from the oldest.
    EXPECT_EQ(ColumnTexts(*items, kTermValue), QStringList({"70", "", "", "80"}));
    EXPECT_EQ(values->RecordCount(), 1);

    const auto series = [&](const QDateTime& from, const QDateTime& to, const QList<int>& terms) {
        return ColumnTexts(*FacadeProxy::Call(Anna(), GetItemSeries, kPatient, m_primary, from, to, terms), kTermValue);
    };
    EXPECT_EQ(series({}, {}, {m_pulse.id}), QStringList({"80", "70"})) << "oldest first, empty values left out";
    // The window starts a day after the 80, and the position has no text value even though it was
    // asked for, so 70 is left.
    EXPECT_EQ(series(march.addDays(1), {}, {m_pulse.id, m_position.id}), QStringList({"70"}));
    // The upper end equals the date of the 80 exactly, so it would be lost if the bound were
    // exclusive.
    EXPECT_EQ(series({}, march, {m_pulse.id}), QStringList({"80"})) << "both ends count";
    // No terms means no points rather than every term.
    EXPECT_TRUE(series({}, {}, {}).isEmpty());
}

// Covers the reading side of the catalogue, with rows put straight into its tables.
TEST_P(MeasurementFacadeTest, TheCatalogueGivesTheCasebookTypesTemplatesAndTheItemTerms)
{
    // Given no casebook type, this template must turn up for the primary type; the one for the
    // child type must not.
    const int vital = test::AddTestTemplate(Db(), QStringLiteral("Vital"), {m_pulse.id, m_position.id});
    test::AddTestTemplate(Db(), QStringLiteral("Child only"), {}, m_child);
    test::AddTestTemplate(Db(), QStringLiteral("Blood"), {}, m_primary);
    test::AddTestItemTerms(Db(), {m_pulse.id, m_allergy.id});

    // "Blood" was added after "Vital" but comes first, so the list does not follow the order of
    // insertion.
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), GetMeasurementTemplates, m_primary), kName),
              QStringList({"Blood", "Vital"}));
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), GetTemplateItems, vital), kTermID),
              QStringList({QString::number(m_pulse.id), QString::number(m_position.id)}));
    // Again not as added: "Pulse" went in before "Allergy".
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), GetMeasurementItemList), kTermName), QStringList({"Allergy", "Pulse"}));
    // The templates of a type are refused with the same code as its measurements to a user without
    // access to it.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetMeasurementTemplates, m_child); }), 15);
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasurementFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
