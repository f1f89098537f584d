/*
 * Drives the drug forms, drug registers and drugs of the console the way a user would and checks
 * the outcome both in the rows and nodes shown and in the data the server returns through its
 * facade. The fixture holds a logged-in console on the embedded server and a queue of scripted
 * dialog answers. Modal dialogs and message boxes run inside the call that opens them, so handlers
 * and answers are set up before that call. The test that stores rows through the facade refreshes
 * the nodes before it reads their lists.
 */
#include "AdminFacades.h"
#include "AdminPrescListFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPresc.h"
#include "ModalDialogs.h"
#include "PrescNodes.h"
#include "QorData.h"
#include "RegisterDialogs.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace presclists = AdminPrescListFacade;

using test::Child;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// The console on the embedded demo server with its "Demo drug register" and the forms its drugs
// have.
class PrescNodesTest : public ::testing::Test {
protected:
    // The helpers look their node up by caption on each call, so a test reaches the node that
    // stands in the tree at that moment.
    TZVScopeItem& Registers() { return Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"); }
    TZVPrescFormRootItem& Forms() { return Child<TZVPrescFormRootItem>(Registers(), "Drug forms"); }
    TZVPrescRegRootItem& DrugRegisters() { return Child<TZVPrescRegRootItem>(Registers(), "Drug registers"); }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    TRemoteFacade Remote() { return CoAdminPrescList::CreateRemote("embedded"); }

    // The stored drug of that name in the register.
    FacadeDataSet StoredDrug(int prescRegId, const QString& name)
    {
        // The list is searched for the id first and the drug is then fetched by it; the first of
        // several drugs with one name wins.
        const FacadeDataSet drugs = Remote().Call(Ticket(), presclists::GetPrescItems, prescRegId);
        for (drugs->First(); !drugs->Eof(); drugs->Next())
            if (drugs->FieldByName("Name").AsString() == name)
                return Remote().Call(Ticket(), presclists::GetPrescItem, drugs->FieldByName("PrescItemID").AsInteger());
        // A name that isn't found gives the new-drug data set, which has no rows, so callers read
        // a missing drug as a RecordCount of 0.
        return Remote().Call(Ticket(), presclists::NewPrescItem);
    }

    // One new row of these field values, stored through the update.
    template <typename Update>
    void StoreNew(const FacadeOp<FacadeDataSet()>& fresh, const Update& update,
                  const QList<std::pair<const char*, QVariant>>& values)
    {
        // The fresh data set brings the columns; the posted row then travels to the update as a
        // delta.
        FacadeDataSet rows = Remote().Call(Ticket(), fresh);
        rows->Append();
        for (const auto& [field, value] : values)
            rows->FieldByName(field).SetValue(value);
        rows->Post();
        Remote().Call(Ticket(), update, FacadeDelta(*rows));
    }

    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PrescNodesTest, FormsAreListedByAbbreviationAndOneInUseIsNotDeleted)
{
    TZVPrescFormRootItem& forms = Forms();
    EXPECT_EQ(ResultRowTexts(forms, "|"), (QStringList{"CAP|Capsule|Capsules", "CRE|Cream|Creams",
                                                       "SOL|Oral solution|Oral solutions", "TAB|Tablet|Tablets"}));
    EXPECT_EQ(Row(forms, "TAB").ImageIndex(), -1);

    // Yes answers the question and Ok closes the refusal; both are queued in the order the
    // messages appear.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    forms.OnResultDelete(Row(forms, "TAB"));
    EXPECT_EQ(m_dialogs.Texts(),
              (QStringList{"Do you want to delete form: TAB ?", "Selected drug form is in use and can not be deleted."}));
    EXPECT_EQ(forms.ResultItems().Count(), 4);

    test::OnNextModal<TZVEditPrescForm>([](TZVEditPrescForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit form");
        dialog.DBEditForm->setText("AMP");
        dialog.DBEditSingular->setText("Ampoule");
        dialog.DBEditPlural->setText("Ampoules");
        dialog.accept();
    });
    Trigger(forms, forms.ActionNewForm());
    // AMP comes before CAP, so finding it first shows that the new form is sorted in rather than
    // appended.
    EXPECT_EQ(ResultRowTexts(forms, "|").first(), "AMP|Ampoule|Ampoules");

    // A single answer is enough here, as no drug uses AMP and no refusal follows.
    m_dialogs.AnswerMessage(mrYes);
    forms.OnResultDelete(Row(forms, "AMP"));
    EXPECT_EQ(forms.ResultItems().Count(), 4);
    EXPECT_EQ(Remote().Call(Ticket(), presclists::GetPrescForms)->RecordCount(), 4);
}

TEST_F(PrescNodesTest, ANewRegisterIsListedByNameAndAnInactiveOneKeepsItsNodeWithTheInactiveImage)
{
    TZVPrescRegRootItem& registers = DrugRegisters();
    test::OnNextModal<TZVEditRegName>([](TZVEditRegName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Drugregister properties");
        // The first click meets an empty name and must leave the dialog open, so that the same
        // handler can fill it in and click again.
        dialog.findChild<QPushButton*>("btnOK")->click();
        EXPECT_TRUE(dialog.isVisible()) << "no name, no close";
        dialog.DBEditName->setText("Allergy");
        dialog.DBMemoDesc->setPlainText("Antihistamines and creams");
        dialog.DBCheckBoxActive->setChecked(false);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    Trigger(registers, registers.ActionNewRegister());
    ASSERT_EQ(registers.ScopeItems().Count(), 2);
    auto& allergy = dynamic_cast<TZVPrescRegItem&>(registers.ScopeItems().At(0));
    EXPECT_EQ(allergy.Text(), "Allergy");
    EXPECT_EQ(allergy.SubItems(), QStringList{"Antihistamines and creams"});
    // The cleared check box gives image 14, while the active demo register beside it has 13.
    EXPECT_EQ(allergy.ImageIndex(), 14);
    EXPECT_EQ(registers.ScopeItems().At(1).ImageIndex(), 13);

    // A register without drugs goes; the demo register holds drugs and stays.
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(allergy.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete register: Allergy ?");
    EXPECT_EQ(Remote().Call(Ticket(), presclists::GetPrescRegs)->RecordCount(), 1);
}

TEST_F(PrescNodesTest, ANewDrugBelongsToItsRegisterAndTheDeleteKeyClearsItsForm)
{
    auto& demo = Child<TZVPrescRegItem>(DrugRegisters(), "Demo drug register");
    EXPECT_EQ(Row(demo, "Amoxal").SubItems(), (QStringList{"500 mg", "CAP", "21 capsules"}));
    EXPECT_EQ(Row(demo, "Amoxal").ImageIndex(), 29);

    test::OnNextModal<TZVEditPrescRegItem>([](TZVEditPrescRegItem& dialog) {
        dialog.DBEditName->setText("Loratin");
        dialog.DBEditStrength->setText("10 mg");
        // The entries join singular and abbreviation with two spaces; findText wants the whole
        // text and gives -1, which selects nothing, on a mismatch.
        dialog.DBLookupForm->setCurrentIndex(dialog.DBLookupForm->findText("Tablet  TAB"));
        dialog.DBMemoInfoURL->setPlainText("<a href=broken");
        dialog.findChild<QPushButton*>("btnOK")->click();
        EXPECT_TRUE(dialog.isVisible()) << "a refused info URL keeps it open";
        dialog.DBMemoInfoURL->setPlainText("https://example.org/loratin");
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    // For the message about the refused URL, which comes up while Trigger is still running.
    m_dialogs.AnswerMessage(mrOk);
    Trigger(demo, demo.ActionNewDrug());
    EXPECT_EQ(Row(demo, "Loratin").SubItems(), (QStringList{"10 mg", "TAB", ""}));
    const FacadeDataSet loratin = StoredDrug(demo.PrescRegID(), "Loratin");
    ASSERT_EQ(loratin->RecordCount(), 1);
    EXPECT_EQ(loratin->FieldByName("PrescRegID").AsInteger(), demo.PrescRegID());
    EXPECT_EQ(loratin->FieldByName("InfoURL").AsString(), "https://example.org/loratin");

    test::OnNextModal<TZVEditPrescRegItem>([](TZVEditPrescRegItem& dialog) {
        EXPECT_EQ(dialog.DBLookupForm->currentText(), "Tablet  TAB");
        // sendEvent delivers at once, so an event on the stack will do and the form is already
        // cleared when OK is clicked.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.DBLookupForm, &press);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    demo.OnResultProperties(Row(demo, "Loratin"));
    EXPECT_TRUE(StoredDrug(demo.PrescRegID(), "Loratin")->FieldByName("PrescFormID").IsNull());

    // A drug whose form is null must open too; the cancelled dialog leaves it in place for the
    // deletion.
    test::OnNextModal<TZVEditPrescRegItem>([](TZVEditPrescRegItem& dialog) { dialog.reject(); });
    demo.OnResultProperties(Row(demo, "Loratin"));
    m_dialogs.AnswerMessage(mrYes);
    demo.OnResultDelete(Row(demo, "Loratin"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete drug: Loratin ?");
    EXPECT_EQ(StoredDrug(demo.PrescRegID(), "Loratin")->RecordCount(), 0);
    // Row throws for a caption that isn't listed, which proves that the row has left the list.
    EXPECT_THROW(Row(demo, "Loratin"), Exception);
}

// The server's order puts capitals first; the console lists by name whatever the case.
TEST_F(PrescNodesTest, FormsRegistersAndDrugsAreListedByNameWhateverTheirCase)
{
    // By character code a lower-case name comes after the capitals, 'a' being 97 and 'T' 84, so
    // amp would end up behind TAB. Lower-case names are therefore what tells the two orders apart.
    StoreNew(presclists::NewPrescForm, presclists::UpdatePrescForms,
             {{"Form", "amp"}, {"FormSingular", "Ampoule"}, {"FormPlural", "Ampoules"}});
    StoreNew(presclists::NewPrescReg, presclists::UpdatePrescRegs, {{"Name", "allergy"}, {"Active", true}});
    const int demoId = Child<TZVPrescRegItem>(DrugRegisters(), "Demo drug register").PrescRegID();
    StoreNew(presclists::NewPrescItem, presclists::UpdatePrescItems, {{"Name", "aspirin"}, {"PrescRegID", demoId}});

    Forms().Refresh();
    EXPECT_EQ(test::RowCaptions(Forms()), (QStringList{"amp", "CAP", "CRE", "SOL", "TAB"}));
    DrugRegisters().Refresh();
    ASSERT_EQ(DrugRegisters().ScopeItems().Count(), 2);
    EXPECT_EQ(DrugRegisters().ScopeItems().At(0).Text(), "allergy");
    const QStringList drugs = test::RowCaptions(Child<TZVPrescRegItem>(DrugRegisters(), "Demo drug register"));
    EXPECT_TRUE(drugs.contains("aspirin"));
    // Compared with its own sorted copy, so the test needn't know the demo register's other drugs.
    EXPECT_EQ(drugs, test::ByNameCaseAside(drugs));
}

TEST_F(PrescNodesTest, ARegisterIsExportedWithItsDrugsAndTheirForms)
{
    auto& demo = Child<TZVPrescRegItem>(DrugRegisters(), "Demo drug register");
    QTemporaryDir folder;
    const QString file = folder.filePath("drugs.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(demo, demo.ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegPrescReg().Count(), 1);
    TXMLRegPrescReg exported = document.Data().RegPrescReg().Items(0);
    EXPECT_EQ(exported.Name(), "Demo drug register");
    // Counted against the shown rows, so no drug may be left out of the file.
    ASSERT_EQ(exported.PrescRegItem().Count(), demo.ResultItems().Count());
    TXMLPrescRegItem amoxal = exported.PrescRegItem().Items(0);
    EXPECT_EQ(amoxal.Name(), "Amoxal");
    // The drug carries its form's texts and not just a reference, so the file can be read without
    // a list of forms.
    EXPECT_EQ(amoxal.PrescRegForm().Form(), "CAP");
    EXPECT_EQ(amoxal.PrescRegForm().FormPlural(), "Capsules");
    EXPECT_EQ(amoxal.ATC(), "J01CA04");
    EXPECT_DOUBLE_EQ(amoxal.Cost(), 9.9);
}

} // namespace
} // namespace qor
