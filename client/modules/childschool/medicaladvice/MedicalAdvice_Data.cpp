/*
 * Fetches, stores, previews and prints medical advice, with the facade calls made in the module's
 * session. An advice is a row plus two lists of entries, and the three travel together as one
 * record. Preview and journal lines join the entries by a plain comma, while printouts build an
 * extra recordset in which names and entries are text columns. Printing runs from PrintCard or
 * directly from PrintAdvice into PrintRows, and the result goes to the shared journal printing.
 */
#include "MedicalAdvice_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "HealthIssueFacade.h"
#include "IDataRow.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdvice_Edit.h"
#include "MedicalAdvice_Mini.h"
#include "MedicalAdvice_OverView.h"
#include "MedicalAdvice_View.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace MedicalAdviceFacade::Fields;

// Columns that exist only in the print recordset. They are added to the copied fields of the row,
// and the two sizes below are the lengths of these text fields.
const QString kPrintHealthIssue = QStringLiteral("HealthIssueName");
const QString kPrintGivenTo = QStringLiteral("GivenTo");
const QString kPrintGivenBy = QStringLiteral("GivenBy");
constexpr int kPrintHealthIssueSize = 50;
constexpr int kPrintEntriesSize = 100;

// Moves the three recordsets out of the facade's record into the module's own type. The parameter
// is taken by value and bound by reference, so ownership passes on and no recordset is copied.
TMedicalAdviceRecord RecordOf(MedicalAdviceFacade::MedicalAdviceRecord record)
{
    auto& [row, givenTo, givenBy] = record;
    return {std::move(row), std::move(givenTo), std::move(givenBy)};
}

// The texts of every entry joined by ",", as the preview and the journal show them.
QString JoinedEntries(DataSet& entries, const QString& textField)
{
    // "Home" and "School" give "Home,School", and no entries give an empty text. The loop moves
    // the cursor of the recordset and leaves it at the end.
    QStringList texts;
    for (entries.First(); !entries.Eof(); entries.Next())
        texts << entries.FieldByName(textField).AsString();
    return texts.join(QLatin1Char(','));
}

// Reads from the record the cursor stands on, so the caller has to position the recordset first.
int IntOf(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsInteger();
}

} // namespace

QStringList EntryTexts(DataSet& entries, const QString& textField, int dataRowId, int version)
{
    QStringList texts;
    // Both the id and the version must match, because the set may hold entries of several rows and
    // of several versions of one row. For row 7 version 2, an entry of row 7 version 1 is passed
    // over.
    for (entries.First(); !entries.Eof(); entries.Next())
        if (IntOf(entries, QStringLiteral("DataRowID")) == dataRowId && IntOf(entries, QStringLiteral("Version")) == version)
            texts << entries.FieldByName(textField).AsString();
    return texts;
}

QString PrintedEntries(DataSet* entries, const QString& textField)
{
    // A null pointer means that the caller passed no list, which prints the same as a list without
    // entries.
    if (!entries)
        return {};
    QString text;
    for (entries->First(); !entries->Eof(); entries->Next())
        text += entries->FieldByName(textField).AsString() + QStringLiteral(", ");
    // The blank after the last comma has to go first, or the test for a final comma would not
    // match. "Home" and "School" grow to "Home, School, ", are trimmed to "Home, School," and end
    // as "Home, School".
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

TZVMedicalAdviceData::TZVMedicalAdviceData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus, MedicalAdviceFacade::MedicalAdviceModule())
{
    SetCaption(tr("Medical advice"));
    AddRowActions({QStringLiteral("act07NewMedicalAdvice"), tr("Medical advice"), tr("New medical advice"),
                   QStringLiteral("muNewMedicalAdvice")},
                  {QStringLiteral("act07ViewMedicalAdvice"), tr("Medical advice"), tr("Medical advice"),
                   QStringLiteral("muViewMedicalAdvice")},
                  kImageIndex);
    AddFrames();
}

void TZVMedicalAdviceData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmMedicalAdviceMini>(QStringLiteral("0"), tr("Medical advice"), TfrmMedicalAdviceMini::kDefaultSize);
    frames.AddFrame<TfrmMedicalAdviceOverView>(TModuleCommand::mcOverView);
    // The same frame class serves new and existing advice. It is registered once per command.
    frames.AddFrame<TfrmMedicalAdviceEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmMedicalAdviceEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmMedicalAdviceView>(TModuleCommand::mcView);
}

