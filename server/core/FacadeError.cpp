/*
 * Carries a server code as an exception and derives its HRESULT by addition: code 25 becomes
 * 0x80040219.
 */
#include "FacadeError.h"

#include "FacadeErrors.h"

namespace qor {

FacadeError::FacadeError(int code) : FacadeError(code, FacadeErrorMessage(code)) {}

FacadeError::FacadeError(int code, QString message) : Exception(std::move(message)), m_code(code) {}

quint32 FacadeError::HResult() const noexcept
{
    return kFacadeErrorBase + quint32(m_code);
}

} // namespace qor
