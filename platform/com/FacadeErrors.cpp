#include "FacadeErrors.h"

#include "DialogService.h"

#include <functional>
#include <mutex>

namespace qor {

EOleException::EOleException(quint32 errorCode, QString message) : Exception(std::move(message)), m_errorCode(errorCode) {}

FacadeProtocolError::FacadeProtocolError(QString message) : EOleException(kFacadeProtocolViolation, std::move(message)) {}

bool IsFacadeError(quint32 hresult, int& code)
{
    if (hresult < kFacadeErrorBase || hresult > kFacadeErrorLast || hresult == kConcurrencyViolation)
        return false;
    code = int(hresult & 0xFFFFu) - 512;
    return true;
}

int FacadeErrorCode(quint32 hresult)
{
    int code = -1;
    return IsFacadeError(hresult, code) ? code : -1;
}

void RaiseFacadeError(int code)
{
    throw EOleException(kFacadeErrorBase + quint32(code), FacadeErrorMessage(code));
}

bool EndsSession(quint32 hresult)
{
    const int code = FacadeErrorCode(hresult);
    return code == kSessionExpiredCode || code == kSessionNotFoundCode;
}

bool EndsSession(const std::exception& error)
{
    const auto* ole = dynamic_cast<const EOleException*>(&error);
    return ole && EndsSession(ole->ErrorCode());
}

namespace {

// The session-ended handler and whether it already ran for the current session.
struct SessionEndState {
    std::mutex mutex;
    std::function<void()> handler;
    bool reported = false;
};

SessionEndState& SessionEnd()
{
    static SessionEndState state;
    return state;
}

// Runs the handler unless it already ran this session; false when there is none.
bool ReportSessionEnded()
{
    SessionEndState& state = SessionEnd();
    std::function<void()> handler;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.handler)
            return false;
        if (state.reported)
            return true;
        state.reported = true;
        handler = state.handler;
    }
    handler();
    return true;
}

void ShowCallError(const QString& text)
{
    MessageRequest request;
    request.text = text;
    request.type = MsgDlgType::mtError;
    request.buttons = mbOK;
    Dialogs().ShowMessage(request);
}

} // namespace

void SetSessionEndedHandler(std::function<void()> handler)
{
    SessionEndState& state = SessionEnd();
    const std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

void NotifySessionStarted()
{
    SessionEndState& state = SessionEnd();
    const std::lock_guard lock(state.mutex);
    state.reported = false;
}

bool HandleFacadeException(const std::exception& error)
{
    const auto* ole = dynamic_cast<const EOleException*>(&error);
    if (!ole || ole->ErrorCode() == kConcurrencyViolation)
        return false;
    if (EndsSession(ole->ErrorCode()) && ReportSessionEnded())
        return true;
    ShowCallError(ole->Message());
    return true;
}

} // namespace qor
