/*
 * Builds the demo installation on each test backend and reads the examinations back through the
 * facade in the demo user's session. The fixture adds the demo data in layers and then looks up
 * the ids by name, as the database hands them out. One test walks the whole series of check-ups,
 * the other looks into a single document and adds the demo data a second time.
 */
#include "ChildDevelopDemoData.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "ChildDevelopments.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens Björn's child health casebook.
class ChildDevelopDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The demo data reaches beyond the examinations, so the tables of the other areas are
        // created too, with the data-row heads ahead of the examinations' table.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               ChildDevelopmentMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterChildDevelopmentFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        // The order matters: the examinations are added last because nothing is added while the
        // child or the demo users and units are missing.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddChildDevelopmentDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
        m_bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // A select that finds nothing gives 0, so a renamed unit or casebook shows up as failing
    // expectations in the tests, not as an error here.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_childHealth = 0;
    int m_bjorn = 0;
};

TEST_P(ChildDevelopDemoDataTest, BjornHasEveryCheckUpOfHisChildhoodWithAWholeDocument)
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, GetExaminations, m_bjorn, m_childHealth);
    // Sorted by date so that the loop can check dates and types together: both have to rise from
    // one row to the next.
    rows->SetSort(QStringLiteral("DataDate"));
    QList<int> types;
    // Starts at the date of birth, so the first check-up has to lie after it.
    QDate previous(2015, 9, 1);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int type = rows->FieldByName(kExamType).AsInteger();
        types << type;
        const QDate date = rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
        EXPECT_GT(date, previous) << type;
        previous = date;
        EXPECT_NE(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0) << type;
        const TXMLChildDevelopmentXSD document = GetChildDevelopmentXSD(rows->FieldByName(kDevelopment).AsString().toUtf8());
        // A whole document has as many items as its examination type defines, so a half-filled one
        // fails here.
        EXPECT_EQ(document.ItemCount(), ChildDevelop::ExamItemCount(type)) << type;
    }
    EXPECT_EQ(types, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // After the loop this is the date of the last check-up.
    EXPECT_LE(previous, QDate(2021, 12, 31)) << "the last check-up before school";
}

TEST_P(ChildDevelopDemoDataTest, TheDemoHoldsARemarkedDeviationAndIsAddedOnce)
{
    const FacadeDataSet rows = FacadeProxy::Call(m_session, GetExaminations, m_bjorn, m_childHealth);
    // Locate also moves to the row it finds, and the reads below use that row, so the test stops
    // if there is none.
    ASSERT_TRUE(rows->Locate(kExamType, 6));
    TXMLChildDevelopmentXSD eighteenMonths = GetChildDevelopmentXSD(rows->FieldByName(kDevelopment).AsString().toUtf8());
    TXMLCheckupItem words = eighteenMonths.CommunicationAndPlay().Items(0);
    EXPECT_EQ(words.Value(), QStringLiteral("-"));
    EXPECT_TRUE(words.Remark());
    // The counterpart of the deviation above: an item with a plus carries no remark.
    EXPECT_EQ(eighteenMonths.ThickMovement().Items(0).Value(), QStringLiteral("+"));
    EXPECT_FALSE(eighteenMonths.ThickMovement().Items(0).Remark());

    // The second call finds examinations in place and adds nothing, so the count stays at 9.
    AddChildDevelopmentDemoData(Db());
    EXPECT_EQ(FacadeProxy::Call(m_session, GetExaminations, m_bjorn, m_childHealth)->RecordCount(), 9);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
