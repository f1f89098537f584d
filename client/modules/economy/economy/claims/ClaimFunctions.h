#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace qor {

class DataSet;

// The reimbursement level (1 to 3) an agreement row has reached: set by hand when ManualLevelShift
// is on, else by the accumulated reimbursement (InitialReimbursement + AckReimbursement) above
// ReimbursementLimit2 or ReimbursementLimit1 (a limit of 0 or less is none). Posts the row's
// pending changes first, leaves it in edit state and gives the total in accumulated
// (ten-thousandths).
int ReimbursementLevel(DataSet& agreement, qint64& accumulated);

// The figures of a set of claims; amounts in ten-thousandths, dates without time.
struct TClaimSummary {
    qint64 ReimbAccumulated = 0;
    qint64 ReimbNotAccumulated = 0;
    int Count = 0;
    qint64 ClaimTotal = 0;
    qint64 FeeTotal = 0;
    int NewVersionCount = 0;
    double Units = 0;
    QDateTime FirstDate;
    QDateTime LastDate;
    int CancelledCount = 0;
};

// All numbers 0, FirstDate the largest date and LastDate the empty date.
void InitClaimSummary(TClaimSummary& summary);
// Adds the current claim row; a cancelled one only counts as cancelled when countCancelledApart.
void AddClaimToSummary(const DataSet& claims, TClaimSummary& summary, bool countCancelledApart);

// The name of the user of a user data id.
using UserNameLookup = std::function<QString(int userDataId)>;

// The claim list of every claim row (ArticleCode, ArticleName, PatientName, CodeNumber,
// CareProviderName, ConfirmedByName, Specialty, TrArticleClaimID, Version, ReimbAkumulated,
// ReimbNotAkumulated, Units, ClaimedAmount, Fee, VersionCreatedDate, VisitDate, TrArticleID,
// EcUnitID, OwnedBy, Preliminary). With splitCancelled the cancelled claims go to cancelled
// instead, which gets the same fields. specialties and careProviders list each unit and care
// provider once, every entry led by ", "; newVersionCount counts the rows of a version above 1.
std::unique_ptr<DataSet> BuildClaimList(DataSet& claims, const UserNameLookup& userName, QString& specialties,
                                        QString& careProviders, bool splitCancelled, DataSet& cancelled, int& newVersionCount);

} // namespace qor
