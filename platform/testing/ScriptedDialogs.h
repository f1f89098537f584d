#pragma once

#include "DialogService.h"
#include "Error.h"

#include <deque>
#include <variant>
#include <vector>

namespace qor::test {

// One dialog as it was asked for.
struct DialogCall {
    enum class Kind { Message, Text, Files };
    Kind kind = Kind::Message;
    QString caption;
    QString text; // message text or input prompt
    MsgDlgType type = MsgDlgType::mtInformation;
    MsgDlgButtons buttons = 0;
    unsigned defaultButton = 0; // of a message, as asked
    QString defaultValue;
    FileRequest::Kind fileKind = FileRequest::Kind::Open;
    bool confirmOverwrite = true;
};

// Raised when a dialog comes that the script did not expect: the test fails with its text.
class UnexpectedDialog : public Exception {
public:
    using Exception::Exception;
};

// Answers dialogs from a script, in order, and records what was asked.
// Installed for the process while it lives; restores the previous service afterwards.
class ScriptedDialogs final : public DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& AnswerMessage(ModalResult result);
    ScriptedDialogs& AnswerText(std::optional<QString> text);
    ScriptedDialogs& AnswerFiles(QStringList paths);

    const std::vector<DialogCall>& Calls() const { return m_calls; }
    // The text of each dialog asked, in order.
    QStringList Texts() const;
    bool AllAnswersUsed() const { return m_answers.empty(); }

    ModalResult ShowMessage(const MessageRequest& request) override;
    std::optional<QString> AskText(const InputRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;

private:
    using Answer = std::variant<ModalResult, std::optional<QString>, QStringList>;

    template <typename T>
    T TakeAnswer(const DialogCall& call);

    std::deque<Answer> m_answers;
    std::vector<DialogCall> m_calls;
    DialogService* m_previous = nullptr;
};

} // namespace qor::test
