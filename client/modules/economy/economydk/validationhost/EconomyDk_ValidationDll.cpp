/*
 * Loads the bill validation library held by the server and runs it on a bill. The constructor
 * writes the library and its signature to a temporary file, loads it with the given key and looks
 * up the exported function. Validate sends the request through that function and passes the answer
 * to ShowValidationAnswer, which decides whether the bill may be saved. Failures in the
 * constructor throw, while those in Validate are shown to the user and refuse the bill.
 */
#include "EconomyDk_ValidationDll.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EconomyDk_ValidateXMLBill.h"
#include "EconomyDk_ValidateXMLResult.h"
#include "Error.h"
#include "Registry.h"

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

namespace qor::economydk {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TValidationDll", text);
}

void ShowError(const QString& text)
{
    Dialogs().ShowMessage({.caption = QString(), .text = text, .type = MsgDlgType::mtError, .buttons = mbOK});
}

// The library allocates the answer and this side releases it with free, so the library must use
// the matching malloc.
struct FreeAnswer {
    void operator()(char16_t* answer) const { std::free(answer); }
};

} // namespace

QByteArray ConfiguredBillValidationKey(const Registry& machine)
{
    return machine.ReadBinary(QString::fromLatin1(kBillValidationKey), QString::fromLatin1(kBillValidationPublicKey))
        .value_or(QByteArray());
}

TValidationDll::TValidationDll(const TEconomyDk& economy, const QByteArray& publicKey)
    : m_economy(economy), m_tempFile(std::make_unique<TSignedProgramFile>(QStringLiteral("so")))
{
    const std::unique_ptr<TTypedADODataSet> answer = m_economy.GetValidationDll();
    DataSet& rows = answer->Rows();
    if (rows.IsEmpty())
        throw Exception(Tr("Dll for validation of bill is missing"));
    rows.First();
    m_tempFile->Write(rows.FieldByName(QStringLiteral("DLL")).AsBytes(), rows.FieldByName(QStringLiteral("Signature")).AsBytes());
    try {
        // The role is checked along with the signature: a library signed as a printout is refused
        // here.
        m_library.emplace(SignedLibrary::Load(m_tempFile->FileName(), publicKey, PluginRole::BillValidation));
    } catch (const PluginError&) {
        throw Exception(Tr("Could not load dll for validation of bill"));
    }
    // The pointer leads into the loaded library and is valid only while m_library holds it. If the
    // check below throws, the members already built are destroyed in reverse order, so the library
    // goes before its file.
    m_validateFunction = reinterpret_cast<TDkValidateFunction>(m_library->Symbol(kDkValidateExport));
    if (!m_validateFunction)
        throw Exception(Tr("Function 'Validate' not found in dll for validation of bill"));
}

TValidationDll::~TValidationDll()
{
    // The order matters: the pointer must not outlast the library, and the library is unloaded
    // before its file is deleted.
    m_validateFunction = nullptr;
    m_library.reset();
    m_tempFile.reset();
}

bool TValidationDll::Validate(TBillSet& bill, TPatientArticleSet& patientArticles)
{
    if (!m_validateFunction)
        return false;
    try {
        const QString request = BuildValidationRequest(m_economy, bill, patientArticles);
        char16_t* answer = nullptr;
        m_validateFunction(&answer, reinterpret_cast<const char16_t*>(request.utf16()));
        // Takes ownership before the answer is read, so the memory is freed even when
        // ShowValidationAnswer throws.
        const std::unique_ptr<char16_t, FreeAnswer> owned(answer);
        return ShowValidationAnswer(owned ? QString::fromUtf16(owned.get()) : QString());
    } catch (const std::exception& error) {
        ShowError(Tr("Could not validate") + QStringLiteral("\n\n") + QString::fromUtf8(error.what()));
        return false;
    }
}

bool ShowValidationAnswer(const QString& answerXml)
{
    QString information;
    // An unreadable answer throws here, before any dialog; Validate catches it and reports it.
    switch (ParseValidationResult(answerXml, information)) {
    case TSeverity::sevNone:
        return true;
    case TSeverity::sevInformation:
        Dialogs().ShowMessage({.caption = QString(), .text = information, .type = MsgDlgType::mtInformation, .buttons = mbOK});
        return true;
    case TSeverity::sevWarning:
        // Just mrYes allows saving; every other result refuses the bill.
        return Dialogs().ShowMessage(
                   {.caption = QString(),
                    .text = information + QStringLiteral("\n\n") + Tr("Do you want to save despite this warning?"),
                    .type = MsgDlgType::mtWarning,
                    .buttons = mbYesNo,
                    .defaultButton = mbNo}) == mrYes;
    case TSeverity::sevError:
        break;
    }
    ShowError(information);
    return false;
}

} // namespace qor::economydk
