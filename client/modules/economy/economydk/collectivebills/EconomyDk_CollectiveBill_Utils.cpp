/*
 * Turns collective bills, their bills and their article lines into in-memory data sets and hands
 * these to the report runner. The print functions load the data from the economy, let the builders
 * copy it into flat rows, attach the results to a report manager under fixed names and run it. The
 * builders walk the sets they are given and so move their cursors, which makes the order of
 * reading and building matter. The data sets are locals passed by reference, so they must stay
 * alive until RunReport returns.
 */
#include "EconomyDk_CollectiveBill_Utils.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EDkFieldCodecs.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ReportRunner.h"
#include "ZVReportManager.h"
#include "ZVPerson.h"

#include <QLocale>
#include <cmath>

namespace qor::economydk {

namespace {

using S = TCollectiveBillStatistics;

// The counters by card status, 0 to 7.
constexpr TypedField<IntCodec, FieldAccess::ReadWrite> kCardCounters[] = {
    S::CardUnknownCount,   S::CardRegisteredCount, S::CardOutOfOrderCount, S::CardUnreadableCount,
    S::CardForgottenCount, S::CardNoCardCount,     S::CardTelephoneCount,  S::CardHomeVisitCount,
};

// Derives the columns from the statistics' own field list, so a field added there gets its column
// here. Kinds other than Money and Real become integers.
std::unique_ptr<DataSet> StatisticsRows()
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldInfo& field : S::kOwnFields) {
        const FieldType type = field.kind == FieldKind::Money  ? FieldType::Currency
                               : field.kind == FieldKind::Real ? FieldType::Float
                                                               : FieldType::Integer;
        rows->AddFieldDef({QString::fromLatin1(field.name), type});
    }
    return rows;
}

// Half to even to one decimal, of the share in tenths of a percent.
double ShareInPercent(int count, int total)
{
    // Total must not be 0; CardShareText sees to that. 1 of 16 is 62.5 tenths and rounds to the
    // even 62, giving 6.2; 3 of 16 is 187.5 and becomes 188, giving 18.8. This relies on the
    // default rounding mode, which nearbyint follows.
    const double tenths = double(count) * 1000.0 / double(total);
    return std::nearbyint(tenths) / 10.0;
}

} // namespace

TCollectiveBillStatistics::TCollectiveBillStatistics() : TTypedADODataSet(StatisticsRows()) {}

// The status is used as an index without a check, so it must be from 0 to 7.
int TCollectiveBillStatistics::CardCount(int patientCardStatus) const
{
    return Get(kCardCounters[patientCardStatus]);
}

// Yields exactly one posted row, with zeros when both sets are empty. Both sets are left at their
// end.
std::unique_ptr<TCollectiveBillStatistics> BuildCollectiveBillStatistics(TBillSet& bills, TPatientArticleSet& patientArticles)
{
    auto statistics = std::make_unique<TCollectiveBillStatistics>();
    QList<int> counts(std::size(kCardCounters), 0);
    int total = 0;
    for (bills.Rows().First(); !bills.Rows().Eof(); bills.Rows().Next()) {
        ++total;
        // The status is the position in kCardCounters, so the order of that table must match the
        // status numbers.
        ++counts[bills.PatientCardStatus()];
    }
    qint64 reimbursement = 0;
    for (patientArticles.Rows().First(); !patientArticles.Rows().Eof(); patientArticles.Rows().Next())
        reimbursement += patientArticles.Get(TPatientArticleSet::Reimbursement);
    statistics->Rows().Append();
    for (int status = 0; status < int(std::size(kCardCounters)); ++status)
        statistics->Set(kCardCounters[status], counts[status]);
    statistics->Set(S::TotalBillsCount, total);
    statistics->Set(S::TotalReimbursement, reimbursement);
    statistics->Rows().Post();
    return statistics;
}

// Without bills there is no share to compute, so a dash replaces the division by 0. Otherwise the
// default locale writes the number: 1 of 3 gives 33.3 %, with a comma in Danish.
QString CardShareText(int count, int total)
{
    if (total == 0)
        return QStringLiteral("-");
    return QLocale().toString(ShareInPercent(count, total), 'g', QLocale::FloatingPointShortest) + QStringLiteral(" %");
}

