#include "ScriptedDialogs.h"

namespace qor::test {

namespace {

QString Describe(const DialogCall& call)
{
    static const char* const kinds[] = {"message", "text input", "file choice"};
    return QStringLiteral("%1 \"%2\" (caption \"%3\")")
        .arg(QString::fromLatin1(kinds[static_cast<int>(call.kind)]), call.text, call.caption);
}

// Whether one of the offered buttons gives the result (mrNone stands for closing the box).
bool OffersResult(MsgDlgButtons buttons, ModalResult result)
{
    for (unsigned bit = 1; bit <= mbClose; bit <<= 1)
        if ((buttons & bit) && ResultOfButton(static_cast<MsgDlgBtn>(bit)) == result)
            return true;
    return false;
}

} // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(InstallDialogService(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    InstallDialogService(m_previous);
}

QStringList ScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const DialogCall& call : m_calls)
        texts << call.text;
    return texts;
}

ScriptedDialogs& ScriptedDialogs::AnswerMessage(ModalResult result)
{
    m_answers.emplace_back(result);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerText(std::optional<QString> text)
{
    m_answers.emplace_back(std::move(text));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerFiles(QStringList paths)
{
    m_answers.emplace_back(std::move(paths));
    return *this;
}

template <typename T>
T ScriptedDialogs::TakeAnswer(const DialogCall& call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        throw UnexpectedDialog(QStringLiteral("Unexpected dialog: ") + Describe(call));
    const T* answer = std::get_if<T>(&m_answers.front());
    if (!answer)
        throw UnexpectedDialog(QStringLiteral("The script expected another kind of dialog than ") + Describe(call));
    T result = *answer;
    m_answers.pop_front();
    return result;
}

ModalResult ScriptedDialogs::ShowMessage(const MessageRequest& request)
{
    DialogCall call;
    call.kind = DialogCall::Kind::Message;
    call.caption = request.caption;
    call.text = request.text;
    call.type = request.type;
    call.buttons = request.buttons;
    call.defaultButton = request.defaultButton;
    const ModalResult result = TakeAnswer<ModalResult>(call);
    if (result != mrNone && !OffersResult(request.buttons, result))
        throw UnexpectedDialog(QStringLiteral("The scripted answer is not a button of ") + Describe(call));
    return result;
}

std::optional<QString> ScriptedDialogs::AskText(const InputRequest& request)
{
    DialogCall call;
    call.kind = DialogCall::Kind::Text;
    call.caption = request.caption;
    call.text = request.prompt;
    call.defaultValue = request.defaultValue;
    return TakeAnswer<std::optional<QString>>(call);
}

QStringList ScriptedDialogs::ChooseFiles(const FileRequest& request)
{
    DialogCall call;
    call.kind = DialogCall::Kind::Files;
    call.caption = request.caption;
    call.fileKind = request.kind;
    call.confirmOverwrite = request.confirmOverwrite;
    return TakeAnswer<QStringList>(call);
}

} // namespace qor::test
