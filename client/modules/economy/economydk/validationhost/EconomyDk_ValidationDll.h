#pragma once

#include "EDkValidationAbi.h"
#include "EconomyDk.h"
#include "SignedLibrary.h"
#include "SignedProgramFile.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace qor {
class Registry;
}

namespace qor::economydk {

// The key pinned in the machine's configuration for bill validation libraries; empty for none.
QByteArray ConfiguredBillValidationKey(const Registry& machine);

// The bill validation library the server keeps, fetched into a temporary file and loaded only
// when its signature verifies against the pinned key; unloaded, and the file deleted, when the
// host goes.
class TValidationDll final : public TBillValidationHost {
public:
    // Throws Exception "Dll for validation of bill is missing", "Could not load dll for
    // validation of bill" or "Function 'Validate' not found in dll for validation of bill", the
    // temporary file's error or the facade's; nothing is left behind then.
    TValidationDll(const TEconomyDk& economy, const QByteArray& publicKey);
    ~TValidationDll() override;

    // Runs the library on the bill's current row and its lines and tells the user its answer;
    // true when the bill may be saved. A failure on the way is shown as "Could not validate".
    bool Validate(TBillSet& bill, TPatientArticleSet& patientArticles) override;

private:
    const TEconomyDk& m_economy;
    std::unique_ptr<TSignedProgramFile> m_tempFile;
    std::optional<SignedLibrary> m_library;
    TDkValidateFunction m_validateFunction = nullptr;
};

// Tells the user the answer "Result" of a library: nothing for sevNone, an information for
// sevInformation, the question whether to save despite a warning (No the default) for sevWarning,
// an error otherwise. True when the bill may be saved; throws when the answer cannot be read.
bool ShowValidationAnswer(const QString& answerXml);

} // namespace qor::economydk
