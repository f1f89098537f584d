/*
 * Calls the time series operations through the facade proxy as the demo user and compares the
 * returned sets with the demo data. Column flattens one field of a set into a list, so values and
 * their order are checked together. Call adds the session made in SetUp, and KeywordValues picks
 * one set out of the four that GetSeriesValues returns. Dates are counted back from today, since
 * the demo rows are placed relative to it. The last tests cover refused calls, withdrawn access
 * and repeated demo data.
 */
#include "Clock.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TimeSerieDemoData.h"
#include "TimeSerieDemoFixture.h"
#include "TimeSerieFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = TimeSerieFacade;
using namespace TimeSerieFacade::Fields;

// Walks the set with its own cursor and leaves it at the end, so a caller that reads fields
// afterwards must call First() again. An active filter limits what is collected.
QStringList Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

class TimeSerieFacadeTest : public test::TimeSerieDemoTest {
protected:
    void SetUp() override
    {
        TimeSerieDemoTest::SetUp();
        // Needs the ticket and unit id that the base SetUp has just stored; in the other order the
        // session would hold an empty ticket and unit 0.
        m_session = {kEmbeddedServerName, m_annaTicket, m_unitId};
    }

    // The arguments are forwarded, so a move-only one could be passed on without a copy.
    template <typename Signature, typename... Args>
    auto Call(const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call(m_session, operation, std::forward<Args>(args)...);
    }

    FacadeDataSet KeywordValues(const QString& groupIds, const QDate& from)
    {
        // The tuple holds lab, measurements, growth and keywords in that order, so index 3 is the
        // keyword set. It is moved out because the tuple ends with this function.
        auto values = Call(facade::GetSeriesValues, m_patientId, m_primaryCare, groupIds, from, Now().date());
        return std::move(std::get<3>(values));
    }

    // The demo's check-ups come every three months; only the latest lies within this window.
    static QDate LatestCheckUpWindow() { return Now().date().addDays(-30); }

    FacadeSession m_session;
};

TEST_P(TimeSerieFacadeTest, TheUnitsCasebookTypesHoldTemplatesWhoseRowsNameTheirSources)
{
    EXPECT_EQ(Column(*Call(facade::GetCaseBooks, m_unitId), kName),
              QStringList({"Child health", "Primary care", "School health"}));
    EXPECT_EQ(Column(*Call(facade::GetTemplates, m_primaryCare), kName), QStringList({"Blood values", "Vital signs"}));
    const FacadeDataSet rows = Call(facade::GetTemplateRows, m_vitalSigns);
    EXPECT_EQ(Column(*rows, kRowName), QStringList({"Blood pressure", "Body weight", "Temperature"}));
    EXPECT_EQ(Column(*rows, kSortOrder), QStringList({"0", "1", "2"}));

    // Column has left the cursor at the end. First and Next bring it to the second row, "Body
    // weight", whose sort order is 1.
    rows->First();
    rows->Next();
    const int bodyWeightRow = rows->FieldByName(kRowId).AsInteger();
    // This operation takes no template or row, so the answer is narrowed here with a filter on the
    // row id found above.
    const FacadeDataSet sources = Call(facade::GetRowSources);
    sources->SetFilter([bodyWeightRow](const Record& row) { return row[kRowId].AsInteger() == bodyWeightRow; });
    sources->SetFiltered(true);
    // Body weight has two sources: a keyword, and the growth measure "W". Each leaves the other's
    // column blank, which is why the two lists mirror each other.
    EXPECT_EQ(Column(*sources, kKeywordName), QStringList({"Body weight", ""}));
    EXPECT_EQ(Column(*sources, kGrowth), QStringList({"", "W"}));
}

