/*
 * Shows sick leave certificates in the casebook and prints them. The preview frame gets a table of
 * captions and values, while the journal gets text lines for a certificate fetched anew by its id,
 * followed by the earlier periods of its chain. Both build their texts with the same small
 * helpers, which turn missing values into empty texts so that the callers can leave them out.
 * Printing picks the report by form type.
 */
#include "SickLeaveLv_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "SickLeaveLvTexts.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

QString DateText(const DataSet& row, const QString& field)
{
    const Field& date = row.FieldByName(field);
    return date.IsNull() ? QString() : DateToShortStr(false, date.AsDateTime());
}

// Empty only when code and text are both empty, which lets the preview drop the row. With a code
// alone the blank stays: "O80 ".
QString DiagnosisText(const DataSet& row, const QString& code, const QString& text)
{
    if (Text(row, code).isEmpty() && Text(row, text).isEmpty())
        return {};
    return Text(row, code) + QLatin1Char(' ') + Text(row, text);
}

} // namespace

// Joins only the parts that are set, for example "B, 13, Extension, Continuation, A 7" for form B,
// number 13, extension type A and extension number 7.
QString CertificateSheetText(const DataSet& row)
{
    QString text = Text(row, kFormType) + QStringLiteral(", ") + Text(row, kSequence);
    if (row.FieldByName(kExtension).AsBoolean())
        text += QStringLiteral(", ") + TZVSickLeaveLvData::tr("Extension");
    if (!Text(row, kExtensionType).isEmpty())
        text += QStringLiteral(", ") + TZVSickLeaveLvData::tr("Continuation") + QStringLiteral(", ") +
                Text(row, kExtensionType);
    if (!Text(row, kExtensionSeqID).isEmpty())
        text += QLatin1Char(' ') + Text(row, kExtensionSeqID);
    return text;
}

QString CertificatePeriodText(const DataSet& row)
{
    return DateText(row, kStartDate) + QStringLiteral(" - ") + DateText(row, kEndDate);
}

TZVSickLeaveLvData::TZVSickLeaveLvData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus, SickLeaveLvModule())
{
    SetCaption(tr("SickLeave (LV)"));
    AddRowActions({QStringLiteral("act07NewSickLeaveLv"), tr("Sickleave (LV)"), tr("New sickleave (LV)"),
                   QStringLiteral("muNewSickLeaveLv")},
                  {QStringLiteral("act07ViewSickLeaveLv"), tr("Sickleave (LV)"), tr("Sickleave overview (LV)"),
                   QStringLiteral("muViewSickLeaveLv")},
                  kImageIndex);
    AddPreviewFrame();
}

TZVSickLeaveLvData::~TZVSickLeaveLvData() = default;

// Fetches the whole chain by its origin row and keeps the certificates that end before the shown
// one. For one ending on 24 May, with others ending on 10 and 17 May, the result is 17 May and
// then 10 May. The shown certificate drops out because its end is not before itself; without an
// end date nothing is kept.
FacadeDataSet TZVSickLeaveLvData::EarlierPeriods(const DataSet& row) const
{
    FacadeDataSet chain = FacadeProxy::Call(Session(), GetSickLeaveChain, row.FieldByName(QStringLiteral("PatientID")).AsInteger(),
                                            row.FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                                            row.FieldByName(kOriginDataRowID).AsInteger());
    const Field& end = row.FieldByName(kEndDate);
    const QDate shownEnd = end.IsNull() ? QDate() : end.AsDateTime().date();
    // Captures the date by value, because the filter stays in the returned data set and outlives
    // this function.
    chain->SetFilter([shownEnd](const Record& record) {
        const auto earlierEnd = record[kEndDate];
        return shownEnd.isValid() && !earlierEnd.IsNull() && earlierEnd.AsDateTime().date() < shownEnd;
    });
    chain->SetFiltered(true);
    chain->SetSort(QStringLiteral("EndDate DESC"));
    // Comes after filter and sort, so that the cursor stands on the latest earlier period.
    chain->First();
    return chain;
}

QString TZVSickLeaveLvData::PreviewCaption() const
{
    return tr("SickLeave (LV)");
}

void TZVSickLeaveLvData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const std::pair<QString, QString> rows[] = {
        {tr("Lapa:"), CertificateSheetText(row)},
        {tr("Startdate:"), DateText(row, kStartDate)},
        {tr("Enddate:"), DateText(row, kEndDate)},
        {tr("Employer:"), Text(row, kEmployerName)},
        {tr("Workstatus:"), WorkStatusName(row.FieldByName(kWorkStatus).AsInteger())},
        {tr("Cause:"), SickLeaveCauseName(row.FieldByName(kCauseOfDisability).AsInteger())},
        {tr("Diagnose1:"), DiagnosisText(row, kPreliminaryCode, kPreliminaryDiagnose)},
        {tr("Diagnose2:"), DiagnosisText(row, kSecondaryCode, kSecondaryDiagnose)},
    };
    // The dates stand even when empty (a delivery has no end date).
    const auto alwaysShown = [&](const QString& caption) {
        // Compares translated captions, so these three must stay the same texts as in the table
        // above; otherwise an empty date loses its row.
        return caption == tr("Lapa:") || caption == tr("Startdate:") || caption == tr("Enddate:");
    };
    // Advances only when a row is written, so rows left out leave no gaps.
    int next = 0;
    for (const auto& [caption, value] : rows)
        if (alwaysShown(caption) || !value.isEmpty())
            next = preview.SetTextRow(next, caption, value) + 1;
}

void TZVSickLeaveLvData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    const FacadeDataSet row = FacadeProxy::Call(Session(), GetSickLeave, target.GetDataRowID());
    // An id that does not give exactly one certificate adds nothing beyond what the base class
    // wrote.
    if (row->RecordCount() != 1)
        return;
    row->First();
    QString head = tr("Lapa:") + QLatin1Char(' ') + Text(*row, kFormType) + QLatin1Char(' ') + Text(*row, kSequence) +
                   QStringLiteral(", ") + WorkStatusName(row->FieldByName(kWorkStatus).AsInteger());
    if (row->FieldByName(kExtension).AsBoolean())
        head += QLatin1Char(' ') + tr("Continuation");
    target.AddTextItem(tr("SickLeave (LV)"), kDataRowHeadLevel, head);
    target.AddTextItem(tr("Period"), kDataRowSubKeywordLevel, CertificatePeriodText(*row));
    if (!Text(*row, kComment).isEmpty())
        target.AddTextItem(tr("Comment"), kDataRowSubKeywordLevel, Text(*row, kComment));
    const FacadeDataSet earlier = EarlierPeriods(*row);
    for (earlier->First(); !earlier->Eof(); earlier->Next())
        target.AddTextItem(tr("Previous"), kDataRowSubKeywordLevel, CertificatePeriodText(*earlier));
}

// Form type "B" gets the form B report and any other value form A. The certificate is handed over
// under the data set name SickLeaveLv, and the result is that of the report run.
bool TZVSickLeaveLvData::PrintCard(DataSet& row, bool directPrint)
{
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = Text(row, kFormType) == QStringLiteral("B") ? kSickLeaveFormBReport : kSickLeaveFormAReport;
    report.AddMainDataSet(row, QStringLiteral("SickLeaveLv"));
    return RunReport(ReportRunner(), report, directPrint);
}

// The container type is ignored: the same casebook item is added for each.
TZVNavigatorItem* TZVSickLeaveLvData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, 0);
}

bool RegisterSickLeaveLvModule()
{
    return RegisterModuleClass<TZVSickLeaveLvData>();
}

} // namespace qor
