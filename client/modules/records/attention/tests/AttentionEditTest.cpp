/*
 * Drives the attention editor and the discontinue dialog through their widgets, then compares the
 * stored rows and the posted messages with what is expected. The editor tests open a frame with
 * OpenEditor, which also replaces the ATC chooser, change or click something, and in most cases
 * read the result back through the facade. Messages are compared as "number:id": 1042 with id 0
 * after saving a new signal, 1038 with the row's id after saving an existing one, 1041 after
 * signing an unchanged one. The last test builds the dialog directly and needs no stored row.
 */
#include "AttentionCasebookTest.h"
#include "AttentionFacade.h"
#include "Attention_Edit.h"
#include "ChildControls.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleFrameTesting.h"
#include "PostedMessages.h"
#include "uCancelAttention.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;
using namespace AttentionFacade::Fields;
using test::PostedMessages;

class AttentionEditTest : public test::AttentionCasebookTest {
protected:
    // Derives the command from the view state: vsNew opens with mcNew, other states with mcEdit.
    // The default id of -1 stands for no row.
    TfrmAttentionEdit* OpenEditor(TViewState viewState, int dataRowId = -1)
    {
        auto* frame = Open<TfrmAttentionEdit>(viewState == TViewState::vsNew ? TModuleCommand::mcNew : TModuleCommand::mcEdit,
                                              viewState, dataRowId);
        // Null is handed back instead of asserted, because gtest's ASSERT macros only work in
        // functions returning void. The callers assert the pointer before using it.
        if (!frame)
            return nullptr;
        // The lambda reads m_atcChoice when the chooser is called, not when it is installed, so a
        // value set after opening still counts.
        frame->SetAtcChooser([this](QWidget*) { return m_atcChoice; });
        frame->InitializeFrame();
        return frame;
    }

    static void ChooseKind(QWidget& frame, const char* code)
    {
        auto* kinds = test::Control<QComboBox>(frame, "cmbType");
        // Finds the item by its data, the one-letter code, so the caption doesn't matter. For a
        // code that is not in the list findData gives -1, and setting that index leaves the combo
        // without a selection.
        kinds->setCurrentIndex(kinds->findData(QString::fromLatin1(code)));
    }

    // Fetches the row again through the facade, so that checks look at what was stored and not at
    // what the editor still shows.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }

    // The answer given by the replaced chooser. Its two parts end up in separate fields: J01CE in
    // kATCCode and Penicillins in kATCCodeDesc.
    std::optional<TAtcChoice> m_atcChoice = TAtcChoice{QStringLiteral("J01CE"), QStringLiteral("Penicillins")};
};

TEST_P(AttentionEditTest, ANewSignalTakesThePartysOwnerDateAndFlagsAndPosts1042)
{
    // The party's date must be set before the editor is opened and saved, as the new row is
    // expected to carry it.
    const QDateTime workingDate(QDate(2024, 4, 2), QTime(10, 15));
    m_party.SetDataDate(workingDate);
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsNew);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Caption(), QStringLiteral("New attention"));
    EXPECT_EQ(test::ToolButtonNames(*editor->ToolBar()), (QStringList{"btnAvbryt", "btnSave", "btnSign"}));
    EXPECT_EQ(test::Control<QLineEdit>(*editor, "edtText")->maxLength(), kTextSize);
    auto* save = test::Control<QToolButton>(*editor, "btnSave");
    EXPECT_FALSE(save->isEnabled());

    ChooseKind(*editor, "A");
    test::Control<QPushButton>(*editor, "btnNewATC")->click();
    test::Control<QLineEdit>(*editor, "edtText")->setText(QStringLiteral("Penicillin"));
    test::Control<QPlainTextEdit>(*editor, "memText")->setPlainText(QStringLiteral("Rash"));
    EXPECT_TRUE(save->isEnabled());
    // Declared after the fields are filled and right before the click, so the messages drained
    // below belong to the save.
    PostedMessages posted;
    save->click();

    const auto rows = m_module->Facade().GetDataRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(kCategory).AsString(), QStringLiteral("A"));
    EXPECT_EQ(rows->FieldByName(kText).AsString(), QStringLiteral("Penicillin"));
    EXPECT_EQ(rows->FieldByName(kATCCode).AsString(), QStringLiteral("J01CE"));
    EXPECT_EQ(rows->FieldByName(kATCCodeDesc).AsString(), QStringLiteral("Penicillins"));
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Rash"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime(), m_party.GetDataDate());
    // Checks the date against the literal 2 April 2024 as well. Comparing with GetDataDate() alone
    // would also pass if the party had not kept the date it was given.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), workingDate.date());
    EXPECT_EQ(rows->FieldByName(QStringLiteral("UseTime")).AsBoolean(), m_party.UseTime());
    // Saving leaves the signer empty; btnSign is the button that fills it, as a later test shows.
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    EXPECT_EQ(posted.Drain(), (QStringList{"1042:0"}));
}