TEST_P(TimeSerieFacadeTest, KeywordValuesOfTheCheckedTemplatesComeWithTheirRowsInTheDateWindow)
{
    // The invalid QDate() leaves the start of the window open, so the notes from 42 days ago are
    // included. The id -100 adds no rows of its own.
    const FacadeDataSet values = KeywordValues(QStringLiteral(",%1,-100,").arg(m_vitalSigns), QDate());
    // Older notes come first, and within the note from 42 days ago blood pressure precedes body
    // weight, as in the template's sort order.
    EXPECT_EQ(Column(*values, kItem), QStringList({"Blood pressure", "Body weight", "Blood pressure"}));
    EXPECT_EQ(Column(*values, kValue), QStringList({"142/88", "64", "136/84"}));
    for (values->First(); !values->Eof(); values->Next()) {
        EXPECT_EQ(values->FieldByName(kGroupId).AsInteger(), m_vitalSigns);
        EXPECT_EQ(values->FieldByName(kType).AsInteger(), int(facade::TimeSerieValueType::Keyword));
        EXPECT_EQ(values->FieldByName(kJournalTypeId).AsInteger(), m_primaryCare);
        EXPECT_GT(values->FieldByName(kDataRowId).AsInteger(), 0);
    }
    // The first row is from the older note, hence 42 days back.
    values->First();
    EXPECT_EQ(values->FieldByName(kItemDate).AsDateTime().date(), Now().date().addDays(-42));

    // A start 30 days back drops the note from 42 days ago and keeps the one from 7 days ago.
    EXPECT_EQ(Column(*KeywordValues(QStringLiteral(",%1,").arg(m_vitalSigns), Now().date().addDays(-30)), kValue),
              QStringList({"136/84"}));
    // A list holding nothing but -100 is well formed, so the answer is an empty set and not error
    // 550.
    EXPECT_EQ(KeywordValues(QStringLiteral(",-100,"), QDate())->RecordCount(), 0);
}

TEST_P(TimeSerieFacadeTest, LabResultLinesComeWithTheirTemplateRowsAndMarks)
{
    const int bloodValues = IdOf("SELECT group_id FROM ts_groups WHERE name = 'Blood values'");
    // Both templates are asked for at once, to show that each value comes back under the template
    // that takes it: the lab lines under "Blood values", the blood pressure from "Vital signs".
    auto [lab, measurements, growth, keywords] = Call(facade::GetSeriesValues, m_patientId, m_primaryCare,
                                                      QStringLiteral(",%1,%2,").arg(bloodValues).arg(m_vitalSigns),
                                                      LatestCheckUpWindow(), Now().date());
    EXPECT_EQ(Column(*lab, kItem), QStringList({"B-Hemoglobin", "B-HbA1c", "P-Glukos"}));
    EXPECT_EQ(Column(*lab, kValue), QStringList({"138", "58", "7.9"}));
    // The marks agree with the ranges below: 138 lies within 117-153, while 58 is above 42 and 7.9
    // is above 6.0.
    EXPECT_EQ(Column(*lab, kPathological), QStringList({"False", "True", "True"}));
    EXPECT_EQ(Column(*lab, kUnit), QStringList({"g/L", "mmol/mol", "mmol/L"}));
    EXPECT_EQ(Column(*lab, kRange), QStringList({"117-153", "27-42", "4.0-6.0"}));
    EXPECT_EQ(Column(*lab, kGroupId), QStringList(3, QString::number(bloodValues)));
    EXPECT_EQ(Column(*lab, kType), QStringList(3, QStringLiteral("1")));
    EXPECT_EQ(Column(*keywords, kValue), QStringList({"136/84"}));
    // An empty set must still have its columns. A record count of 0 would also hold for a set with
    // no layout, so the number of fields is compared as well.
    for (DataSet* set : {measurements.get(), growth.get()}) {
        EXPECT_EQ(set->RecordCount(), 0);
        EXPECT_EQ(set->FieldDefs().size(), facade::ValueFields().size());
    }
}

