/*
 * Saves a certificate with at most two calls of the same facade function. The first passes
 * sequence number 0; the second follows only the error that no sequence is stated, and passes the
 * number the user gave.
 */
#include "SickLeaveLvSave.h"

#include "DialogService.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SickLeaveLvFacade.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SickLeaveLvSave", text);
}

// The number the user gives to start the sequence at; nullopt when the answer is no number.
std::optional<int> AskSequenceNumber()
{
    const QString preset = QStringLiteral("0");
    // A cancelled question becomes "0", which parses as a number, so it ends in the silent return
    // of SaveCertificate and not in the warning.
    const QString answer =
        Dialogs()
            .AskText({.caption = Tr("Sequence Nr"), .prompt = Tr("Enter your new sequence number."), .defaultValue = preset})
            .value_or(preset);
    bool isNumber = false;
    // toInt also fails on a number too large for an int, so 3000000000 is answered like a text.
    const int number = answer.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number;
}

} // namespace

int SaveCertificate(const FacadeSession& session, DataSet& certificate)
{
    using SickLeaveLvFacade::SaveSickLeave;
    try {
        return FacadeProxy::Call(session, SaveSickLeave, certificate, 0);
    } catch (const EOleException& error) {
        // The bare throw passes the original exception on unchanged.
        if (FacadeErrorCode(error.ErrorCode()) != SickLeaveLvFacade::kSequenceNotStatedCode)
            throw;
    }
    const std::optional<int> number = AskSequenceNumber();
    if (!number) {
        Dialogs().ShowMessage({.text = Tr("Only numbers allowed."), .type = MsgDlgType::mtWarning, .buttons = mbOK});
        return 0;
    }
    if (*number <= 0)
        return 0;
    return FacadeProxy::Call(session, SaveSickLeave, certificate, *number);
}

} // namespace qor