TMedicalAdviceRecord TZVMedicalAdviceData::NewRecord() const
{
    return RecordOf(FacadeProxy::Call(Session(), MedicalAdviceFacade::GetNewMedicalAdvice));
}

TMedicalAdviceRecord TZVMedicalAdviceData::Record(int dataRowId, int version) const
{
    // The default -1 is no real version number but asks for the newest one, which has a facade
    // call of its own.
    if (version == -1)
        return RecordOf(FacadeProxy::Call(Session(), MedicalAdviceFacade::GetMedicalAdvice, dataRowId));
    return RecordOf(FacadeProxy::Call(Session(), MedicalAdviceFacade::GetMedicalAdviceVersion, dataRowId, version));
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::SaveRecord(DataSet& row, DataSet& givenTo, DataSet& givenBy) const
{
    // The row and both entry lists go in one call, so that they are stored together as one
    // version.
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::SaveMedicalAdvice, row, givenTo, givenBy);
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::GivenToTerms() const
{
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::GetGivenToTerms);
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::GivenByTerms() const
{
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::GetGivenByTerms);
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::PatientGivenTo() const
{
    // One call brings the entries for the whole casebook, chosen by patient and casebook type, so
    // a list need not ask for each row. It reads the party, which therefore has to be set.
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::GetPatientGivenTo, PartyPatientID(), Party()->JournalTypeID());
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::PatientGivenBy() const
{
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::GetPatientGivenBy, PartyPatientID(), Party()->JournalTypeID());
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::HealthIssues() const
{
    return FacadeProxy::Call(Session(), MedicalAdviceFacade::GetPatientHealthIssues, PartyPatientID(), Party()->JournalTypeID());
}

QString TZVMedicalAdviceData::HealthIssueName(int dataRowId) const
{
    const std::unique_ptr<DataSet> issue = FacadeProxy::Call(Session(), HealthIssueFacade::kRows.GetDataRow, dataRowId);
    // An id without a row gives an empty name, so callers can pass on the field of the advice
    // without checking it first. Each call of this method asks the facade anew.
    if (issue->IsEmpty())
        return {};
    issue->First();
    return issue->FieldByName(HealthIssueFacade::Fields::kName).AsString();
}

QString TZVMedicalAdviceData::PreviewCaption() const
{
    return tr("Medical advice");
}

void TZVMedicalAdviceData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // Asks for exactly the version of the row shown, so an older version appears with the entries
    // it had then. The journal lines in RenderDataRowPreview use the newest version instead.
    const TMedicalAdviceRecord record = Record(IntOf(row, QStringLiteral("DataRowID")), IntOf(row, QStringLiteral("Version")));
    preview.SetTextRow(0, tr("Given to:"), JoinedEntries(*record.givenTo, kGivenToText));
    preview.SetTextRow(1, tr("By means of:"), JoinedEntries(*record.givenBy, kGivenByText));
    preview.SetTextRow(2, tr("Regarding healthissue:"), HealthIssueName(IntOf(row, kHealthIssuesDataRowId)));
    preview.SetTextRow(3, tr("Comment:"), row.FieldByName(kComment).AsString());
}

void TZVMedicalAdviceData::RenderDataRowPreview(IDataRow& target)
{
    // Lives until the method returns, so the wait state also ends on the early return below.
    const TFrameDataWaitScope wait;
    const TMedicalAdviceRecord record = Record(target.GetDataRowID());
    // Without exactly one row there is nothing to show, and the target gets no lines at all.
    if (record.row->RecordCount() != 1)
        return;
    const DataSet& row = *record.row;
    // The reference above refers to the same recordset, so moving the cursor here is what makes
    // its fields readable below.
    record.row->First();
    const QString gap = QStringLiteral("  ");
    const QString blank = QStringLiteral(" ");
    // The head line names the module. The lines after it get a blank as keyword and carry their
    // own label in the text.
    target.AddTextItem(tr("Medical advice"), kDataRowHeadLevel,
                       tr("Regarding healthissue:") + blank + HealthIssueName(IntOf(row, kHealthIssuesDataRowId)));
    target.AddTextItem(blank, kDataRowSubKeywordLevel, tr("Given to:") + gap + JoinedEntries(*record.givenTo, kGivenToText));
    target.AddTextItem(blank, kDataRowSubKeywordLevel, tr("By means of:") + gap + JoinedEntries(*record.givenBy, kGivenByText));
    target.AddTextItem(blank, kDataRowSubKeywordLevel, tr("Comment:") + gap + row.FieldByName(kComment).AsString());
}

