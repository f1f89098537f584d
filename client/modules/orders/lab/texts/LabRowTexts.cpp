/*
 * Renders lab results and lab orders in two forms: as captioned rows in a preview frame, and as
 * text and rich items of a data row. Both forms take the dataset tuple from the facade, move its
 * cursors to the first record and then walk the detail datasets. For results, the lines of all
 * groups sit in one dataset, which is filtered to one group at a time while its table is built.
 * The Load functions bracket their work with BeginLoad and EndLoad; the Render functions only add
 * items to the target.
 */
#include "LabRowTexts.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "IDataRow.h"
#include "LabPreviewTexts.h"
#include "PreviewTables.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace qor::LabRowTexts {

namespace {

using namespace LabFacade::Fields;
using namespace LabPreviewTexts;

QString Tr(const char* text)
{
    // These texts have a translation context of their own, so "Urgent" here is translated
    // separately from the one in LabPreviewTexts.
    return QCoreApplication::translate("LabRowTexts", text);
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

QString SampleTimeText(const Field& field)
{
    return field.IsNull() ? QString() : ShortDateTime(field.AsDateTime());
}

void AddIfGiven(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& value)
{
    if (!value.isEmpty())
        preview.AddTextRow(caption, value);
}

QString JoinIfGiven(const QString& first, const QString& separator, const QString& second)
{
    // Only the second part decides about the separator: "Hb" and "Blood" give "Hb, Blood", and
    // "Hb" with an empty second part stays "Hb".
    return second.isEmpty() ? first : first + separator + second;
}

// Name and Address1 of the laboratory, " - Urgent" for an urgent row.
QString ExportHeadText(const DataSet& laboratory, const DataSet& head)
{
    QString text = Text(laboratory, kName) + u' ' + Text(laboratory, kAddress1);
    if (Text(head, kPriority) == QLatin1String("S"))
        text += QStringLiteral(" - ") + Tr("Urgent");
    return text;
}

// The sample of a group: its time, specimen and location.
QString SampleText(const DataSet& group)
{
    return JoinIfGiven(SampleTimeText(group.FieldByName(kSampleTime)) + u' ' + Text(group, kSpecimen), QStringLiteral(", "),
                       Text(group, kLocation));
}

// The lines filtered to the group for the duration of the call.
template <typename Use>
void WithGroupLines(DataSet& lines, const DataSet& group, Use use)
{
    // Taken by value, since the filter stays set on the dataset after this function returns and a
    // reference to the local would dangle.
    const QVariant groupId = group.FieldByName(kGroupID).Value();
    lines.SetFilter([groupId](const Record& line) { return line[kGroupID].Value() == groupId; });
    lines.SetFiltered(true);
    use();
    // Switches filtering off again, so the dataset is whole for the next group. The filter
    // function itself remains until the next call replaces it.
    lines.SetFiltered(false);
}

QTextCharFormat TextFormat(int style)
{
    return RichCharFormat(RichViewStyle().RVStyle(), style);
}

QTextBlockFormat JournalBlock()
{
    return RichBlockFormat(RichViewStyle().RVStyle(), RichViewStyles::kJournalTextPara);
}

// The lines an analysis takes in the table: its values, then each attachment and comment.
QStringList SpanningTexts(const DataSet& analysis)
{
    // Holds just the texts that go below the values; the values themselves become columns in
    // BuildAnalysisTable. An attached text or image is mentioned, not shown.
    QStringList texts;
    if (!analysis.FieldByName(kResultText).IsNull())
        texts << Tr("See attached text.");
    if (!analysis.FieldByName(kResultImage).IsNull())
        texts << Tr("See attached image.");
    if (const QString comment = Text(analysis, kAnalysisComment); !comment.isEmpty())
        texts << comment;
    return texts;
}

QTextDocumentFragment CommentBlock(const QString& comment, bool deleted)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Set before the text goes in, so that paragraphs made from line breaks in the comment take
    // over the same format.
    cursor.setBlockFormat(JournalBlock());
    cursor.insertText(comment, TextFormat(deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText));
    // The fragment holds its own copy of the content and therefore outlives the local document.
    return QTextDocumentFragment(&document);
}

void BeginPreview(TfrmDataRowPreViewRich& preview, const DataSet& head, const QString& caption, int imageIndex)
{
    // Opens the load that the calling function must close with EndLoad. Both callers test for an
    // empty head first, so an empty set leaves the preview as it was.
    preview.BeginLoad();
    preview.SetModuleImage(imageIndex);
    preview.LoadHeaderFromDataSet(head);
    preview.SetCaption(caption);
}

QString SentText(const TLabSent& sent)
{
    const QString at = QStringLiteral(" (") + DateTimeToShortStr(sent.at) + u')';
    switch (sent.state) {
    case TLabSentState::OtherVersionSent:
        return Tr("Previous version has been sent") + at;
    case TLabSentState::ThisVersionSent:
        return Tr("This order has been sent") + at;
    case TLabSentState::NotSent:
        // Falls through to the empty text, for which AddIfGiven adds no "Sent:" row.
        break;
    }
    return QString();
}

// An ordered analysis: name, specimen, location, and its sample time when set.
QString OrderedAnalysisText(const DataSet& item)
{
    QString text = JoinIfGiven(Text(item, kAnalysis), QStringLiteral(", "), Text(item, kSpecimen));
    text = JoinIfGiven(text, QStringLiteral(", "), Text(item, kLocation));
    if (const Field& time = item.FieldByName(kSampleTime); !time.IsNull()) {
        const QDateTime moment = time.AsDateTime();
        // The separator depends on the time: "Hb, Blood" is followed by a comma and the date at
        // midnight, but by a blank, the date and the time otherwise.
        text += moment.time() == QTime(0, 0) ? QStringLiteral(", ") + ShortDateTime(moment) : u' ' + ShortDateTime(moment);
    }
    return text;
}

} // namespace

