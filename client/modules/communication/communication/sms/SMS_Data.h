#pragma once

#include "FacadeProxy.h"
#include "SMSFacade.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

#include <QDateTime>
#include <functional>
#include <memory>

class QAction;

namespace qor {

class DataSet;
class TfrmPreViewRich;

// The SMS module "SMS": short messages about patients, written by the user and sent by the
// server. Frames: mcMini the newest records, mcSettings the (empty) settings page, mcOverView
// the overview, mcNew and mcEdit the editor, mcView the view, mcPreView a preview of the record
// whose GUID is the command's first parameter. Actions: act0FNewSMS (a new SMS), act0FViewSMS
// (the overview) and act4CSendToSMS (a new SMS to the patient of the link clipboard's first link);
// the first two are muNewSMS and muViewSMS of the menu, in the category "Communication" in the
// user's container and "Other" elsewhere.
class TZVSMSData : public TZVdaModuleOf<TZVSMSData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miSMS;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork | kContextCasebook |
                                                           kContextPatientAdm;
    static constexpr int kModuleImage = 48;

    explicit TZVSMSData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // Under "Communication" in the user's container, else "Other".
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;

    QAction* NewAction() const { return m_newSMS; }
    QAction* ViewAction() const { return m_viewSMS; }

private:
    QAction* m_newSMS;
    QAction* m_viewSMS;
    QAction* m_sendToSMS;
};

// One call of the SMS facade on the session's server, ticket first.
template <typename Signature, typename... Args>
auto CallSMS(const FacadeOp<Signature>& operation, Args&&... args)
{
    return FacadeProxy::Call(SessionFrameData().Facade(), operation, std::forward<Args>(args)...);
}

// Stores the record's changes; send hands it to the server for sending. Server error 196 shows
// "Address for SMS-service not found" and counts as saved (the server has stored the record);
// other facade errors pass out. True.
bool SaveSMS(DataSet& record, bool send);
// Deletes the record of that GUID; true.
bool DeleteSMS(const QString& id);
// Fills the preview with the record of that GUID and returns it: "Created:", "To:",
// "Phone number:", "Regarding patient:" (with a patient), "SMS:", "Comment:" (when not empty).
std::unique_ptr<DataSet> RenderSMSPreview(TfrmPreViewRich& preview, const QString& id);
// The display form of the code number, a blank and the name.
QString FormatSMSPatient(const QString& patientName, const QString& codeNumber, const QString& codeNumberType,
                         const QDateTime& birthDate);
// FormatSMSPatient of the current record's patient fields.
QString FormatSMSPatient(const DataSet& record);
// The receiver text of the current record.
QString SMSReceiverText(const DataSet& record);

// Runs a user's command of the module's frames; a failure is shown as an error message (OK)
// and leaves the frame as it is.
void RunReportingErrors(const std::function<void()>& command);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterSMSModule();

} // namespace qor