// Agreements may be null; the agreement columns are then left out altogether. The result stands on
// its first row.
std::unique_ptr<DataSet> BuildCollectiveBillsDataSet(TCollectiveBillSet& collectiveBills, TAgreements* agreements,
                                                     const TUserOfDataID& userOf)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& def :
         {FieldDef{QStringLiteral("Created"), FieldType::DateTime},
          FieldDef{QStringLiteral("CreatedByName"), FieldType::String, 100},
          FieldDef{QStringLiteral("CreatedByInitial"), FieldType::String, 3},
          FieldDef{QStringLiteral("FromDate"), FieldType::DateTime}, FieldDef{QStringLiteral("ToDate"), FieldType::DateTime}})
        data->AddFieldDef(def);
    if (agreements)
        AddAgreementFieldDefs(*data);
    // An invalid moment is not written, so the field keeps the state it has in a newly appended
    // row.
    const auto setMoment = [&data](const QString& name, const QDateTime& value) {
        if (value.isValid())
            data->FieldByName(name).SetAsDateTime(value);
    };
    for (collectiveBills.Rows().First(); !collectiveBills.Rows().Eof(); collectiveBills.Rows().Next()) {
        data->Append();
        const TZVPerson creator = userOf(collectiveBills.Get(TCollectiveBillSet::CreatedBy));
        setMoment(QStringLiteral("Created"), collectiveBills.Get(TCollectiveBillSet::Created));
        data->FieldByName(QStringLiteral("CreatedByName")).SetAsString(creator.Name());
        // Cut to the three characters the field is defined with.
        data->FieldByName(QStringLiteral("CreatedByInitial")).SetAsString(creator.Initial().left(3));
        setMoment(QStringLiteral("FromDate"), collectiveBills.Get(TCollectiveBillSet::FromDate));
        setMoment(QStringLiteral("ToDate"), collectiveBills.Get(TCollectiveBillSet::ToDate));
        // LocateAgreement moves the agreements to the matching row, which FillAgreementFields then
        // reads. If there is no match, the row is still added, without agreement values.
        if (agreements && agreements->LocateAgreement(collectiveBills.Get(TCollectiveBillSet::AgreementID)))
            FillAgreementFields(*data, *agreements);
        data->Post();
    }
    data->First();
    return data;
}

// The set must stand on the bill to print, because its ID is read from the current row.
bool PrintCollectiveBillData(const TEDkPrinting& printing, TCollectiveBillSet& collectiveBill, bool directPrint)
{
    TZVReportManager report;
    report.ReportName = QStringLiteral("EconomyDk_CollectiveBill");
    report.Party = printing.party;
    const TFrameDataWaitScope wait;
    // Comes before BuildCollectiveBillsDataSet, which runs the cursor to the end of the set.
    TEconomyDk::TCollectiveBillData data = printing.economy.GetCollectiveBillData(collectiveBill.CollectiveBillID());
    // Both sorts precede the builders below, which copy the rows in the order they find them.
    data.bills->SortByBillDate(true);
    data.patientArticles->Rows().SetSort(QStringLiteral("DataDate"));
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    const std::unique_ptr<DataSet> collective = BuildCollectiveBillsDataSet(collectiveBill, agreements.get(), printing.userOf);
    const std::unique_ptr<TInconvenienceCodes> codes = printing.economy.GetInconvenienceCodes();
    const std::unique_ptr<DataSet> bills = BuildBillsDataSet(*data.bills, {*codes, nullptr, printing.userOf});
    const std::unique_ptr<DataSet> lines = BuildPatientArticlesDataSet(*data.patientArticles, printing.userOf);
    const std::unique_ptr<TCollectiveBillStatistics> statistics = BuildCollectiveBillStatistics(*data.bills,
                                                                                                *data.patientArticles);
    report.SetKeepLastReport(true);
    report.AddMainDataSet(*bills, QStringLiteral("Bills"));
    report.AddRelaDataset(*lines, QStringLiteral("PatientArticles"));
    // Ties each article line to its bill, so the lines print under the bill with the same BillID.
    report.SetRelationFields(QStringLiteral("BillID"));
    report.AddXDataset(*collective, QStringLiteral("CollectiveBill"));
    report.AddXDataset(statistics->Rows(), QStringLiteral("Statistics"));
    return RunReport(printing.runner, report, directPrint);
}

bool PrintCollectiveBill(const TEDkPrinting& printing, int collectiveBillId, bool directPrint)
{
    std::unique_ptr<TCollectiveBillSet> collectiveBill;
    {
        const TFrameDataWaitScope wait;
        collectiveBill = printing.economy.GetCollectiveBill(collectiveBillId);
    }
    // Puts the cursor on the loaded bill, as PrintCollectiveBillData requires.
    collectiveBill->Rows().First();
    return PrintCollectiveBillData(printing, *collectiveBill, directPrint);
}

// Prints all rows of the given set, wherever its cursor stands, and leaves the cursor at the end.
bool PrintCollectiveBillList(const TEDkPrinting& printing, const QString& reportName, TCollectiveBillSet& collectiveBills,
                             int patientId)
{
    TZVReportManager report;
    report.ReportName = reportName;
    report.Party = printing.party;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    const std::unique_ptr<DataSet> rows = BuildCollectiveBillsDataSet(collectiveBills, agreements.get(), printing.userOf);
    report.AddMainDataSet(*rows, QStringLiteral("CollectiveBills"));
    report.SetPatientID(patientId);
    // Direct printing is always off for lists.
    return RunReport(printing.runner, report, false);
}

} // namespace qor::economydk
