/*
 * Answers dialog requests without waiting for anyone: each text goes out through WriteLine, then a
 * message gets the button picked by AnsweringButton, while text and file requests get an empty
 * result.
 */
#include "ConsoleDialogService.h"

#include <bit>

namespace qor {

namespace {

// The default button, else the first one offered (lowest bit), else OK.
MsgDlgBtn AnsweringButton(const MessageRequest& request)
{
    // A default that is not among the offered buttons is passed over.
    if (request.defaultButton != 0 && (request.buttons & request.defaultButton) != 0)
        return MsgDlgBtn(request.defaultButton);
    if (request.buttons == 0)
        return mbOK;
    // Buttons 0b0110 have one trailing zero, giving 1u << 1 = 0b0010. Zero has to be handled
    // before this, as it has no lowest bit.
    return MsgDlgBtn(1u << std::countr_zero(request.buttons));
}

} // namespace

ModalResult ConsoleDialogService::ShowMessage(const MessageRequest& request)
{
    WriteLine(request.text);
    return ResultOfButton(AnsweringButton(request));
}

std::optional<QString> ConsoleDialogService::AskText(const InputRequest& request)
{
    WriteLine(request.prompt);
    return std::nullopt;
}

QStringList ConsoleDialogService::ChooseFiles(const FileRequest& request)
{
    WriteLine(request.caption);
    return {};
}

void ConsoleDialogService::WriteLine(const QString& text) const
{
    // Line breaks become blanks so that one message stays one line; the replacement works on a
    // copy.
    std::fputs(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData(), m_stream);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
}

bool NonInteractiveRequested()
{
    const QByteArray value = qgetenv("QOR_NONINTERACTIVE");
    return !value.isEmpty() && value != "0";
}

} // namespace qor
