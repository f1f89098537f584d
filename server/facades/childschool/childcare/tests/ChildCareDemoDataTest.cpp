/*
 * Fills a database with the demo data and reads the child care part back through the facade, as a
 * logged-in user would. SetUp builds the layers in order, then opens a session for the test's
 * calls. The test runs once for each backend.
 */
#include "ChildCareDemoData.h"
#include "ChildCareFacade.h"
#include "ChildCareServer.h"
#include "DemoData.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

// The demo child care on the foundation demo, read through the facade as Anna at Norrby.
class ChildCareDemoDataTest : public test::ChildCareServer {
protected:
    // The order matters: the child care data rests on the foundation demo, and the unit and user
    // looked up last exist only after it.
    void SetUp() override
    {
        ChildCareServer::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        m_added = AddChildCareDemoData(Db());
        m_unit = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_unit),
                     m_unit};
    }

    // Takes UTF-8 because the names hold Swedish letters. A query that finds nothing gives 0.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int m_added = 0;
    int m_unit = 0;
    FacadeSession m_session;
};

TEST_P(ChildCareDemoDataTest, TheUnitsCentreHasChildrenTodayAndBjornHisYearsBeforeSchool)
{
    EXPECT_GT(m_added, 0);
    // The count returned is 0 when everything is there already, so the demo data can be added
    // again without doubling.
    EXPECT_EQ(AddChildCareDemoData(Db()), 0) << "a second run adds nothing";

    const FacadeDataSet centres = FacadeProxy::Call(m_session, GetUnitCentres, m_unit);
    ASSERT_EQ(test::ColumnTexts(*centres, kName), QStringList{"BVC Norrby"});
    centres->First();
    const int centre = centres->FieldByName(kAddressId).AsInteger();
    // Asks for the present moment, so the demo registrations of both children must be running on
    // whatever day the test is run.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(m_session, GetCentreChildren, centre, QDateTime::currentDateTime()), kName),
              (QStringList{"Lindqvist, Elsa", "Nilsson, Theo"}));
    EXPECT_EQ(FacadeProxy::Call(m_session, GetCentreResponsibles, centre)->RecordCount(), 2);

    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const FacadeDataSet admissions = FacadeProxy::Call(m_session, GetPatientAdmissions, bjorn);
    ASSERT_EQ(admissions->RecordCount(), 1);
    admissions->First();
    // The admission is closed, and the school it names is then looked up in the school register.
    EXPECT_FALSE(admissions->FieldByName(kEndDate).IsNull());
    const FacadeDataSet school = FacadeProxy::Call(m_session, GetSchool, admissions->FieldByName(kSchoolAddressID).AsInteger());
    EXPECT_EQ(test::ColumnTexts(*school, kName), QStringList{"Norrby skola"});
    EXPECT_EQ(FacadeProxy::Call(m_session, GetPatientCares, bjorn)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetPatientCentreRegistrations, bjorn)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetCarePlaces)->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
