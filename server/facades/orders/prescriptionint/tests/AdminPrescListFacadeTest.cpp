/*
 * Tests the administration of drug registers, preparation forms and drugs through the facade, on
 * each backend the test support offers. The fixture builds its data with the same operations it
 * tests: a New call gives an empty dataset, a row is appended and posted, and its delta goes to
 * the matching Update call. Two sessions share the unit, one with system administrator level and
 * one without, so that rights can be told apart from data errors.
 */
#include "AdminPrescListFacade.h"
#include "AdminPrescListOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescIntWorld.h"
#include "ServerTestData.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminPrescListFacade;

// The code expected when a session below administrator level calls one of these operations.
constexpr int kAdminRightsRequired = 197;

// Collects one field of the rows as text in the order the facade returned them, so comparing the
// result also checks the sorting. It moves the dataset's cursor to the end.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values << rows->FieldByName(field).AsString();
    return values;
}

// Forms TAB and CAP, a register "Pain" with Paramol as a tablet; eva administers the system,
// anna nothing.
class AdminPrescListFacadeTest : public test::PrescIntServer {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The base registrations stay in place; the administration facade is added to them.
        PrescIntServer::RegisterFacades(dispatcher);
        RegisterAdminPrescListFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescIntServer::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on without a prepared database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Norrby"));
        // The sessions must exist before the Add helpers run, since those call the facade as eva.
        // Anna's session is opened without a level and so gets the default one.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // The form and the register come before the drug because the drug refers to both by id.
        m_tab = AddForm("TAB", "tablet", "tablets");
        AddForm("CAP", "capsule", "capsules");
        m_pain = AddRegister("Pain", true);
        m_paramol = AddDrug(m_pain, "Paramol", m_tab);
    }

    int AddForm(const QString& form, const QString& singular, const QString& plural)
    {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::NewPrescForm);
        rows->Append();
        rows->FieldByName("Form").SetAsString(form);
        rows->FieldByName("FormSingular").SetAsString(singular);
        rows->FieldByName("FormPlural").SetAsString(plural);
        rows->Post();
        // The update answers with the id of the form it saved, which the fixture keeps as m_tab.
        return FacadeProxy::Call(m_eva, facade::UpdatePrescForms, FacadeDelta(*rows));
    }

    int AddRegister(const QString& name, bool active)
    {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::NewPrescReg);
        rows->Append();
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("Active").SetAsBoolean(active);
        rows->Post();
        return FacadeProxy::Call(m_eva, facade::UpdatePrescRegs, FacadeDelta(*rows));
    }

    // Saves a drug and finds its id by reading the register's drugs back and comparing names.
    // Names should therefore be unique within a register in these tests: with two alike, the first
    // one listed is returned. A refused save throws before the search starts.
    int AddDrug(int prescRegId, const QString& name, int prescFormId)
    {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::NewPrescItem);
        rows->Append();
        rows->FieldByName("PrescRegID").SetAsInteger(prescRegId);
        rows->FieldByName("Name").SetAsString(name);
        // A form id of 0 leaves the field null, which makes a drug without a form.
        if (prescFormId > 0)
            rows->FieldByName("PrescFormID").SetAsInteger(prescFormId);
        rows->FieldByName("Cost").SetAsFloat(12.5);
        rows->Post();
        FacadeProxy::Call(m_eva, facade::UpdatePrescItems, FacadeDelta(*rows));
        const FacadeDataSet drugs = FacadeProxy::Call(m_eva, facade::GetPrescItems, prescRegId);
        for (drugs->First(); !drugs->Eof(); drugs->Next())
            if (drugs->FieldByName("Name").AsString() == name)
                return drugs->FieldByName("PrescItemID").AsInteger();
        // Reached when the saved drug is not among the register's drugs.
        return 0;
    }

    // Deletes the one row read and sends it through the update.
    template <typename R>
    void DeleteOne(FacadeDataSet rows, const FacadeOp<R(FacadeDelta)>& update)
    {
        rows->First();
        // The deletion happens in the client's dataset first; the server learns of it through the
        // delta sent below.
        rows->Delete();
        FacadeProxy::Call(m_eva, update, FacadeDelta(*rows));
    }

    FacadeSession m_eva;
    FacadeSession m_anna;
    int m_tab = 0;
    int m_pain = 0;
    int m_paramol = 0;
};