// Builds one table line per analysis with three cells. A pathological "CRP" with result 45, unit
// "mg/L" and range "0-5" gives "*CRP", "45 mg/L" and "(0-5)". The third cell stays in place, but
// empty, when there is no range, so the columns keep their positions. The walk honours a filter on
// the dataset, which WithGroupLines relies on.
QTextDocumentFragment BuildAnalysisTable(DataSet& analyses, bool deleted)
{
    QList<TPreviewTableLine> lines;
    for (analyses.First(); !analyses.Eof(); analyses.Next()) {
        const bool pathological = analyses.FieldByName(kPathological).AsBoolean();
        const QString range = Text(analyses, kRange);
        lines.append({{(pathological ? QStringLiteral("*") : QString()) + Text(analyses, kAnalysis),
                       Text(analyses, kResult) + u' ' + Text(analyses, kUnit), range.isEmpty() ? QString() : u'(' + range + u')'},
                      SpanningTexts(analyses),
                      pathological});
    }
    return BuildPreviewTable(lines, deleted);
}

void LoadResultPreview(TfrmDataRowPreViewRich& preview, LabFacade::ResultSet& set)
{
    // The names bind by position to the facade's tuple and refer to its own datasets, so the
    // cursor moves below are visible to the caller.
    auto& [result, groups, lines, sender, medication, sixth] = set;
    if (result->IsEmpty())
        return;
    result->First();
    sender->First();
    BeginPreview(preview, *result, Tr("Lab"), kResultImageIndex);
    if (!sender->IsEmpty())
        preview.AddTextRow(Tr("From:"), JoinIfGiven(Text(*sender, kName), QStringLiteral(", "), Text(*sender, kAddress1)));
    // A result shows its priority only when urgent, unlike the order preview, which always has
    // this row.
    if (Text(*result, kPriority) == QLatin1String("S"))
        preview.AddTextRow(Tr("Priority:"), Tr("Urgent"));
    // Trimmed before the test, so a status of blanks counts as none.
    if (const QString status = Text(*result, kStatus).trimmed(); !status.isEmpty())
        preview.AddTextRow(Tr("Status:"), StatusText(status));
    for (groups->First(); !groups->Eof(); groups->Next()) {
        preview.AddTextRow(Tr("Sample:"), SampleText(*groups));
        WithGroupLines(*lines, *groups, [&] {
            // Runs while the filter is on, so this asks whether the current group has lines. A
            // group without any keeps its "Sample:" row and gets no table.
            if (!lines->IsEmpty())
                preview.AddTableRow(Tr("Analysis:"), BuildAnalysisTable(*lines, false));
        });
    }
    AddIfGiven(preview, Tr("Obs. Comment:"), Text(*result, kObserversComment));
    AddIfGiven(preview, Tr("Anamnesis:"), Text(*result, kAnamnesis));
    AddIfGiven(preview, Tr("Medication:"), MedicationText(*medication));
    // Added even when the name is empty, as are "Referred by:" and "Reply to:" in the order
    // preview; the optional rows go through AddIfGiven.
    preview.AddTextRow(Tr("Referred by:"), UserName(result->FieldByName(kReferredBy)));
    AddIfGiven(preview, Tr("Comment:"), Text(*result, kComment));
    preview.EndLoad();
}

