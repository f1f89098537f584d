/*
 * Ties the attention signals to the client: it registers the frames for each command, calls the
 * facade for counting and discontinuing, and turns signal records into previews and prints. Print
 * rows are copied into a data set of their own, with the kind code replaced by its text, before a
 * card or list report runs on them. The two previews, one in rows and one as text items, take the
 * rules for ATC code and discontinued signals from AttentionRows.
 */
#include "Attention_Data.h"

#include "AttentionFacade.h"
#include "AttentionRows.h"
#include "AttentionType.h"
#include "Attention_Edit.h"
#include "Attention_Mini.h"
#include "Attention_OverView.h"
#include "Attention_View.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "JournalRowFields.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QComboBox>

namespace qor {

namespace {

using namespace AttentionFacade::Fields;

// Copied as they stand; Category is printed as its kind text.
const QStringList kPrintedFields = {kText, kComment, kATCCode, kATCCodeDesc, kCanceledDate};
constexpr int kPrintedCategorySize = 50;

// The field's value as text, for the record the data set stands on.
QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// The printed rows: the journal fields, the kind text and the copied fields of every source row.
void FillPrintRows(DataSet& print, DataSet& rows)
{
    // All fields are defined before the first Append, so every copied value has a field to land
    // in.
    AddJournalRowFields(print);
    print.AddFieldDef({kCategory, FieldType::String, kPrintedCategorySize});
    CopyFieldDefs(print, rows, kPrintedFields);
    // Walks the whole source and leaves it at its end; a caller that needs its position has to
    // restore it.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, kPrintedFields);
        // Category holds the text here and not the code, which is what later lets the list sort by
        // kind text.
        print.FieldByName(kCategory).SetAsString(TAttentionType::GetText(Text(rows, kCategory)));
        FillJournalRowFields(print, rows);
        print.Post();
    }
}

} // namespace

TZVAttentionData::TZVAttentionData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus, AttentionFacade::AttentionModule())
{
    SetCaption(tr("Attention"));
    AddRowActions({QStringLiteral("act07Newattention"), tr("Attention"), tr("New attention"), QStringLiteral("muNewattention")},
                  {QStringLiteral("act07Viewattention"), tr("Attentions"), tr("Attentions overview"),
                   QStringLiteral("muViewattention")},
                  kImageIndex);
    AddFrames();
    // Takes the overview and new actions, so it has to stay after AddRowActions.
    SetNavigatorNode({ngCasebook, {}, OverviewAction(), 0, NewAction()});
}

TZVAttentionData::~TZVAttentionData() = default;

void TZVAttentionData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    // The same frame class serves New and Edit and tells them apart by its view state.
    frames.AddFrame<TfrmAttentionEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmAttentionEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmAttentionView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmAttentionOverView>(TModuleCommand::mcOverView);
    frames.AddMiniPanel<TfrmAttentionMini>(QStringLiteral("0"), tr("Attentions"), kMiniDefaultSize);
}

bool TZVAttentionData::HasAttentions() const
{
    // Needs a party, since its journal type is read without a check; only signals of that journal
    // type count.
    return FacadeProxy::Call(Session(), AttentionFacade::GetAttentionCount, PartyPatientID(), Party()->JournalTypeID()) > 0;
}

QString TZVAttentionData::PatientSex() const
{
    // Without a party the sex is empty, and TAttentionType then offers every kind.
    return Party() ? Party()->Patient().Sex() : QString();
}

QString TZVAttentionData::GetKindText(const QString& code) const
{
    // Only the first character counts, so "A1" gives the same text as "A".
    return code.isEmpty() ? QString() : TAttentionType::GetText(code.left(1));
}

void TZVAttentionData::FillKindList(QComboBox& list) const
{
    const TAttentionType kinds(PatientSex());
    list.clear();
    // The code travels as item data because the position varies: "N" is at index 5 in the full
    // list but at index 3 for sex "M".
    for (int i = 0; i < kinds.Count(); ++i)
        list.addItem(kinds.GetName(i), kinds.GetCode(i));
}

