#pragma once

#include "PrescriptionSendChecks.h"
#include "PrescriptionSending.h"
#include "QorMessage.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
struct DataRowModule;
class TRegItem;
class TZVFrameData;

// The articles of an aid form whose articles come from the drug database: which of the article
// numbers the database classifies with assortment code "26" (non-drug articles). Nothing when no
// server of the drug database answers (the connection has shown why); the form is then not sent.
using AidArticleClassifier = std::function<std::optional<QSet<QString>>(const QStringList& articleNumbers)>;

// The user's prescription settings at the unit ("dbUser\Module\miPrescription"): a copy of the
// session's own for the logged-in user, else loaded for that user and unit. Never nullptr.
std::unique_ptr<TRegItem> GetUserPrescriptionSettings(TZVFrameData& frameData, int userDataId, int unitId);

// The checks before a stored prescription or aid form leaves as an electronic message, and its
// sending through the shared send routine, on the session of the frame data (kept, not owned).
class TPrescriptionSvSending final : public IPrescriptionSending {
public:
    explicit TPrescriptionSvSending(TZVFrameData& frameData, AidArticleClassifier classifier = {});

    // The message lines of the receiver's address, the prescriber (a user data id) at the unit
    // with that fee, the patient and the unit.
    QString CheckReceiverSv(int addressId);
    QString CheckPrescriberSv(int userDataId, int unitId, int fee);
    QString CheckPatientSv(int patientId, bool codeNumberRequired, bool addressRequired);
    QString CheckUnitSv(int unitId);

    // The patient, unit, prescriber and receiver checks joined in that order.
    QString Check(const TPrescriptionSendFacts& facts) override;
    bool Send(int dataRowId) override { return SendPrescriptionSv(dataRowId); }

    // Build the message of the stored row and send it, or put it on the owner's "To send" list
    // when the server asks for that. A row without articles, or whose content the message cannot
    // carry, shows an error dialog and is not sent; facade and send failures pass on.
    // False when the row was not sent (its error was shown).
    bool SendPrescriptionSv(int dataRowId);
    bool SendAidProvisionSv(int dataRowId);

    // The send dialog's error check for the receiver chosen there, with the rest of the facts of
    // the prescription being sent.
    std::function<QString(int receiverId)> SendDialogErrors(const TPrescriptionSendFacts& facts);

private:
    // The first prescriber settings row of a user at a unit; empty without one.
    struct TPrescriberRow {
        TPrescriberCodes codes;
        QString delegatePharmacies;
        QString centralPharmacies;
    };
    TPrescriberRow PrescriberRow(int userDataId, int unitId);
    QorMessage::PrescriptionSvUnitData UnitDataOf(int ownerDataId, int unitId);
    void SendBuilt(const QorMessage::TXMLQorMessage& envelope, const DataSet& row, const DataRowModule& module,
                   const QString& title);
    // Runs the body's fill; content the message cannot carry is shown as an error, and false.
    static bool Filled(const std::function<void()>& fill);

    TZVFrameData& m_frameData;
    AidArticleClassifier m_classifier;
};

// Installs the sending on the process's frame data for the prescription module.
bool RegisterPrescriptionSvSending();

} // namespace qor