void LoadOrderPreview(TfrmDataRowPreViewRich& preview, LabFacade::OrderSet& set, const TLabSent& sent)
{
    auto& [order, items, addInfo, receiver, medication, copyTo] = set;
    if (order->IsEmpty())
        return;
    order->First();
    receiver->First();
    BeginPreview(preview, *order, Tr("Lab order"), kOrderImageIndex);
    if (!receiver->IsEmpty())
        preview.AddTextRow(Tr("To:"), JoinIfGiven(Text(*receiver, kName), QStringLiteral(", "), Text(*receiver, kAddress1)));
    AddIfGiven(preview, Tr("Sent:"), SentText(sent));
    preview.AddTextRow(Tr("Order Id:"), QString::number(order->FieldByName(kDataRowID).AsInteger()));
    preview.AddTextRow(Tr("Priority:"), PriorityText(Text(*order, kPriority)));
    if (const Field& requested = order->FieldByName(kRequestedSampleTime); !requested.IsNull())
        preview.AddTextRow(Tr("Requested sample time"), ShortDateTime(requested.AsDateTime()));
    // The ordered analyses share one row, one analysis a line. The row is added even when the
    // order has none.
    QStringList analyses;
    for (items->First(); !items->Eof(); items->Next())
        analyses << OrderedAnalysisText(*items);
    preview.AddTextRow(Tr("Analysis:"), analyses.join(u'\n'));
    AddIfGiven(preview, Tr("Referral comment:"), Text(*order, kReferralComment));
    AddIfGiven(preview, Tr("Anamnesis:"), Text(*order, kAnamnesis));
    AddIfGiven(preview, Tr("Medication:"), MedicationText(*medication));
    preview.AddTextRow(Tr("Referred by:"), UserName(order->FieldByName(kReferredBy)));
    preview.AddTextRow(Tr("Reply to:"), UserName(order->FieldByName(kReplyTo)));
    AddIfGiven(preview, Tr("Copy to:"), CopyToText(*copyTo));
    AddIfGiven(preview, Tr("Comment:"), Text(*order, kComment));
    preview.EndLoad();
}

void RenderResultRow(IDataRow& target, LabFacade::ResultSet& set)
{
    auto& [result, groups, lines, sender, medication, sixth] = set;
    // Stricter than the preview: a set with several results is left out as well as an empty one,
    // and the target gets no items.
    if (result->RecordCount() != 1)
        return;
    result->First();
    sender->First();
    // Reaches the table and the closing comment, where it selects the struck-out style. The items
    // added as plain text do not take it.
    const bool deleted = result->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    target.AddTextItem(Tr("Lab result"), kDataRowHeadLevel, ExportHeadText(*sender, *result));
    if (const QString status = Text(*result, kStatus).trimmed(); !status.isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, StatusText(status));
    if (const QString comment = Text(*result, kObserversComment); !comment.isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, comment);
    for (groups->First(); !groups->Eof(); groups->Next()) {
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Tr("Sample") + u' ' + SampleText(*groups));
        if (const QString comment = Text(*groups, kGroupComment); !comment.isEmpty())
            target.AddTextItem(QString(), kDataRowSubKeywordLevel, comment);
        WithGroupLines(*lines, *groups, [&] {
            if (!lines->IsEmpty())
                target.AddRichItem(QString(), kDataRowSubKeywordLevel, BuildAnalysisTable(*lines, deleted));
        });
    }
    // A rich item and not a text item, because the comment of a deleted result has to be struck
    // out.
    if (const QString comment = Text(*result, kComment); !comment.isEmpty())
        target.AddRichItem(QString(), kDataRowSubKeywordLevel, CommentBlock(comment, deleted));
}

// Gives a shorter account than the preview: the heading, the requested sample time, the names of
// the analyses and the comment. Like RenderResultRow, it adds nothing unless the set holds exactly
// one record.
void RenderOrderRow(IDataRow& target, LabFacade::OrderSet& set)
{
    auto& [order, items, addInfo, receiver, medication, copyTo] = set;
    if (order->RecordCount() != 1)
        return;
    order->First();
    receiver->First();
    target.AddTextItem(Tr("Lab order"), kDataRowHeadLevel, ExportHeadText(*receiver, *order));
    if (const Field& requested = order->FieldByName(kRequestedSampleTime); !requested.IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel,
                           Tr("Requested sample time") + u' ' + ShortDateTime(requested.AsDateTime()));
    QStringList analyses;
    // Takes the analysis name alone, indented by two blanks, without the specimen, location and
    // time that OrderedAnalysisText adds for the preview.
    for (items->First(); !items->Eof(); items->Next())
        analyses << QStringLiteral("  ") + Text(*items, kAnalysis);
    if (!analyses.isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, analyses.join(u'\n'));
    if (const QString comment = Text(*order, kComment); !comment.isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, comment);
}

} // namespace qor::LabRowTexts
