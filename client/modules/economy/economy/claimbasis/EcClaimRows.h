#pragma once

#include "ClaimFunctions.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;
class TZVTreeList;
class TZVTreeListRow;
struct FacadeSession;

// What a claim grid shows of a claim row.
enum class TClaimCell {
    ClaimID,
    Cancelled,
    Preliminary,
    CareProvider,
    Specialty,
    ArticleCode,
    Article,
    Version,
    Level,
    Ack,
    NoAck,
    Net,
    Fee,
    Claim,
    Units,
    PaymentDate,
    Payment,
    Patient,
    CodeNumber,
    Created,
    EcUnitID,
    OwnedByID,
    EcArticleID,
    PatientID,
    TrArticleID,
    Diagnosis,
    VisitDate
};

// A column of a claim grid: its caption, the cell it shows, width and whether it is shown.
struct TClaimColumn {
    const char* caption;
    TClaimCell cell;
    int width;
    bool shown = true;
};

// The text of the cell of the current claim row: amounts with two decimals, dates by their day,
// flags as "X", the visit date as the whole day number (days since 30 December 1899).
QString ClaimCellText(const DataSet& claim, TClaimCell cell, const UserNameLookup& userName);

// Sets the grid's columns, captions translated in context.
void SetupClaimColumns(TZVTreeList& grid, const QList<TClaimColumn>& columns, const char* context);
// The cells of the current claim row into the grid row.
void FillClaimRow(TZVTreeListRow& row, const DataSet& claim, const QList<TClaimColumn>& columns, const UserNameLookup& userName);
// The column of the cell, -1 when the grid has none.
int ClaimColumnOf(const QList<TClaimColumn>& columns, TClaimCell cell);

// The footer row: the count of articles and the sums of "Ack", "No ack" and "Claim", and of "Fee"
// when withFee, under their columns.
void FillClaimFooter(TZVTreeListRow& footer, const QList<TClaimColumn>& columns, const TClaimSummary& totals, bool withFee);

// The agreement and module a claim command names.
struct TClaimCommandContext {
    int ecModuleId = 0;
    QString ecModuleName;
    int ecContractId = 0;
    const DataSet* agreement = nullptr; // Name, AgreementCode, AgreementID
};
// The cash register's command that edits the claim as a new version of the current row (a claim
// row or a claim version row).
QString BuildClaimEditCommand(int trArticleClaimId, const DataSet& claim, const TClaimCommandContext& context);
// The command that shows the current claim row's version in the claim view.
QString BuildClaimViewCommand(const DataSet& claim, const TClaimCommandContext& context);
// The view command of the stored claim of that id at its newest version under its agreement, in the
// context's module; empty when the server holds none.
QString StoredClaimViewCommand(const FacadeSession& session, int trArticleClaimId, const TClaimCommandContext& context);
// False, after telling the user, when the claim has a newer version than that one.
bool IsNewestClaimVersion(const FacadeSession& session, int trArticleClaimId, int version);

} // namespace qor
