#pragma once

#include "Error.h"

#include <QString>
#include <QtGlobal>

namespace qor {

// Server codes the core raises (their texts are in CoreErrorTexts.cpp).
inline constexpr int kNoReadAccessCode = 15;
inline constexpr int kWrongUserOrPasswordCode = 25;
inline constexpr int kAdminRightsRequiredCode = 197;
inline constexpr int kClientVersionMismatchCode = 241;
inline constexpr int kNoWriteAccessCode = 242;
inline constexpr int kNoSignAccessCode = 243;
inline constexpr int kNotUnitMemberCode = 244;
inline constexpr int kLoginThrottledCode = 245;     // too many refused logins of the name or address
inline constexpr int kPasswordRefusedCode = 246;    // a new password the password policy refuses
inline constexpr int kOutsideAdminUnitsCode = 1029; // a unit administrator reaching past his unit

// A refusal a handler raises: the client receives HRESULT 0x80040200 + code.
class FacadeError : public Exception {
public:
    // With the text its code was given (FacadeErrorTexts.h).
    explicit FacadeError(int code);
    // With a text of its own that says more than the table's.
    FacadeError(int code, QString message);

    int Code() const noexcept { return m_code; }
    quint32 HResult() const noexcept;

private:
    int m_code;
};

} // namespace qor