TEST_P(AdminPrescListFacadeTest, FormsRegistersAndDrugsAreListedInTheirOrderWithTheDrugsForm)
{
    // Antibiotics is added after Pain, and CAP was added after TAB, yet both are expected first:
    // the lists are ordered by name and not by when a row was added.
    AddRegister("Antibiotics", false);
    AddDrug(m_pain, "Ibufen", 0);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetPrescForms), "Form"), (QStringList{"CAP", "TAB"}));
    const FacadeDataSet registers = FacadeProxy::Call(m_eva, facade::GetPrescRegs);
    EXPECT_EQ(Column(registers, "Name"), (QStringList{"Antibiotics", "Pain"}));
    // Booleans read as text give "False" and "True", so the inactive register is listed here too.
    EXPECT_EQ(Column(registers, "Active"), (QStringList{"False", "True"}));
    const FacadeDataSet drugs = FacadeProxy::Call(m_eva, facade::GetPrescItems, m_pain);
    EXPECT_EQ(Column(drugs, "Name"), (QStringList{"Ibufen", "Paramol"}));
    // Ibufen was saved with form id 0, so its form is blank; a drug without a form must not drop
    // out of the list.
    EXPECT_EQ(Column(drugs, "Form"), (QStringList{"", "TAB"}));
    const FacadeDataSet paramol = FacadeProxy::Call(m_eva, facade::GetPrescItem, m_paramol);
    ASSERT_EQ(paramol->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(paramol->FieldByName("Cost").AsFloat(), 12.5);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetPrescReg, m_pain)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetPrescForm, m_tab)->RecordCount(), 1);
}

TEST_P(AdminPrescListFacadeTest, AFormOrRegisterInUseIsRefusedAndFreedOnesAreDeleted)
{
    // Paramol uses the form TAB and lies in the register Pain, so neither may go while the drug
    // exists.
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { DeleteOne(FacadeProxy::Call(m_eva, facade::GetPrescForm, m_tab), facade::UpdatePrescForms); }),
              facade::kFormInUseCode);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { DeleteOne(FacadeProxy::Call(m_eva, facade::GetPrescReg, m_pain), facade::UpdatePrescRegs); }),
              facade::kRegisterHoldsDrugsCode);
    // The drug has to go first; after that the two deletions refused above succeed. CAP was never
    // in use and is the one form left.
    DeleteOne(FacadeProxy::Call(m_eva, facade::GetPrescItem, m_paramol), facade::UpdatePrescItems);
    DeleteOne(FacadeProxy::Call(m_eva, facade::GetPrescForm, m_tab), facade::UpdatePrescForms);
    DeleteOne(FacadeProxy::Call(m_eva, facade::GetPrescReg, m_pain), facade::UpdatePrescRegs);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetPrescForms), "Form"), QStringList{"CAP"});
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetPrescRegs)->RecordCount(), 0);
}

TEST_P(AdminPrescListFacadeTest, ADrugOfAnUnknownRegisterOrFormIsRefused)
{
    // One code covers both cases: first the register is unknown and the form valid, then the other
    // way round. The single drug counted afterwards is the fixture's Paramol, so nothing was
    // stored.
    EXPECT_EQ(FacadeErrorCodeOf([&] { AddDrug(999999, "Lost", m_tab); }), facade::kUnknownRegisterOrFormCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { AddDrug(m_pain, "Lost", 999999); }), facade::kUnknownRegisterOrFormCode);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetPrescItems, m_pain)->RecordCount(), 1);
}

TEST_P(AdminPrescListFacadeTest, EveryOperationNeedsAnAdministrator)
{
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetPrescForms); },
        [&] { FacadeProxy::Call(m_anna, facade::GetPrescRegs); },
        [&] { FacadeProxy::Call(m_anna, facade::GetPrescItems, m_pain); },
        [&] { FacadeProxy::Call(m_anna, facade::GetPrescItem, m_paramol); },
        [&] {
            // Eva reads the drug and the deletion is prepared on her dataset, so the refusal can
            // only come from Anna's update call.
            FacadeDataSet drug = FacadeProxy::Call(m_eva, facade::GetPrescItem, m_paramol);
            drug->First();
            drug->Delete();
            FacadeProxy::Call(m_anna, facade::UpdatePrescItems, FacadeDelta(*drug));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequired);
    // Anna's refused deletion left the drug in place.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetPrescItems, m_pain)->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminPrescListFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