std::unique_ptr<DataSet> TZVMedicalAdviceData::PrintRows(DataSet& rows, bool card, DataSet* givenTo, DataSet* givenBy) const
{
    using namespace FieldDefBuilders;
    // The names of all fields in the source rows. The same list is used for the definitions and
    // later for the values, so the two cannot differ.
    QStringList copied;
    for (const FieldDef& def : rows.FieldDefs())
        copied << def.name;
    auto print = std::make_unique<DataSet>();
    CopyFieldDefs(*print, rows, copied);
    print->AddFieldDef(Text(kPrintHealthIssue, kPrintHealthIssueSize));
    // A list always gets both entry columns, while a card gets only those whose entries were
    // passed. A card with givenTo alone has a GivenTo column and no GivenBy column.
    const bool withGivenTo = !card || givenTo;
    const bool withGivenBy = !card || givenBy;
    if (withGivenTo)
        print->AddFieldDef(Text(kPrintGivenTo, kPrintEntriesSize));
    if (withGivenBy)
        print->AddFieldDef(Text(kPrintGivenBy, kPrintEntriesSize));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print->Append();
        CopyFieldValues(*print, rows, copied);
        // The name is cut to the length of its column, so of a name with 60 characters the first
        // 50 are printed.
        print->FieldByName(kPrintHealthIssue)
            .SetAsString(HealthIssueName(IntOf(rows, kHealthIssuesDataRowId)).left(kPrintHealthIssueSize));
        // For a card the entries come from the caller, so nothing is loaded. For a list each row
        // costs a facade call here, which reads the entries of its newest version.
        const TMedicalAdviceRecord own = card ? TMedicalAdviceRecord{} : Record(IntOf(rows, QStringLiteral("DataRowID")));
        if (withGivenTo)
            print->FieldByName(kPrintGivenTo).SetAsString(PrintedEntries(card ? givenTo : own.givenTo.get(), kGivenToText));
        if (withGivenBy)
            print->FieldByName(kPrintGivenBy).SetAsString(PrintedEntries(card ? givenBy : own.givenBy.get(), kGivenByText));
        // Completes the record begun by Append, once all its columns are filled.
        print->Post();
    }
    return print;
}

bool TZVMedicalAdviceData::PrintAdvice(const QString& reportName, DataSet& rows, bool directPrint, DataSet* givenTo,
                                       DataSet* givenBy)
{
    // The report name alone decides between the two forms, and any name other than the card's is
    // handled as a list.
    const bool card = reportName == kMedicalAdviceCardReport;
    const std::unique_ptr<DataSet> print = PrintRows(rows, card, givenTo, givenBy);
    QStringList fields{kComment, kPrintHealthIssue};
    // Names only the entry columns that PrintRows really created, so the report is not given a
    // field that the recordset lacks.
    for (const QString& entries : {kPrintGivenTo, kPrintGivenBy})
        if (print->FindField(entries))
            fields << entries;
    PrintJournalRows(ReportRunner(), Party(),
                     {kMedicalAdviceCardReport, kMedicalAdviceListReport, QStringLiteral("MedicalAdvice"), fields}, reportName,
                     *print, directPrint);
    return true;
}

bool TZVMedicalAdviceData::PrintCard(DataSet& row, bool directPrint)
{
    // The cursor has to stand on the row before its id and version are read.
    row.First();
    const TMedicalAdviceRecord record = Record(IntOf(row, QStringLiteral("DataRowID")), IntOf(row, QStringLiteral("Version")));
    // PrintAdvice gets plain pointers to the entries, which the record here owns and keeps alive
    // until printing returns.
    return PrintAdvice(kMedicalAdviceCardReport, row, directPrint, record.givenTo.get(), record.givenBy.get());
}

TZVNavigatorItem* TZVMedicalAdviceData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

TZVMedicalAdviceData& MedicalAdviceModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVMedicalAdviceData>(frame);
}

bool RegisterMedicalAdviceModule()
{
    return RegisterModule<TZVMedicalAdviceData>();
}

} // namespace qor
