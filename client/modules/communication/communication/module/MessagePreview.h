#pragma once

#include <QString>

namespace qor {

class DataSet;
class TfrmPreViewRich;

// The index of the Inbox action's picture in the 16-pixel module images.
inline constexpr int kInboxImageIndex = 15;

// Fills the preview with a received message: "Message info" over its type and id, sender,
// receiver, the fixed "Care provider:" and "Received:" rows, "Sent:" when the envelope carries
// Created, the status and one "Log:" row per log entry (LogCodeText). A document that does not
// read shows its id and the reading error instead; nothing is written to the server.
void ShowMessageInfo(TfrmPreViewRich& preview, int msgInId);

// The same from what the server answered: the message row (MsgInId, Status), its log and the
// document text.
void RenderMessageInfo(TfrmPreViewRich& preview, const DataSet& message, DataSet& log, const QString& document);

// Fills the preview with a sent message: "Message type:", "Message ID:", "Sender:", "Receiver:"
// from its document, an empty row, then its events ("Event log:") and its read log ("Log:").
// XmlError for a document that does not read.
void ShowOutMessageInfo(TfrmPreViewRich& preview, int msgOutId);
void RenderOutMessageInfo(TfrmPreViewRich& preview, DataSet& log, DataSet& events, const QString& document);

// The name of the user whose data id wrote a log entry; empty for the server's own entries.
QString LogAuthorName(int userDataId);

} // namespace qor
