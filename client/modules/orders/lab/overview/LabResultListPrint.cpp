/*
 * Turns lab results into two linked in-memory datasets and prints them as a master-detail report.
 * BuildLabResultList walks the results once, adding a master record for each and, through
 * AppendAnalyses, the analyses of its sample group. AnaKey links the two sets: it is written to
 * both while building and named as the relation when printing.
 */
#include "LabResultListPrint.h"

#include "DataSet.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "JournalRowFields.h"
#include "LabFacade.h"
#include "LabPreviewTexts.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

using namespace LabFacade::Fields;
using namespace FieldDefBuilders;

const QString kAnaKey = QStringLiteral("AnaKey");
const QString kReferredById = QStringLiteral("ReferredById");
const QString kStatusText = QStringLiteral("StatusText");

std::unique_ptr<DataSet> ResultListSet()
{
    auto set = std::make_unique<DataSet>();
    AddJournalRowFields(*set);
    for (const FieldDef& def :
         {Integer(kAnaKey), Integer(kGroupID), Text(kAddressName, 50), Text(kPriority, 1), Memo(kComment), Integer(kReferredById),
          Text(kReferredBy, 50), Text(kStatus, 3), Text(kStatusText, 50), Memo(kObserversComment), Text(kLID, 30),
          Moment(kReportedTime), Moment(kSampleTime), Text(kSpecimen, 50), Text(kLocation, 50), Memo(kGroupComment)})
        set->AddFieldDef(def);
    return set;
}

std::unique_ptr<DataSet> AnalysisListSet()
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& def :
         {Integer(kAnaKey), Text(kAnalysis, 50), Text(kResult, 25), Text(kUnit, 25), Text(kRange, 25), Text(kStatus, 1),
          Text(kStatusText, 50), Text(kExternalCode, 25), Flag(kPathological), Memo(kAnalysisComment)})
        set->AddFieldDef(def);
    return set;
}

// A field the source lacks is skipped and stays unset in the target. The target is asked by
// FieldByName, so it has to declare each listed field that the source has.
void CopyPresent(DataSet& target, const DataSet& source, const QStringList& fields)
{
    for (const QString& name : fields)
        if (const Field* field = source.FindField(name))
            target.FieldByName(name).SetValue(field->Value());
}

// A code without a text is returned trimmed, so an unknown status still shows on the printout.
QString StatusText(const INameValuePtr& codes, const QString& status)
{
    const QString code = status.trimmed();
    const QString text = codes->FindName(code);
    return text.isEmpty() ? code : text;
}

// The lines may cover several sample groups, so each call scans them from the start and copies
// those of groupId. This moves the cursor of lines.
void AppendAnalyses(DataSet& into, DataSet& lines, int groupId, int anaKey)
{
    const INameValuePtr codes = CoExamCodes::GetResultStatusCodes();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (lines.FieldByName(kGroupID).AsInteger() != groupId)
            continue;
        into.Append();
        into.FieldByName(kAnaKey).SetValue(anaKey);
        CopyPresent(into, lines, {kAnalysis, kResult, kUnit, kRange, kStatus, kExternalCode, kPathological, kAnalysisComment});
        into.FieldByName(kStatusText).SetValue(StatusText(codes, lines.FieldByName(kStatus).AsString()));
        into.Post();
    }
}

} // namespace

TLabResultList BuildLabResultList(const FacadeSession& session, DataSet& results)
{
    TLabResultList list{ResultListSet(), AnalysisListSet()};
    const INameValuePtr replyCodes = CoExamCodes::GetReplyStatusCodes();
    int anaKey = 0;
    // Data row whose analyses are held in lines. Adjacent results of the same data row share one
    // fetch: ids 12, 12, 15 make two facade calls, while the records get AnaKey 0, 1 and 2.
    int linesOf = -1;
    FacadeDataSet lines;
    for (results.First(); !results.Eof(); results.Next(), ++anaKey) {
        DataSet& master = *list.results;
        master.Append();
        master.FieldByName(kAnaKey).SetValue(anaKey);
        CopyPresent(master, results,
                    {kGroupID, kAddressName, kPriority, kComment, kStatus, kObserversComment, kLID, kReportedTime, kSampleTime,
                     kSpecimen, kLocation, kGroupComment});
        // The raw value moves to ReferredById and ReferredBy takes the user's name instead, which
        // is why ReferredBy is not in the copied fields above.
        master.FieldByName(kReferredById).SetValue(results.FieldByName(kReferredBy).Value());
        master.FieldByName(kReferredBy).SetValue(LabPreviewTexts::UserName(results.FieldByName(kReferredBy)));
        master.FieldByName(kStatusText).SetValue(StatusText(replyCodes, results.FieldByName(kStatus).AsString()));
        FillJournalRowFields(master, results);
        const int dataRowId = results.FieldByName(kDataRowID).AsInteger();
        if (dataRowId != linesOf) {
            lines = FacadeProxy::Call(session, LabFacade::GetResultAnalyses, dataRowId);
            linesOf = dataRowId;
        }
        AppendAnalyses(*list.analyses, *lines, results.FieldByName(kGroupID).AsInteger(), anaKey);
    }
    return list;
}

// Both datasets are dereferenced, so neither pointer may be null. The report gets them by
// reference, and the list has to live until SelectAndPrint returns.
void PrintLabResultList(const TZVParty* party, TLabResultList& list)
{
    TZVReportManager report;
    report.Party = party;
    report.ReportName = QStringLiteral("LabResult_List1");
    report.AddMainDataSet(*list.results, QStringLiteral("LabResult"));
    report.AddRelaDataset(*list.analyses, QStringLiteral("AnaItems"));
    report.SetRelationFields(kAnaKey);
    report.SelectAndPrint();
}

} // namespace qor
