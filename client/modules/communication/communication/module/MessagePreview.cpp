/*
 * Renders information on a received or sent message as caption and value rows in a preview. The
 * Show functions fetch the rows, logs and document with one call and hand them to the matching
 * Render function, which can also be called directly with such data. Rows are added between
 * BeginLoad and EndLoad. The log and event sets are walked from First to Eof, so their cursors
 * stand at the end afterwards.
 */
#include "MessagePreview.h"

#include "CommunicationCalls.h"
#include "CommunicationVocabulary.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "DateUtils.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "QorMessage.h"
#include "XmlError.h"
#include "XmlValue.h"
#include "ZVFrameData.h"

#include <optional>

namespace qor {

namespace {

void SetInfoHead(TfrmPreViewRich& preview)
{
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(kInboxImageIndex);
    head.GetColumn(0)->SetText(QObject::tr("Message info"));
    // The second and third columns are set to empty so that no text from an earlier use of the
    // head remains.
    head.GetColumn(1)->SetText(QString());
    head.GetColumn(2)->SetText(QString());
}

// The envelope's Created without its zone, in the default date-time form.
QString SentText(const QString& created)
{
    return DateTimeToStr(XmlToDateTime(created).toLocalTime());
}

// Only the first entry carries the caption: two entries give one row with "Log:" and one with an
// empty caption. An empty log adds no row at all.
void AddLogRows(TfrmPreViewRich& preview, DataSet& log)
{
    QString caption = QObject::tr("Log:");
    for (log.First(); !log.Eof(); log.Next()) {
        const QString entry = DateTimeToStr(log.FieldByName(QStringLiteral("Created")).AsDateTime()) + QStringLiteral("  ") +
                              LogAuthorName(log.FieldByName(QStringLiteral("CreatedBy")).AsInteger()) + QStringLiteral(": ") +
                              LogCodeText(log.FieldByName(QStringLiteral("Code")).AsString(),
                                          log.FieldByName(QStringLiteral("Comment")).AsString());
        preview.AddTextRow(caption, entry);
        caption.clear();
    }
}

} // namespace

QString LogAuthorName(int userDataId)
{
    // Ids of 0 and below name no user, so they return before the lookup in the session's users.
    if (userDataId <= 0)
        return QString();
    return SessionFrameData().GetUserByDataID(userDataId).Name();
}

void RenderMessageInfo(TfrmPreViewRich& preview, const DataSet& message, DataSet& log, const QString& document)
{
    preview.BeginLoad();
    SetInfoHead(preview);
    const QString msgInId = message.FieldByName(QStringLiteral("MsgInId")).AsString();
    // The optional lets the envelope outlive the try block that fills it.
    std::optional<QorMessage::TXMLQorMessage> envelope;
    try {
        envelope.emplace(QorMessage::LoadQorMessage(document));
    } catch (const XmlError& error) {
        // The id comes from the message row, which is available even though the document could not
        // be read.
        preview.AddTextRow(QObject::tr("Message Id:"), msgInId);
        preview.AddTextRow(QObject::tr("XML Error:"), error.Message());
        // This early return has to end the load begun at the top, as the normal path does.
        preview.EndLoad();
        return;
    }
    auto identity = envelope->Envelope().Message();
    // The number is the id of the row, not the one in the document: type "QorLabResult" in row 12
    // reads "QorLabResult (Id: 12)".
    preview.AddTextRow(QObject::tr("Message type:"), identity.Type() + QStringLiteral(" (Id: ") + msgInId + u')');
    preview.AddTextRow(QObject::tr("Sender:"), envelope->Envelope().FromSystem().ID());
    preview.AddTextRow(QObject::tr("Receiver:"), envelope->Envelope().ToSystem().ID());
    preview.AddTextRow(QObject::tr("Care provider:"), QStringLiteral("-"));
    // Without the attribute the whole row is left out, rather than shown with an empty date.
    if (identity.Node().HasAttribute(QStringLiteral("Created")))
        preview.AddTextRow(QObject::tr("Sent:"), SentText(identity.Created()));
    preview.AddTextRow(QObject::tr("Received:"), QStringLiteral("--"));
    preview.AddTextRow(QObject::tr("Status:"), MessageStatusText(message.FieldByName(QStringLiteral("Status")).AsString()));
    AddLogRows(preview, log);
    preview.EndLoad();
}

void RenderOutMessageInfo(TfrmPreViewRich& preview, DataSet& log, DataSet& events, const QString& document)
{
    // Parsed before BeginLoad, so an XmlError reaches the caller with the preview unchanged and no
    // load left open.
    QorMessage::TXMLQorMessage envelope = QorMessage::LoadQorMessage(document);
    preview.BeginLoad();
    SetInfoHead(preview);
    auto identity = envelope.Envelope().Message();
    preview.AddTextRow(QObject::tr("Message type:"), identity.Type());
    // Here the id is the one written in the document; this function is given no message row to
    // take one from.
    preview.AddTextRow(QObject::tr("Message ID:"), identity.ID());
    preview.AddTextRow(QObject::tr("Sender:"), envelope.Header().Sender().Name());
    preview.AddTextRow(QObject::tr("Receiver:"), envelope.Header().Receiver().Name());
    preview.AddTextRow(QString(), QString());
    QString caption = QObject::tr("Event log:");
    for (events.First(); !events.Eof(); events.Next()) {
        // An entry reads as time, two blanks, code, colon and error text.
        preview.AddTextRow(caption, DateTimeToStr(events.FieldByName(QStringLiteral("Created")).AsDateTime()) +
                                        QStringLiteral("  ") + events.FieldByName(QStringLiteral("Code")).AsString() + u':' +
                                        events.FieldByName(QStringLiteral("Error")).AsString());
        caption.clear();
    }
    // Reuses the variable the event loop has cleared, so the caption must be set again. Unlike
    // AddLogRows, this loop shows code and comment as stored, without LogCodeText.
    caption = QObject::tr("Log:");
    for (log.First(); !log.Eof(); log.Next()) {
        preview.AddTextRow(caption, DateTimeToStr(log.FieldByName(QStringLiteral("Created")).AsDateTime()) +
                                        QStringLiteral("  ") +
                                        LogAuthorName(log.FieldByName(QStringLiteral("CreatedBy")).AsInteger()) +
                                        QStringLiteral("  ") + log.FieldByName(QStringLiteral("Code")).AsString() + u':' +
                                        log.FieldByName(QStringLiteral("Comment")).AsString());
        caption.clear();
    }
    preview.EndLoad();
}

void ShowOutMessageInfo(TfrmPreViewRich& preview, int msgOutId)
{
    // Lives to the end of the function, so it spans both the call and the rendering.
    const TFrameDataWaitScope wait;
    // The parts are bound by position. Log and events are both data sets, so swapping them would
    // still compile but would list each under the other's caption.
    auto [log, events, document] = CallCommunication(CommunicationFacade::GetOutMessageLogs, msgOutId);
    RenderOutMessageInfo(preview, *log, *events, document);
}

void ShowMessageInfo(TfrmPreViewRich& preview, int msgInId)
{
    const TFrameDataWaitScope wait;
    // The order differs from the sent case: here the message row comes first, then the log.
    auto [message, log, document] = CallCommunication(CommunicationFacade::GetInMessageInfo, msgInId);
    RenderMessageInfo(preview, *message, *log, document);
}

} // namespace qor