TEST_P(TimeSerieFacadeTest, GrowthValuesAreTheMeasuresTheTemplateRowsTake)
{
    const int growthTemplate = IdOf("SELECT group_id FROM ts_groups WHERE name = 'Growth'");
    const int childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    // Index 2 of the tuple is the growth set. Patient and casebook type are fixed here, so the
    // calls below differ in templates and dates alone.
    const auto growthOf = [&](const QString& groupIds, const QDate& from, const QDate& to) {
        return std::move(std::get<2>(Call(facade::GetSeriesValues, bjorn, childHealth, groupIds, from, to)));
    };

    // From and to are the same day and the birth measures are still found, so both ends belong to
    // the window.
    const FacadeDataSet birth = growthOf(QStringLiteral(",%1,").arg(growthTemplate), {2015, 9, 1}, {2015, 9, 1});
    EXPECT_EQ(Column(*birth, kItem), QStringList({"Weight", "Length"}));
    EXPECT_EQ(Column(*birth, kValue), QStringList({"3.56", "51"}));
    EXPECT_EQ(Column(*birth, kType), QStringList({QString::number(int(facade::TimeSerieValueType::GrowthWeight)),
                                                  QString::number(int(facade::TimeSerieValueType::GrowthLength))}));
    EXPECT_EQ(Column(*birth, kGroupId), QStringList(2, QString::number(growthTemplate)));
    EXPECT_EQ(Column(*birth, kJournalTypeId), QStringList(2, QString::number(childHealth)));

    // An open start date and today as the end take in the whole growth history.
    const FacadeDataSet all = growthOf(QStringLiteral(",%1,").arg(growthTemplate), QDate(), Now().date());
    // Every counted growth row is expected to give two values, a weight and a length. The count
    // goes by height alone, so demo rows that have a height need a weight too, or the factor 2 no
    // longer holds.
    EXPECT_EQ(all->RecordCount(), 2 * IdOf("SELECT COUNT(*) FROM growth_rows WHERE m_height IS NOT NULL AND patient_id = "
                                           "(SELECT patient_id FROM patients WHERE code_number = '201509014419')"))
        << "Björn's, not the adults' of the other casebook types";
    // "Vital signs" is a primary care template, yet its body weight row takes growth measure "W".
    // With the child health type given, the birth weight is therefore returned, and no length.
    EXPECT_EQ(growthOf(QStringLiteral(",%1,").arg(m_vitalSigns), {2015, 9, 1}, {2015, 9, 1})->RecordCount(), 1)
        << "the weight row of another casebook type's template";
    EXPECT_EQ(growthOf(QStringLiteral(",-100,"), QDate(), Now().date())->RecordCount(), 0);

    // Gives the existing "Length" row a second growth source, so one template row now supplies two
    // measures.
    SqlQuery(Db(), QStringLiteral("INSERT INTO ts_row_items (row_id, growth) SELECT row_id, 'b' FROM ts_rows "
                                  "WHERE name = 'Length'"))
        .Exec();
    const FacadeDataSet withBmi = growthOf(QStringLiteral(",%1,").arg(growthTemplate), {2015, 9, 1}, {2015, 9, 1});
    // Locate also moves the cursor to the BMI row, and the two reads below depend on that. ASSERT
    // stops the test if there is no such row.
    ASSERT_TRUE(withBmi->Locate(kItem, QStringLiteral("BMI")));
    EXPECT_EQ(withBmi->FieldByName(kType).AsInteger(), int(facade::TimeSerieValueType::GrowthBmi));
    // The length of 51 counts as centimetres: 3.56 / (0.51 * 0.51) is about 13.69. The tolerance
    // allows for the number's passage through text.
    EXPECT_NEAR(withBmi->FieldByName(kValue).AsString().toDouble(), 3.56 / (0.51 * 0.51), 1e-9);
}

TEST_P(TimeSerieFacadeTest, AdHocLabValuesAreEveryAnalysisOrThoseNamed)
{
    const QDate today = Now().date();
    // The same question with two start dates: 27 values with the start left open, 3 when it is 30
    // days back.
    EXPECT_EQ(Call(facade::GetLabValues, m_patientId, m_primaryCare, QDate(), today, QString())->RecordCount(), 27);
    EXPECT_EQ(Call(facade::GetLabValues, m_patientId, m_primaryCare, LatestCheckUpWindow(), today, QString())->RecordCount(), 3);
    // "Hb" matches none of the patient's analyses, not even "B-Hemoglobin". It adds no row and
    // causes no error.
    const FacadeDataSet named = Call(facade::GetLabValues, m_patientId, m_primaryCare, LatestCheckUpWindow(), today,
                                     QStringLiteral("<a>B-HbA1c</a><a>P-Glukos</a><a>Hb</a>"));
    EXPECT_EQ(Column(*named, kItem), QStringList({"B-HbA1c", "P-Glukos"}));
    // These values were not asked for through a template, so their group id is 0.
    EXPECT_EQ(Column(*named, kGroupId), QStringList({"0", "0"}));
    // The latest sample is older than today, so a window of today alone is empty.
    EXPECT_EQ(Call(facade::GetLabValues, m_patientId, m_primaryCare, today, today, QString())->RecordCount(), 0);
}

