#include "DialogService.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace qor;
using qor::test::DialogCall;
using qor::test::ScriptedDialogs;
using qor::test::UnexpectedDialog;

TEST(DialogService, WithoutAnInstalledServiceADialogIsAnError)
{
    // Holds only while no service is installed, so a script that outlived its own test would break
    // this one.
    EXPECT_THROW(Dialogs(), Exception);
}

TEST(DialogService, ButtonsGiveTheirModalResults)
{
    const std::pair<MsgDlgBtn, ModalResult> table[] = {
        {mbYes, mrYes},     {mbNo, mrNo},         {mbOK, mrOk},   {mbCancel, mrCancel},   {mbAbort, mrAbort},
        {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll}, {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll},
        {mbHelp, mrHelp},   {mbClose, mrClose},
    };
    for (const auto& [button, result] : table)
        EXPECT_EQ(ResultOfButton(button), result) << button;
    // The numbers are pinned as well as the names, because the table would still pass if a
    // constant took another value.
    EXPECT_EQ(mrYes, 6);
    EXPECT_EQ(mrNo, 7);
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasAsked)
{
    ScriptedDialogs script;
    script.AnswerMessage(mrYes).AnswerText(QString("Smith")).AnswerFiles({"/tmp/a.txt"});

    EXPECT_EQ(Dialogs().ShowMessage({"", "Delete?", MsgDlgType::mtConfirmation, mbYesNo, 0}), mrYes);
    EXPECT_EQ(Dialogs().AskText({"Find", "Name", "", false}), std::optional<QString>("Smith"));
    EXPECT_EQ(Dialogs().ChooseFiles({FileRequest::Kind::Open, "Open", "", "", ""}), QStringList{"/tmp/a.txt"});

    ASSERT_EQ(script.Calls().size(), 3u);
    EXPECT_EQ(script.Calls()[0].kind, DialogCall::Kind::Message);
    EXPECT_EQ(script.Calls()[0].text, "Delete?");
    EXPECT_EQ(script.Calls()[0].buttons, mbYesNo);
    EXPECT_EQ(script.Calls()[1].text, "Name");
    EXPECT_EQ(script.Calls()[2].caption, "Open");
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST(ScriptedDialogs, UnexpectedOrMismatchedDialogsFailLoudly)
{
    ScriptedDialogs script;
    EXPECT_THROW(Dialogs().ShowMessage({"", "Surprise", MsgDlgType::mtError, mbOK, 0}), UnexpectedDialog);

    // A queued answer is not enough: a text answer cannot serve a message dialog.
    script.AnswerText(QString("x"));
    EXPECT_THROW(Dialogs().ShowMessage({"", "Wrong kind", MsgDlgType::mtError, mbOK, 0}), UnexpectedDialog);

    // A fresh script on top of the first keeps the unmatched text answer out of this case. Here
    // the kind fits, but mrYes is not a result that a dialog with only mbOK can give.
    ScriptedDialogs other;
    other.AnswerMessage(mrYes);
    EXPECT_THROW(Dialogs().ShowMessage({"", "OK only", MsgDlgType::mtInformation, mbOK, 0}), UnexpectedDialog);
}

TEST(ScriptedDialogs, RestoresThePreviousServiceWhenDone)
{
    ScriptedDialogs outer;
    {
        ScriptedDialogs inner;
        EXPECT_EQ(&Dialogs(), &inner);
    }
    // The outer script must come back, not an empty slot, so that scripts can be nested.
    EXPECT_EQ(&Dialogs(), &outer);
}
