/*
 * Turns a document and its related rows into text for two outputs: caption and text rows of a
 * preview frame, and levelled lines for a journal. Small helpers read the fields, block builders
 * join them, and DocumentPreviewRows or DocumentJournalLines puts the results in order. For the
 * frame the datasets are fetched through the facade, completed with the sent state and a user name
 * lookup, and then shown. TDocumentPreviewData only borrows the datasets, so they must stay alive
 * until the rows are built.
 */
#include "DocumentPreview.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocumentFacade.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr int kPreviewImageIndex = 21;
const QString kLineBreak = QStringLiteral("\r\n");

QString Tr(const char* text)
{
    return QCoreApplication::translate("DocumentPreview", text);
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

QString Trimmed(const DataSet& rows, const QString& field)
{
    return Text(rows, field).trimmed();
}

// A null dataset counts as one without rows, so callers can pass on what was not fetched.
bool HasRow(const DataSet* rows)
{
    return rows && !rows->IsEmpty();
}

QString ShortDate(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

QString ReceiverCaption(const QString& direction)
{
    if (direction == QLatin1String("I"))
        return Tr("From:");
    if (direction == QLatin1String("O"))
        return Tr("To:");
    // Any other direction, an empty one included, gets the neutral caption.
    return Tr("Address:");
}

// Builds the lines of the receiver: name and title, the address lines, then zip code and city. A
// name N with title T, an address line A, zip code 1010 and city C give "N, T", "A" and "1010  C"
// on three lines. Blank fields leave no empty line, and a title without a name is not shown.
QString ReceiverBlock(DataSet* person, DataSet* address, bool blanksAfterZipCode)
{
    QString block;
    if (HasRow(person) && !Trimmed(*person, kName).isEmpty()) {
        block += Trimmed(*person, kName);
        if (!Trimmed(*person, kTitle).isEmpty())
            block += QStringLiteral(", ") + Text(*person, kTitle);
        block += kLineBreak;
    }
    if (!HasRow(address))
        return block;
    for (const QString& field : {kName, kAddress1, kAddress2})
        if (!Trimmed(*address, field).isEmpty())
            block += Trimmed(*address, field) + kLineBreak;
    const QString zipCode = Trimmed(*address, kZipCode);
    const QString city = Trimmed(*address, kCity);
    // The two forms differ only when zip code or city is missing. With 1010 and no city the first
    // ends in two blanks and the second does not; with a city and no zip code the first starts at
    // once and the second starts with two blanks.
    if (blanksAfterZipCode) {
        block += zipCode.isEmpty() ? QString() : zipCode + QStringLiteral("  ");
        block += city;
    } else {
        block += zipCode;
        if (!city.isEmpty())
            block += QStringLiteral("  ") + city;
    }
    // Without zip code and city the break after the last address line is left over and is cut
    // here.
    if (block.endsWith(kLineBreak))
        block.chop(kLineBreak.size());
    return block;
}

QString SentText(TSentState state, const QDateTime& sentAt)
{
    const QString when = DateTimeToShortStr(sentAt);
    // Expects a document that was sent: each state other than OtherVersionSent reads as this
    // version having been sent. DocumentPreviewRows leaves out NeverSent before the call.
    const QString what = state == TSentState::OtherVersionSent ? Tr("Previous version has been sent")
                                                               : Tr("This document has been sent");
    return what + QStringLiteral(" (") + when + u')';
}

QString AttachmentLines(DataSet& attachments, const TDocumentPreviewOptions& options)
{
    QStringList lines;
    // Moves the dataset's cursor: it starts at the first row wherever the cursor stood and leaves
    // it at the end. A line reads "name, type (size)".
    for (attachments.First(); !attachments.Eof(); attachments.Next())
        lines << Trimmed(attachments, kAttachmentName) + QStringLiteral(", ") +
                     AttachmentTypeCaption(Text(attachments, kAttachmentType)) + QStringLiteral(" (") +
                     options.formatSize(attachments.FieldByName(kAttSize).AsLargeInt()) + u')';
    return lines.join(kLineBreak);
}

// The follow-up's UserId is the user's data id, as the list of users who may follow up gives it.
QString FollowUpText(DataSet& watch, const std::function<QString(int)>& userName)
{
    // Reads, for example, "by N from D1 due D2", with the comment on a line of its own. The due
    // date is left out when it is null.
    QString text;
    const int userId = watch.FieldByName(kUserId).AsInteger();
    // An id of 0 or below means no user, and the "by" part is dropped. Without a lookup function
    // the name stays empty.
    if (userId > 0)
        text += Tr("by") + u' ' + (userName ? userName(userId) : QString()) + u' ';
    text += Tr("from") + u' ' + ShortDate(watch.FieldByName(kWatchFrom).AsDateTime());
    if (!watch.FieldByName(kDoneBefore).IsNull())
        text += u' ' + Tr("due") + u' ' + ShortDate(watch.FieldByName(kDoneBefore).AsDateTime());
    if (!Trimmed(watch, kComment).isEmpty())
        text += kLineBreak + Trimmed(watch, kComment);
    return text;
}

// The evaluation: its caption (with the priority of an accepted one) and the comment, joined by
// separator.
QString EvaluationText(const DataSet& document, const QString& priorityLabel, const QString& separator)
{
    const QString validated = Text(document, kValidated);
    QString text;
    // "U" and an empty value both count as not evaluated: there is no caption then, but a comment
    // is still shown.
    if (validated != QLatin1String("U") && !validated.isEmpty()) {
        text = ValidatedCaption(validated);
        if (validated == QLatin1String("A"))
            text += QStringLiteral(", ") + priorityLabel + PriorityCaption(Text(document, kVPrio));
    }
    const QString comment = Text(document, kVComm);
    // The separator is set only after a caption, so a comment on its own does not start with a
    // line break.
    if (!comment.isEmpty())
        text += (text.isEmpty() ? QString() : separator) + OneLine(comment);
    return text;
}

QString StatusText(const DataSet& document)
{
    QStringList states;
    if (document.FieldByName(kConfirmed).AsBoolean())
        states << Tr("Confirmed");
    if (document.FieldByName(kAnswered).AsBoolean())
        states << Tr("Answered");
    return states.join(QStringLiteral(", "));
}

QString SettingsText(const DataSet& document)
{
    // Collects the steps that are asked for and still open. With evaluation and confirmation asked
    // for, Validated at "U" and Confirmed already true, the result is "To be: Evaluated".
    QStringList pending;
    if (document.FieldByName(kTBValidated).AsBoolean() && Text(document, kValidated) == QLatin1String("U"))
        pending << Tr("Evaluated");
    if (document.FieldByName(kTBConfirmed).AsBoolean() && !document.FieldByName(kConfirmed).AsBoolean())
        pending << Tr("Confirmed");
    if (document.FieldByName(kTBAnswered).AsBoolean() && !document.FieldByName(kAnswered).AsBoolean())
        pending << Tr("Answered");
    return pending.isEmpty() ? QString() : Tr("To be:") + u' ' + pending.join(QStringLiteral(", "));
}

// Adds the row when its text is not empty.
void AddRow(QList<TPreviewRow>& rows, const QString& caption, const QString& text)
{
    // Trimming serves only the test; the row gets the text as it came.
    if (!text.trimmed().isEmpty())
        rows.append({caption, text});
}

} // namespace

// Removing the carriage returns first makes a CR LF pair end up as one blank: "a", CR LF, "b"
// becomes "a b". Turning both into blanks would give two.
QString OneLine(const QString& text)
{
    QString line = text;
    line.remove(u'\r');
    line.replace(u'\n', u' ');
    return line;
}

// The order of the calls is the order on screen. The name row is there even when the name is
// empty; the others drop out when they have nothing to show. Attachments and tracking also need
// their option set.
QList<TPreviewRow> DocumentPreviewRows(const TDocumentPreviewData& data, const TDocumentPreviewOptions& options)
{
    // data.document must be set and stand on a row; ShowDocumentPreview checks this before it
    // calls.
    DataSet& document = *data.document;
    QList<TPreviewRow> rows{{Tr("Name:"), Text(document, kDocName)}};
    AddRow(rows, ReceiverCaption(Text(document, kDirection)),
           ReceiverBlock(data.person, data.address, options.blanksAfterZipCode));
    if (data.sent != TSentState::NeverSent)
        rows.append({Tr("Sent:"), SentText(data.sent, data.sentAt)});
    AddRow(rows, Tr("Comment:"), Trimmed(document, kComment));
    AddRow(rows, data.linkedCaption, data.linkedText);
    if (options.attachments && HasRow(data.attachments))
        rows.append({Tr("Attachments:"), AttachmentLines(*data.attachments, options)});
    if (options.tracking && HasRow(data.watch))
        rows.append({Tr("Tracking:"), DocumentFollowUpText(data)});
    AddRow(rows, Tr("Evaluation:"), EvaluationText(document, Tr("Priority: "), kLineBreak));
    AddRow(rows, Tr("Status:"), StatusText(document));
    AddRow(rows, Tr("Settings:"), SettingsText(document));
    return rows;
}

QString DocumentFollowUpText(const TDocumentPreviewData& data)
{
    // Checks for the row itself, so it can also be called for a document without a follow-up.
    return HasRow(data.watch) ? FollowUpText(*data.watch, data.userName) : QString();
}

// Makes up to three lines: the document with its receiver, the comment, and the evaluation. Unlike
// the preview, the receiver is written on one line and without title, zip code and city.
QList<TJournalLine> DocumentJournalLines(DataSet& document, DataSet& address, DataSet& person)
{
    QString receiver;
    if (!person.IsEmpty() && !Trimmed(person, kName).isEmpty())
        receiver += u' ' + Trimmed(person, kName);
    if (!address.IsEmpty())
        for (const QString& field : {kName, kAddress1, kAddress2})
            if (!Trimmed(address, field).isEmpty())
                receiver += u' ' + Trimmed(address, field);
    // Each piece brought its own leading blank, so the direction word is put directly in front: "
    // N A" with direction "I" becomes "from N A". Without any piece no direction word is written.
    if (!receiver.trimmed().isEmpty()) {
        const QString direction = Text(document, kDirection);
        receiver = (direction == QLatin1String("I")   ? Tr("from")
                    : direction == QLatin1String("O") ? Tr("to")
                                                      : Tr("address")) +
                   receiver;
    }
    QList<TJournalLine> lines{{Tr("Document"), kDataRowHeadLevel, Text(document, kDocName) + u' ' + receiver}};
    const QString comment = Text(document, kComment);
    if (!comment.trimmed().isEmpty())
        lines.append({QString(), kDataRowSubKeywordLevel, OneLine(comment)});
    const QString evaluation = EvaluationText(document, Tr("Priority") + QStringLiteral(": "), kLineBreak);
    if (!evaluation.isEmpty()) {
        const QString validated = Text(document, kValidated);
        // Without an evaluation the text is the bare comment, which then goes out without the
        // "Evaluation: " heading.
        const bool evaluated = validated != QLatin1String("U") && !validated.isEmpty();
        lines.append(
            {QString(), kDataRowSubKeywordLevel, evaluated ? Tr("Evaluation") + QStringLiteral(": ") + evaluation : evaluation});
    }
    return lines;
}

// Fetches the document, shows it and hands its dataset to the caller; the dataset is empty when
// the row was not found. A version of -1 asks for the document itself, any other value for that
// stored version.
std::unique_ptr<DataSet> FillDocumentPreviewFrame(TfrmDataRowPreViewRich& frame, const FacadeSession& session, int dataRowId,
                                                  int version, const QString& caption, const TDocumentPreviewOptions& options)
{
    TDocumentPreviewData data;
    std::unique_ptr<DataSet> document, attachments, address, person, watch;
    if (version == -1) {
        std::tie(document, attachments, address, person, watch) = FacadeProxy::Call(session, DocumentFacade::GetDocument,
                                                                                    dataRowId);
    } else {
        // This call brings no follow-up, so watch stays null and the tracking row drops out.
        std::tie(document, attachments, address, person) = FacadeProxy::Call(session, DocumentFacade::GetDocumentVersion,
                                                                             dataRowId, version);
    }
    if (!document->IsEmpty()) {
        // Replaces the whole structure, so the completion with sent state and user lookup has to
        // come after it. The pointers stay valid because the owning variables live until the
        // function returns.
        data = {document.get(), attachments.get(), address.get(), person.get(), watch.get()};
        CompleteDocumentPreviewData(data, session);
    }
    // Also called for an empty document: the frame then shows its image and caption without rows.
    ShowDocumentPreview(frame, data, caption, options);
    return document;
}

void CompleteDocumentPreviewData(TDocumentPreviewData& data, const FacadeSession& session)
{
    // The row id and version come from the document's current row, so the document must not be
    // empty here.
    const int dataRowId = data.document->FieldByName(kDataRowId).AsInteger();
    auto sentMessages = FacadeProxy::Call(session, DocumentFacade::GetSentMessages, dataRowId);
    data.sent = SentStateOf(*sentMessages, data.document->FieldByName(kVersion).AsInteger(), data.sentAt);
    // The name is looked up when the follow-up text is built, not here. The function captures
    // nothing and so does not depend on data; without frame data it answers an empty name.
    data.userName = [](int userDataId) {
        TZVFrameData* frameData = FrameData();
        return frameData ? frameData->GetUserByDataID(userDataId).Name() : QString();
    };
}

void ShowDocumentPreview(TfrmDataRowPreViewRich& frame, const TDocumentPreviewData& data, const QString& caption,
                         const TDocumentPreviewOptions& options)
{
    // Filling is bracketed by BeginLoad and EndLoad, and EndLoad is reached with or without a
    // document.
    frame.BeginLoad();
    frame.SetModuleImage(kPreviewImageIndex);
    frame.SetCaption(caption.isEmpty() ? Tr("Document") : caption);
    if (data.document && !data.document->IsEmpty()) {
        frame.LoadHeaderFromDataSet(*data.document);
        int row = 0;
        // Empty rows were already left out of the list, so the row numbers run on without gaps.
        for (const TPreviewRow& preview : DocumentPreviewRows(data, options))
            frame.SetTextRow(row++, preview.caption, preview.text);
    }
    frame.EndLoad();
}

TfrmDataRowPreViewRich* CreateDocumentPreviewFrame(QWidget* owner, const FacadeSession& session, int dataRowId)
{
    // Held by the unique_ptr while it is filled, so an exception from the facade calls deletes the
    // half-filled frame; release then gives it to the caller.
    auto frame = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillDocumentPreviewFrame(*frame, session, dataRowId, -1);
    return frame.release();
}

void RenderDocumentRowPreview(const FacadeSession& session, IDataRow& target)
{
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(session, DocumentFacade::GetDocument,
                                                                             target.GetDataRowID());
    // A row that was not found adds nothing to the target.
    if (document->IsEmpty())
        return;
    for (const TJournalLine& line : DocumentJournalLines(*document, *address, *person))
        target.AddTextItem(line.caption, line.level, line.text);
}

} // namespace qor
