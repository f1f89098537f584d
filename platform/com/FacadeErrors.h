#pragma once

#include "Error.h"

#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>

namespace qor {

// An error of a facade call: the HRESULT and the text that came with it.
class EOleException : public Exception {
public:
    EOleException(quint32 errorCode, QString message);

    quint32 ErrorCode() const noexcept { return m_errorCode; }

private:
    quint32 m_errorCode;
};

// Server errors are HRESULT 0x80040200 + code.
inline constexpr quint32 kFacadeErrorBase = 0x80040200u;
inline constexpr quint32 kFacadeErrorLast = 0x8004FFFFu;
// A row was changed by another user since it was read; it lies in the server range but is
// not a server code.
inline constexpr quint32 kConcurrencyViolation = 0x80040E38u;

// A server failure that carried no HRESULT of its own (an unexpected exception).
inline constexpr quint32 kUnexpectedServerError = 0x80004005u;
// A co-class or operation the server does not have.
inline constexpr quint32 kUnknownOperation = 0x800706D1u;

// Failures of the call itself, raised on the client side of a channel.
inline constexpr quint32 kServerUnavailable = 0x800706BAu;      // no connection could be made
inline constexpr quint32 kCallTimedOut = 0x800705B4u;           // connecting or the reply took too long
inline constexpr quint32 kCallFailed = 0x800706BEu;             // connection lost, HTTP status, reply too large
inline constexpr quint32 kServerNotTrusted = 0x80090325u;       // certificate or host name rejected
inline constexpr quint32 kSecureConnectionFailed = 0x80090326u; // TLS handshake or CA file failed
// A message that breaks the wire format, raised on either side.
inline constexpr quint32 kFacadeProtocolViolation = 0x800706C0u;

// A facade message that does not follow the wire format, or a value that cannot be sent.
class FacadeProtocolError : public EOleException {
public:
    explicit FacadeProtocolError(QString message);
};

// The text of a server code; a generic text for a code without one.
QString FacadeErrorMessage(int code);

// Whether the HRESULT carries a server code, and which.
bool IsFacadeError(quint32 hresult, int& code);
int FacadeErrorCode(quint32 hresult); // -1 when it carries none
inline int FacadeErrorNumber(quint32 hresult)
{
    return FacadeErrorCode(hresult);
}

// Raises the server code with its text.
[[noreturn]] void RaiseFacadeError(int code);

// Server codes 12 (ticket expired) and 13 (session not found) end the session.
inline constexpr int kSessionExpiredCode = 12;
inline constexpr int kSessionNotFoundCode = 13;
// The HRESULT or error carries one of those two codes.
bool EndsSession(quint32 hresult);
bool EndsSession(const std::exception& error);

// The client's reaction to the end of its session; nullptr removes it.
void SetSessionEndedHandler(std::function<void()> handler);
// Arms the session-ended handler again; called after each successful login.
void NotifySessionStarted();

// Reports a failed facade call and tells whether it did:
// - server codes 12 and 13 call the session-ended handler once per session and show nothing;
//   without a handler they are shown like any other code;
// - any other EOleException (server codes, transport and protocol errors) is shown as an error
//   message through the dialog service;
// - the concurrency violation and exceptions other than EOleException are left to the caller:
//   false.
bool HandleFacadeException(const std::exception& error);

} // namespace qor
