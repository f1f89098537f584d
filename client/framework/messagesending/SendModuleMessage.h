#pragma once

#include <QString>

namespace qor {

class IDRMsgOut;

// The code of bus message 1053 (WM_NOTIFY_CODE) after a send: the outbox reloads its list.
inline constexpr int kOutBoxChangedNotifyCode = 2026;

// Sends one version of a module's data row as an electronic message through the module's facade
// (msgOut, made on the frame data's server): the server creates and sends the message from the
// root element's XML text of the message document and the addressing ids. Then posts 1053 with
// 2026 on the bus and, when "ConfOutBox" is set, shows "Message has been sent.". When the
// server answers 136 ("Message must be sent by owner") the row goes on its owner's "To send"
// list under title instead, confirmed by "Message added to "To send" list." when "ConfToSend"
// is set. Every other failure, and one of AddToSendList, reaches the caller unchanged, without
// a bus message or a dialog. The settings are those of the frame data's settings tree, whose
// module item is created on first use.
void SendModuleMessage(IDRMsgOut& msgOut, const QString& session, int dataRowId, int version, const QString& messageXml,
                       int receiverAddressId, int unitId, int patientId, int ownerId, int receiverPersonId, const QString& title);

} // namespace qor