TEST_P(AttentionEditTest, AnotherKindDisablesAndClearsTheAtcCodeForGood)
{
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsNew);
    ASSERT_NE(editor, nullptr);
    ChooseKind(*editor, "A");
    auto* chooseAtc = test::Control<QPushButton>(*editor, "btnNewATC");
    auto* removeAtc = test::Control<QPushButton>(*editor, "btnRemoveATC");
    EXPECT_TRUE(chooseAtc->isEnabled());
    chooseAtc->click();
    EXPECT_EQ(test::Control<QLabel>(*editor, "lblATC")->text(), QStringLiteral("J01CE"));

    ChooseKind(*editor, "B");
    EXPECT_FALSE(chooseAtc->isEnabled());
    EXPECT_FALSE(removeAtc->isEnabled());
    EXPECT_TRUE(test::Control<QLabel>(*editor, "lblATC")->text().isEmpty());
    // Going back to A tells a code that was really dropped from one that was merely hidden while B
    // was chosen.
    ChooseKind(*editor, "A");
    EXPECT_TRUE(test::Control<QLabel>(*editor, "lblATC")->text().isEmpty()) << "the cleared code stays cleared";
    EXPECT_TRUE(test::Control<QLabel>(*editor, "lblATCDesc")->text().isEmpty());
}

TEST_P(AttentionEditTest, EditingLoadsTheRowAndDeleteAtcAloneEnablesSaving)
{
    const int id = AddAttentionId({.category = "A", .text = "Penicillin", .atcCode = "J01CE", .comment = "rash"});
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsEdit, id);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Caption(), QStringLiteral("Edit attention"));
    EXPECT_EQ(test::Control<QComboBox>(*editor, "cmbType")->currentData().toString(), QStringLiteral("A"));
    EXPECT_EQ(test::Control<QLineEdit>(*editor, "edtText")->text(), QStringLiteral("Penicillin"));
    EXPECT_EQ(test::Control<QPlainTextEdit>(*editor, "memText")->toPlainText(), QStringLiteral("rash"));
    auto* save = test::Control<QToolButton>(*editor, "btnSave");
    EXPECT_FALSE(save->isEnabled()) << "loading is no change";

    // No other field is touched, so removing the code has to count as a change by itself.
    test::Control<QPushButton>(*editor, "btnRemoveATC")->click();
    EXPECT_TRUE(save->isEnabled());
    PostedMessages posted;
    save->click();
    const auto row = Row(id);
    // A row starts as version 1 and one save adds one, which gives 2.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(row->FieldByName(kATCCode).AsString().isEmpty());
    EXPECT_EQ(posted.Drain(), (QStringList{QStringLiteral("1038:%1").arg(id)}));
}

TEST_P(AttentionEditTest, AKindNoLongerOfferedForTheSexIsShownAndKeptOnSaving)
{
    const int id = AddAttentionId({.category = "P", .text = "Week 20"});
    // The row is stored with kind P first and the sex is set to M afterwards, so the editor opens
    // on a kind that is not among those offered.
    m_party.Patient().SetSex(QStringLiteral("M"));
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsEdit, id);
    ASSERT_NE(editor, nullptr);
    auto* kinds = test::Control<QComboBox>(*editor, "cmbType");
    EXPECT_EQ(kinds->currentText(), QStringLiteral("Pregnancy"));
    EXPECT_EQ(kinds->count(), 5) << "the four offered kinds and the stored one";
    // Something has to change before Save can be clicked, so the text is edited and the combo left
    // alone. Reading P back shows that saving did not swap it for an offered kind.
    test::Control<QLineEdit>(*editor, "edtText")->setText(QStringLiteral("Week 21"));
    test::Control<QToolButton>(*editor, "btnSave")->click();
    EXPECT_EQ(Row(id)->FieldByName(kCategory).AsString(), QStringLiteral("P"));
}

