/*
 * Registers the procedure module with its frames and actions, and holds what those frames share:
 * list names, display forms for dates and comments, and the row ids the next new-procedure frame
 * copies. Rows arrive as a DataSet, fetched by id through the facade for the journal preview or
 * handed in by the caller for printing. A print run copies them into a DataSet of its own, with
 * list ids turned into names, before the report gets them. Frames reach the module through
 * MeasureModuleOf.
 */
#include "Measure_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DatePrintOptions.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "JournalRowFields.h"
#include "MeasureFacade.h"
#include "Measure_Edit.h"
#include "Measure_Mini.h"
#include "Measure_New.h"
#include "Measure_OverView.h"
#include "Measure_Settings.h"
#include "Measure_View.h"

#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "ZVModuleFrame.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace MeasureFacade;
using namespace MeasureFacade::Fields;

const QString kListName = QStringLiteral("ListName");
const QString kPrintDataSet = QStringLiteral("Measures");

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// "<code> <name>", or the name alone without a code.
QString JournalText(const DataSet& row)
{
    // A code "AB1 " with the name "Dressing" gives "AB1 Dressing". Only a null code leaves out the
    // blank; the edit frames clear the field when the code is empty, so such rows show the name
    // alone.
    const Field& code = row.FieldByName(kCode);
    const QString name = Text(row, kName);
    return code.IsNull() ? name : code.AsString().trimmed() + QLatin1Char(' ') + name;
}

// Defines the columns of the print copy, which must be there before its first row is appended.
// ListName is a column of its own, since the source rows hold just the list's id.
// FieldDefBuilders::Text is written in full because a plain Text names the row reader above.
void AddPrintFields(DataSet& print)
{
    using namespace FieldDefBuilders;
    AddJournalRowFields(print);
    for (const FieldDef& field : {FieldDefBuilders::Text(kName, kNameSize), FieldDefBuilders::Text(kCode, kCodeSize),
                                  Memo(kComment), FieldDefBuilders::Text(kListName, kListNameSize)})
        print.AddFieldDef(field);
}

} // namespace

TZVMeasureData::TZVMeasureData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, MeasureModule())
{
    SetCaption(tr("Procedure"));
    AddRowActions({QStringLiteral("act07NewMeasure"), tr("Procedure"), tr("New procedure"), QStringLiteral("muNewMeasure")},
                  {QStringLiteral("act07ViewMeasure"), tr("Procedures"), tr("Procedures overview"),
                   QStringLiteral("muViewMeasure")},
                  kImageIndex);
    AddFrames();
}

TZVMeasureData::~TZVMeasureData() = default;

QString TZVMeasureData::DateText(const DataSet& row)
{
    const QDateTime date = row.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    return DateToShortStr(row.FieldByName(QStringLiteral("UseTime")).AsBoolean(), date);
}

// "a\r\nb" becomes "a b": a Windows line end leaves a single blank and no stray carriage return.
QString TZVMeasureData::OneLine(QString text)
{
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void TZVMeasureData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TZVMeasureSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmMeasureView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmMeasureEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmMeasureNew>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmMeasureOverView>(TModuleCommand::mcOverView);
    frames.AddMiniPanel<TfrmMeasureMini>(QStringLiteral("0"), tr("Procedure"), TfrmMeasureMini::kDefaultSize);
}

// Asks the facade on each use, so a loop over rows costs one call per row that has a list.
QString TZVMeasureData::MeasureListName(const QVariant& measureListID) const
{
    // A procedure entered as plain text has no list; its null id is answered without a call.
    if (measureListID.isNull())
        return {};
    const FacadeDataSet list = FacadeProxy::Call(Session(), GetMeasureList, measureListID.toInt());
    if (list->RecordCount() != 1)
        return {};
    list->First();
    return Text(*list, ListFields::kName).trimmed();
}

QString TZVMeasureData::PreviewCaption() const
{
    return tr("Procedure");
}

void TZVMeasureData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    preview.SetTextRow(0, tr("Code:"), Text(row, kCode).trimmed());
    preview.SetTextRow(1, tr("Name:"), Text(row, kName));
    preview.SetTextRow(2, tr("Comment:"), OneLine(Text(row, kComment)));
    preview.SetTextRow(3, tr("Register:"), MeasureListName(row.FieldByName(kMeasureListId).Value()));
}

void TZVMeasureData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Unless the id gives exactly one record, nothing is added to what the base class rendered.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Procedure"), kDataRowHeadLevel, JournalText(*row));
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
}

// Copies the rows from first to last and runs the report on the copy. The walk moves the caller's
// cursor and leaves it at the end.
bool TZVMeasureData::PrintMeasures(const QString& reportName, DataSet& rows, bool directPrint)
{
    DataSet print;
    AddPrintFields(print);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        for (const QString& field : {kName, kCode, kComment})
            print.FieldByName(field).SetValue(rows.FieldByName(field).Value());
        print.FieldByName(kListName).SetAsString(MeasureListName(rows.FieldByName(kMeasureListId).Value()));
        FillJournalRowFields(print, rows);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, kPrintDataSet);
    // Reports other than the card get the date options, and directPrint has no effect on them. The
    // report is given the address of options, and options that of print, so RunReport is called
    // while both locals are still in scope.
    if (reportName != kMeasureCardReport) {
        TZVDatePrintOptions options(tr("Measures specific"), TPrintDateOrder::Ascending);
        options.SetDataSet(&print);
        report.SetOptionsFrame(&options);
        RunReport(ReportRunner(), report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(ReportRunner(), report, directPrint);
}

bool TZVMeasureData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintMeasures(kMeasureCardReport, row, directPrint);
}

TZVNavigatorItem* TZVMeasureData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, 0);
}

TZVMeasureData& MeasureModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVMeasureData>(frame);
}

bool RegisterMeasureModule()
{
    return RegisterModule<TZVMeasureData>();
}

} // namespace qor
