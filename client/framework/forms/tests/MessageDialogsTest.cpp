/*
 * Checks what the message functions hand to the installed dialog service and how they treat its
 * answer. Scripted dialogs cover text, caption, type and buttons; RecordingDialogs keeps whole
 * requests where the default button or repeated questions matter. Both kinds of recorder here
 * install themselves on construction and put the previous service back on destruction, so they
 * must be destroyed in the reverse order of creation.
 */
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace qor {
namespace {

// Keeps every request whole, the default button included, and answers from a list.
class RecordingDialogs final : public DialogService {
public:
    explicit RecordingDialogs(std::deque<ModalResult> answers)
        : m_answers(std::move(answers)), m_previous(InstallDialogService(this))
    {
    }
    ~RecordingDialogs() override { InstallDialogService(m_previous); }

    ModalResult ShowMessage(const MessageRequest& request) override
    {
        requests.push_back(request);
        // There must be an answer left for every request, since front() needs a list that is not
        // empty.
        const ModalResult answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // Message tests have no reason to ask for text or files, so such a call fails the test by an
    // exception.
    std::optional<QString> AskText(const InputRequest&) override { throw Exception(QStringLiteral("not asked")); }
    QStringList ChooseFiles(const FileRequest&) override { throw Exception(QStringLiteral("not asked")); }

    std::vector<MessageRequest> requests;

private:
    std::deque<ModalResult> m_answers;
    DialogService* m_previous;
};

// Notes the help contexts opened while it lives.
class RecordedHelp final : public HelpService {
public:
    RecordedHelp() : m_previous(InstallHelpService(this)) {}
    ~RecordedHelp() override { InstallHelpService(m_previous); }
    void ShowHelpTopic(int context) override { contexts.push_back(context); }

    std::vector<int> contexts;

private:
    HelpService* m_previous;
};

TEST(MessageDialogsTest, TypeButtonsCaptionAndResultReachTheDialogService)
{
    // The result is compared as a plain number, which pins the values: OK is 1, Yes 6 and No 7. An
    // empty caption is passed on empty, which leaves the standard one to the service.
    const struct {
        const char* name;
        std::function<ModalResult()> show;
        QString caption;
        MsgDlgType type;
        MsgDlgButtons buttons;
        ModalResult answer;
        int result;
    } cases[] = {
        {"warning, Yes and No", [] { return ShowMessageDlg("Delete?", MsgDlgType::mtWarning, mbYes | mbNo); }, "",
         MsgDlgType::mtWarning, mbYes | mbNo, mrNo, 7},
        {"error, OK", [] { return ShowMessageDlg("Delete?", MsgDlgType::mtError, mbOK); }, "", MsgDlgType::mtError, mbOK, mrOk,
         1},
        {"information without caption", [] { return MessageDlgDefault("Delete?", MsgDlgType::mtInformation, mbOK, mbOK, 0); }, "",
         MsgDlgType::mtInformation, mbOK, mrOk, 1},
        {"confirmation with caption",
         [] { return MessageDlgWithCaption("Economy", "Delete?", MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0); }, "Economy",
         MsgDlgType::mtConfirmation, mbYes | mbNo, mrYes, 6},
        {"empty caption is the standard one",
         [] { return MessageDlgWithCaption("", "Delete?", MsgDlgType::mtConfirmation, mbYesNo, mbNo, 0); }, "",
         MsgDlgType::mtConfirmation, mbYes | mbNo, mrNo, 7},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(c.answer);
        EXPECT_EQ(int(c.show()), c.result) << c.name;
        ASSERT_EQ(dialogs.Calls().size(), 1u) << c.name;
        const test::DialogCall& call = dialogs.Calls().front();
        EXPECT_EQ(call.text, QStringLiteral("Delete?")) << c.name;
        EXPECT_EQ(call.caption, c.caption) << c.name;
        EXPECT_EQ(call.type, c.type) << c.name;
        EXPECT_EQ(call.buttons, c.buttons) << c.name;
    }
}

TEST(MessageDialogsTest, DefaultButtonIsTheChosenOneElseOkYesRetry)
{
    // A chosen button counts only when it is a single one and is offered. Otherwise the first
    // offered of OK, Yes and Retry is taken: OK chosen for Yes and No gives Yes, and so does No
    // and Cancel chosen together. With No and Cancel alone there is no default, 0.
    const struct {
        const char* name;
        MsgDlgButtons buttons;
        MsgDlgButtons chosen;
        MsgDlgButtons expected;
    } cases[] = {
        {"OK before Yes", mbOK | mbYes | mbRetry, 0, mbOK},
        {"Yes before Retry", mbYes | mbNo | mbRetry, 0, mbYes},
        {"Retry", mbAbortRetryIgnore, 0, mbRetry},
        {"none of them", mbNo | mbCancel, 0, 0},
        {"chosen No", mbYesNo, mbNo, mbNo},
        {"chosen Cancel", mbOKCancel, mbCancel, mbCancel},
        {"chosen but not offered", mbYesNo, mbOK, mbYes},
        {"chosen two at once", mbYesNoCancel, mbNo | mbCancel, mbYes},
    };
    for (const auto& c : cases) {
        // Two answers, because a case without a chosen button sends two requests; the others leave
        // one unused.
        RecordingDialogs dialogs({mrOk, mrOk});
        // ShowMessageDlg takes no default button, so it must arrive at the same one as
        // MessageDlgDefault with 0.
        if (c.chosen == 0)
            ShowMessageDlg("Text", MsgDlgType::mtWarning, c.buttons);
        MessageDlgDefault("Text", MsgDlgType::mtWarning, c.buttons, c.chosen, 0);
        for (const MessageRequest& request : dialogs.requests)
            EXPECT_EQ(request.defaultButton, c.expected) << c.name;
    }
}

TEST(MessageDialogsTest, HelpOpensTheHelpContextAndAsksAgain)
{
    RecordedHelp help;
    // Help is answered twice and then OK: the question is shown three times, the help opens twice,
    // and only OK is returned.
    RecordingDialogs dialogs({mrHelp, mrHelp, mrOk});
    EXPECT_EQ(MessageDlgDefault("Text", MsgDlgType::mtInformation, mbOK | mbHelp, mbOK, 106008), mrOk);
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(help.contexts, (std::vector<int>{106008, 106008}));
}

TEST(MessageDialogsTest, HelpWithoutHelpContextIsTheResult)
{
    RecordedHelp help;
    // A single answer is enough: with context 0 there is nothing to open, so Help goes back to the
    // caller and the question is not repeated.
    RecordingDialogs dialogs({mrHelp});
    EXPECT_EQ(MessageDlgDefault("Text", MsgDlgType::mtInformation, mbOK | mbHelp, mbOK, 0), mrHelp);
    EXPECT_TRUE(help.contexts.empty());
}

} // namespace
} // namespace qor