void TZVAttentionData::DiscontinueAttention(int dataRowID, int version, const QString& comment) const
{
    FacadeProxy::Call(Session(), AttentionFacade::DiscontinueAttention, dataRowID, version, Party()->CareLiable().ID(),
                      Party()->GetDataDate(), comment);
}

QString TZVAttentionData::PreviewCaption() const
{
    return tr("Attention");
}

void TZVAttentionData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const QString category = Text(row, kCategory);
    // Each call's result plus one is the place of the next row, so a line that is left out leaves
    // no gap.
    int next = preview.SetTextRow(0, tr("Text:"), Text(row, kText)) + 1;
    // An unspecified signal has no kind worth naming, so its category row is left out.
    if (category != kUnspecifiedCode)
        next = preview.SetTextRow(next, tr("Category:"), GetKindText(category)) + 1;
    if (!AttentionRows::AtcCode(row).isEmpty())
        next = preview.SetTextRow(next, tr("ATC:"), Text(row, kATCCode) + QStringLiteral(" - ") + Text(row, kATCCodeDesc)) + 1;
    if (!Text(row, kComment).isEmpty())
        next = preview.SetTextRow(next, tr("Comment:"), Text(row, kComment)) + 1;
    if (!AttentionRows::IsCurrent(row))
        preview.SetTextRow(next, tr("Discontinued"), AttentionRows::DiscontinuedText(row));
}

bool TZVAttentionData::PrintAttentions(const QString& reportName, DataSet& rows, bool directPrint)
{
    // An unknown name answers true before any data is read, so the caller does not take it for a
    // cancelled print.
    if (reportName != kAttentionCardReport && reportName != kAttentionListReport)
        return true;
    DataSet print;
    FillPrintRows(print, rows);
    const bool list = reportName == kAttentionListReport;
    // Groups by the kind text that FillPrintRows stored, with the newest first inside each kind. A
    // card keeps the order of its source.
    if (list)
        print.SetSort(QStringLiteral("Category, DataDate DESC"));
    return PrintCardOrList(ReportRunner(), Party(), reportName, !list, print, QStringLiteral("Attention"), directPrint);
}

bool TZVAttentionData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintAttentions(kAttentionCardReport, row, directPrint);
}

void TZVAttentionData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModule::AttachModuleList(list);
    // The list may be null, and the indicator button belongs to casebook containers only;
    // elsewhere just the base class's part is done.
    if (list && Party() && Party()->GetContainerType() == ContainerType::ctCasebook)
        ModuleButton().Attach(*list, *OverviewAction());
}

void TZVAttentionData::RenderDataRowPreview(IDataRow& target)
{
    TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one record, such as a row that no longer exists, leaves the target
    // untouched.
    if (row->RecordCount() != 1)
        return;
    row->First();
    const QString category = Text(*row, kCategory);
    // Without a kind to show, the text stands directly beside the heading; otherwise the heading
    // stays empty and the text goes under its kind.
    if (category == kUnspecifiedCode) {
        target.AddTextItem(tr("Attention"), kDataRowHeadLevel, Text(*row, kText));
    } else {
        target.AddTextItem(tr("Attention"), kDataRowHeadLevel, QString());
        target.AddTextItem(GetKindText(category), kDataRowSubKeywordLevel, Text(*row, kText));
    }
    if (!AttentionRows::AtcCode(*row).isEmpty())
        target.AddTextItem(tr("ATC:").chopped(1), kDataRowSubKeywordLevel, Text(*row, kATCCode));
    if (!Text(*row, kComment).isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
    if (!AttentionRows::IsCurrent(*row))
        target.AddTextItem(tr("Discontinued"), kDataRowSubKeywordLevel, AttentionRows::DiscontinuedText(*row));
}

TZVAttentionData& AttentionModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVAttentionData>(frame);
}

bool RegisterAttentionModule()
{
    return RegisterModule<TZVAttentionData>();
}

} // namespace qor
