/*
 * Sends a module's data row in two server calls: the first creates the message, the second sends
 * it by the id the first returned. An owner's refusal from either call is caught and turns the
 * send into an entry on the "To send" list. The settings are fetched before the first call, and
 * their two flags only decide whether a dialog closes the run.
 */
#include "SendModuleMessage.h"

#include "BusMessages.h"
#include "CommunicationSettings.h"
#include "DataRowFacadeProxy.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "FrameSettingsItems.h"
#include "MessageDialogs.h"
#include "SettingsPaths.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor {

namespace {

// The communication settings of the frame data, their item made when missing.
TZVCommunicationSettings CommunicationSettings()
{
    TZVFrameData* frameData = FrameData();
    TRegItem* root = frameData ? frameData->Settings() : nullptr;
    // Without frame data or a settings tree the send stops here, before the server is asked for
    // anything.
    if (!root)
        throw Exception(QStringLiteral("No settings to send a message with"));
    FindModuleItem(*root, ModuleSettingsPath(TModuleID::miCommunication), true);
    return TZVCommunicationSettings(root);
}

bool IsOwnerRefusal(const EOleException& error)
{
    return FacadeErrorCode(error.ErrorCode()) == kMessageMustBeSentByOwnerCode;
}

void Inform(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtInformation, mbOK);
}

} // namespace

void SendModuleMessage(IDRMsgOut& msgOut, const QString& session, int dataRowId, int version, const QString& messageXml,
                       int receiverAddressId, int unitId, int patientId, int ownerId, int receiverPersonId, const QString& title)
{
    const TZVCommunicationSettings settings = CommunicationSettings();
    try {
        const int messageId = msgOut.CreateOutMessage(session, messageXml, receiverAddressId, unitId, patientId, ownerId,
                                                      receiverPersonId);
        msgOut.SendOutMessage(session, dataRowId, version, messageId);
    } catch (const EOleException& error) {
        if (!IsOwnerRefusal(error))
            throw;
        // This runs in the handler, outside the try block, so a failure of its own goes to the
        // caller. The return below keeps a listed row from being announced as sent.
        msgOut.AddToSendList(session, dataRowId, title);
        if (settings.GetConfToSend())
            Inform(QCoreApplication::translate("SendModuleMessage", "Message added to \"To send\" list."));
        return;
    }
    ApplicationBus().Post(WM_NOTIFY_CODE, 0, kOutBoxChangedNotifyCode);
    if (settings.GetConfOutBox())
        Inform(QCoreApplication::translate("SendModuleMessage", "Message has been sent."));
}

} // namespace qor
