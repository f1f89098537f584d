/*
 * Drives the edit frame through its named child widgets and checks what ends up on the server.
 * Each test stores a procedure, opens it with vsEdit, changes fields, then saves or signs, and
 * reads the row back with a separate call. The version number shows whether anything was stored: 1
 * means the row is untouched, 2 that one edit was saved.
 */
#include "BusMessages.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureCasebookTest.h"
#include "Measure_Edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

using test::kMarch2;

class MeasureEditTest : public test::MeasureCasebookTest {
protected:
    // Asks the server anew, so the expectations test the stored row and not what the frame still
    // holds in its editors.
    FacadeDataSet Newest(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
};

TEST_P(MeasureEditTest, ASavedEditIsANewVersionThatKeepsTheRegister)
{
    // The code is stored with trailing blanks to show that the editor gets it trimmed.
    const int id = AddProcedure({kMarch2, "Suture of wound", "QB001   ", "left arm", m_wounds});
    auto edit = OpenFrame<TfrmMeasureEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(Child<QLineEdit>(*edit, "edtMeasureCode").text(), QStringLiteral("QB001"));
    EXPECT_EQ(Child<QLineEdit>(*edit, "edtMeasureCode").maxLength(), kCodeSize);
    EXPECT_EQ(Child<QLabel>(*edit, "lblMesaureListName").text(), QStringLiteral("Wound register"));
    EXPECT_FALSE(Child<QToolButton>(*edit, "btnSave").isEnabled()) << "nothing changed yet";

    Child<QPlainTextEdit>(*edit, "memMeasureName").setPlainText(QStringLiteral("Suture of deep wound"));
    Child<QLineEdit>(*edit, "edtMeasureCode").clear();
    EXPECT_TRUE(edit->IsModified());
    // The result is dropped on purpose: this takes the messages posted so far, so the check after
    // Save sees just the one that the save posts.
    Posted(WM_DATAROW_CHANGED);
    EXPECT_TRUE(edit->Save());
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>{id});
    const FacadeDataSet row = Newest(id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(Fields::kName).AsString(), QStringLiteral("Suture of deep wound"));
    EXPECT_TRUE(row->FieldByName(Fields::kCode).IsNull()) << "an emptied code is stored null";
    // The frame shows the register merely as a label, so the save itself has to carry the list id
    // over into the new version.
    EXPECT_EQ(row->FieldByName(Fields::kMeasureListId).AsInteger(), m_wounds);
    EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST_P(MeasureEditTest, SignSignsTheVersionTheSaveMakesOrTheLoadedOne)
{
    // With a change, Sign must save first and sign the result, version 2. Without one it signs
    // version 1 as loaded and must not create a further version.
    for (const bool change : {true, false}) {
        const int id = AddProcedure({kMarch2, "Ear irrigation"});
        auto edit = OpenFrame<TfrmMeasureEdit>(TViewState::vsEdit, id);
        if (change)
            Child<QPlainTextEdit>(*edit, "memMeasure").setPlainText(QStringLiteral("both ears"));
        Child<QToolButton>(*edit, "btnSign").click();
        const FacadeDataSet row = Newest(id);
        EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), change ? 2 : 1);
        EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << change;
    }
}

TEST_P(MeasureEditTest, ANameLeftEmptyIsRefusedBeforeAnythingIsSent)
{
    const int id = AddProcedure({kMarch2, "Ear irrigation"});
    auto edit = OpenFrame<TfrmMeasureEdit>(TViewState::vsEdit, id);
    // Two blanks count as an empty name. Save is called directly here, so the refusal reaches the
    // test as an exception; the buttons turn it into a message, as the next test shows.
    Child<QPlainTextEdit>(*edit, "memMeasureName").setPlainText(QStringLiteral("  "));
    EXPECT_THROW(edit->Save(), std::exception);
    EXPECT_EQ(Newest(id)->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
}

TEST_P(MeasureEditTest, ARefusedSaveOrSignFromItsButtonIsShownAsAnErrorAndStoresNothing)
{
    // Each button gets a procedure of its own, so the row stored for the first cannot affect the
    // version expected for the second.
    for (const char* button : {"btnSave", "btnSign"}) {
        const int id = AddProcedure({kMarch2, "Ear irrigation"});
        auto edit = OpenFrame<TfrmMeasureEdit>(TViewState::vsEdit, id);
        Child<QPlainTextEdit>(*edit, "memMeasureName").setPlainText(QStringLiteral("  "));
        // The recorder keeps the dialogs of the earlier round too, so one more than this count
        // proves that the click raised exactly one message.
        const size_t asked = m_dialogs.Calls().size();
        // The answer has to be queued before the click, because the error message is shown and
        // answered while click() is still running.
        m_dialogs.AnswerMessage(ModalResult::mrOk);
        Child<QToolButton>(*edit, button).click();
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1) << button;
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError) << button;
        const FacadeDataSet row = Newest(id);
        EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << button;
        EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull()) << button;

        // The same frame is used again: a refusal must leave it open and able to save, so the
        // second click with a valid name has to store the row.
        Child<QPlainTextEdit>(*edit, "memMeasureName").setPlainText(QStringLiteral("Ear irrigation, both ears"));
        Child<QToolButton>(*edit, button).click();
        EXPECT_EQ(Newest(id)->FieldByName(Fields::kName).AsString(), QStringLiteral("Ear irrigation, both ears"))
            << "the corrected row is stored after the refusal";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
