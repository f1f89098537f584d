#pragma once

#include "CardReaderDk.h"
#include "CardReaderLoggDkFacade.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcCardReader)

class QAction;

namespace qor {

// Module notifications of the card-reader module to its inbox.
inline constexpr int kCardReadStored = 1;
inline constexpr int kCardReadBooked = -45;

// The card-reader module "CardReader Dk" of the user's container: it takes the reads of national
// health cards that the card reader program sends as the command "[CARDREADER" (mcPatientCard
// with "CARD_XML"), matches each to a patient by code number and stores it in the card-read log;
// the inbox (mcOverView) and its settings page (mcSettings) work through them. A planner's
// answer to a booking request marks the read booked.
class TZVCardReaderData : public TZVdaModuleOf<TZVCardReaderData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miCardReader;
    static constexpr qor::ModuleContexts kModuleContexts = kContextSettings | kContextMyWork;

    explicit TZVCardReaderData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    void CreateEvents() override;
    // The module's menu as built.
    QMenu* GetMainMenu() override { return &MainMenu(); }
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

    // Matches the read to a patient and stores it; XmlError or qor::Exception (CardRegistered)
    // before anything is stored for a read that does not read.
    void ProcessCardRead(const QString& xml);
    void StoreCardRead(int patientId, const QString& patientName, const QString& xml, const QDateTime& created);
    // The patient whose code number it is when exactly one has it.
    void FindPatientByCodeNumber(const QString& codeNumber, int& patientId, QString& patientName);
    // The planner's answer to a booking request: the read becomes booked. Failures beep and are logged.
    void MarkBooked(TModuleID senderModuleId, const QString& text);

    // The read being processed.
    int PatientID() const { return m_patientId; }
    const QString& PatientName() const { return m_patientName; }
    const QDateTime& Created() const { return m_created; }

private:
    QAction* m_viewCardReader;
    std::optional<TXMLCardReaderDk> m_document;
    int m_patientId = -1;
    QString m_patientName;
    QDateTime m_created;
};

// One call of the card-read log on the session's server, ticket first.
template <typename Signature, typename... Args>
auto CallCardReads(const FacadeOp<Signature>& operation, Args&&... args)
{
    return FacadeProxy::Call(SessionFrameData().Facade(), operation, std::forward<Args>(args)...);
}

// Deletes the read; true.
bool DeleteCardRead(int crid);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterCardReaderModule();

} // namespace qor