TEST_P(TimeSerieFacadeTest, MeasurementValuesAreTheMeasuredValuesOfTheTermsAsked)
{
    const QDate today = Now().date();
    const int pulse = IdOf("SELECT term_id FROM terms WHERE term_name = 'Pulse'");
    const int position = IdOf("SELECT term_id FROM terms WHERE term_name = 'Body position'");
    // The blanks around the second id are deliberate: a number inside an element may have spaces
    // around it.
    const QString terms = QStringLiteral("<i>%1</i><i> %2 </i>").arg(pulse).arg(position);
    const FacadeDataSet values = Call(facade::GetMeasurementValues, m_patientId, m_primaryCare, QDate(), today, terms);
    EXPECT_EQ(Column(*values, kValue), QStringList({"84", "80", "78", "76", "72", "70"}))
        << "oldest first; the choice item has no value of its own";
    // Without a template row to name, the row id carries the term id, which tells the values of
    // several terms apart.
    EXPECT_EQ(Column(*values, kRowId), QStringList(6, QString::number(pulse)));
    EXPECT_EQ(Column(*values, kType), QStringList(6, QStringLiteral("2")));
    // The window of 100 days keeps the last three of the six pulse values.
    EXPECT_EQ(Column(*Call(facade::GetMeasurementValues, m_patientId, m_primaryCare, today.addDays(-100), today, terms), kValue),
              QStringList({"76", "72", "70"}));
    EXPECT_EQ(Call(facade::GetMeasurementValues, m_patientId, m_primaryCare, QDate(), today, QString())->RecordCount(), 0);
}

TEST_P(TimeSerieFacadeTest, MalformedListsAndMissingRightsAreRefused)
{
    const QDate today = Now().date();
    // The calls are stored as lambdas, so none runs before the loop hands it to FacadeErrorCodeOf.
    // The unit "Elsewhere" is created inside its lambda, so it exists but is not the session's
    // unit. Type 9999 gives 15, the same code as a type the unit may not read.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"template list",
         [&] { Call(facade::GetSeriesValues, m_patientId, m_primaryCare, QStringLiteral("12"), QDate(), today); }, 550},
        {"analyses", [&] { Call(facade::GetLabValues, m_patientId, m_primaryCare, QDate(), today, QStringLiteral("<b>Hb</b>")); },
         551},
        {"terms",
         [&] { Call(facade::GetMeasurementValues, m_patientId, m_primaryCare, QDate(), today, QStringLiteral("<i>x</i>")); },
         551},
        {"another unit", [&] { Call(facade::GetCaseBooks, test::CoreRows(Db()).AddUnit(QStringLiteral("Elsewhere"))); }, 244},
        {"unknown casebook type", [&] { Call(facade::GetTemplates, 9999); }, 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
}

TEST_P(TimeSerieFacadeTest, ACasebookTypeTheUnitMayNotReadHidesItsTemplatesAndValues)
{
    // The session was opened in SetUp, before this update. The refusals below thus show that
    // access is looked up at the call and not fixed when the session starts.
    SqlQuery(Db(),
             QStringLiteral("UPDATE journal_type_access SET access_level = 0 WHERE unit_id = :unit AND journal_type_id = :type"))
        .Bind(QStringLiteral("unit"), m_unitId)
        .Bind(QStringLiteral("type"), m_primaryCare)
        .Exec();
    // The call passes just a template id, so the server has to find the casebook type through the
    // template before it can refuse.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(facade::GetTemplateRows, m_vitalSigns); }), 15);
    // The whole call fails with 15; it does not return empty sets.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { KeywordValues(QStringLiteral(",%1,").arg(m_vitalSigns), QDate()); }), 15);
}

TEST_P(TimeSerieFacadeTest, TheDemoTemplatesAreAddedOnce)
{
    EXPECT_GT(m_demoRowsAdded, 0);
    // The first run, in SetUp, added rows. A second run on the same database must find them and
    // add none.
    EXPECT_EQ(AddTimeSerieDemoData(Db()), 0);
}

// The TEST_P cases above run once for each backend in this list, with the backend in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, TimeSerieFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