TEST_P(AttentionEditTest, SavingADiscontinuedSignalPosts1038ForItsDiscontinuationToo)
{
    const int id = AddAttentionId({.category = "I", .text = "MRSA"});
    DiscontinueAttention(id);
    // The signal's own row holds the id of its discontinuation. It is read here because the second
    // expected message carries it.
    const int cancel = Row(id)->FieldByName(kCancelDataRowID).AsInteger();
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsEdit, id);
    ASSERT_NE(editor, nullptr);
    test::Control<QLineEdit>(*editor, "edtText")->setText(QStringLiteral("MRSA, throat"));
    PostedMessages posted;
    test::Control<QToolButton>(*editor, "btnSave")->click();
    // The lists are compared in order: the signal's message comes first, its discontinuation's
    // second.
    EXPECT_EQ(posted.Drain(), (QStringList{QStringLiteral("1038:%1").arg(id), QStringLiteral("1038:%1").arg(cancel)}));
    EXPECT_FALSE(Row(id)->FieldByName(kCanceledBy).IsNull()) << "still discontinued";
}

TEST_P(AttentionEditTest, SignSignsTheShownVersionOrSavesTheChangeSignedByTheSessionsUser)
{
    const int unchanged = AddAttentionId({.category = "N", .text = "Pacemaker"});
    TfrmAttentionEdit* editor = OpenEditor(TViewState::vsEdit, unchanged);
    ASSERT_NE(editor, nullptr);
    // With nothing changed, signing stores no new version: 1041 is posted, Version stays 1 and
    // only the signer is filled in.
    PostedMessages signedOnly;
    test::Control<QToolButton>(*editor, "btnSign")->click();
    EXPECT_EQ(signedOnly.Drain(), (QStringList{QStringLiteral("1041:%1").arg(unchanged)}));
    auto row = Row(unchanged);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    TfrmAttentionEdit* fresh = OpenEditor(TViewState::vsNew);
    ASSERT_NE(fresh, nullptr);
    // The text is typed before the kind is chosen, the reverse of the first test. Finding the row
    // by this text below shows that choosing a kind leaves the text in place.
    test::Control<QLineEdit>(*fresh, "edtText")->setText(QStringLiteral("Hepatitis B"));
    ChooseKind(*fresh, "B");
    // Here there is something to save, so one click both stores and signs the row. The message is
    // the 1042 of a new row, with no 1041 beside it.
    PostedMessages savedSigned;
    test::Control<QToolButton>(*fresh, "btnSign")->click();
    EXPECT_EQ(savedSigned.Drain(), (QStringList{"1042:0"}));
    const auto rows = m_module->Facade().GetDataRows();
    // Locate moves the cursor to the found row. It must succeed, since the next check reads the
    // current row and the list also holds Pacemaker.
    ASSERT_TRUE(rows->Locate(kText, QStringLiteral("Hepatitis B")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(AttentionEditTest, TheDiscontinueDialogReturnsTheGivenCommentUntilTheMemoIsTyped)
{
    // An empty comment shows the prompt alone; "rash" is followed by an empty line and then the
    // prompt.
    const struct {
        QString given;
        QString shown;
    } cases[] = {
        {"", "Comment to discontinue:"},
        {"rash", "rash\n\nComment to discontinue:"},
    };
    for (const auto& [given, shown] : cases) {
        // A new dialog for each case, because typing into the memo changes what Comment() returns.
        TfrmCancelAttention dialog;
        dialog.SetComment(given);
        dialog.SetKindText(QStringLiteral("Hypersensitivity"));
        auto* memo = test::Control<QPlainTextEdit>(dialog, "memComments");
        EXPECT_EQ(memo->toPlainText(), shown);
        EXPECT_EQ(test::Control<QLabel>(dialog, "lblType")->text(), QStringLiteral("Hypersensitivity"));
        // The memo already shows the prompt here, yet Comment() returns only what was passed in,
        // so the prompt never gets stored as part of an untouched comment.
        EXPECT_EQ(dialog.Comment(), given) << "untouched";
        // Once the memo's text has been replaced, Comment() returns that text, without the given
        // comment or the prompt.
        memo->setPlainText(QStringLiteral("resolved"));
        test::Control<QPushButton>(dialog, "btnOK")->click();
        EXPECT_EQ(dialog.Comment(), QStringLiteral("resolved"));
    }
}

// TEST_P only defines the tests. This line creates them, one run per entry of AllBackends(), with
// names from BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, AttentionEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
