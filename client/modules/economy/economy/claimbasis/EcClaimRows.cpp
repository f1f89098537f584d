/*
 * Turns claim rows into grid texts and into the command strings that open a claim for editing or
 * viewing. A column list pairs each grid position with a cell, and setup, row filling and footer
 * must be given the same list, or texts end up under the wrong captions. The command builders
 * start from one shared set of parameters and add their own from the row the data set currently
 * stands on, so the caller positions it first. Two functions ask the server about the stored
 * claim; the others use only what they are given.
 */
#include "EcClaimRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EcClaimFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

// The Julian day, as QDate counts it, of the day that gets number 0. For 1 January 1900 the Julian
// day is 2415021, which gives 2.
constexpr qint64 kJulianDayOf30December1899 = 2415019;

QString TextOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsString();
}

int IntOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsInteger();
}

bool FlagOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QString::fromLatin1(name)).AsBoolean();
}

QString Amount(const DataSet& row, const char* name)
{
    return EcAmountText(row.FieldByName(QString::fromLatin1(name)).AsCurrencyRaw());
}

QString Day(const DataSet& row, const char* name)
{
    return DateToShortStr(false, row.FieldByName(QString::fromLatin1(name)).AsDateTime());
}

QString Mark(bool value)
{
    return value ? QStringLiteral("X") : QString();
}

// Drops the time of day and counts whole days: 1 January 2024 is Julian day 2460311, and 2460311 -
// 2415019 gives 45292. A missing or invalid date gives an empty text, since its Julian day would
// not be a usable number.
QString VisitDayNumber(const DataSet& claim)
{
    const QDate visit = claim.FieldByName(QStringLiteral("ArticleDate")).AsDateTime().date();
    return visit.isValid() ? QString::number(visit.toJulianDay() - kJulianDayOf30December1899) : QString();
}

// Sets what the edit and view commands have in common. They differ in kind and name, while the
// view state is vsView for both. The parameters go into the command's own list, so callers fetch
// that list again and add to it.
void StartClaimCommand(TZVOpenModuleCommand& command, TModuleCommand kind, const QString& name, int trArticleClaimId,
                       const TClaimCommandContext& context)
{
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), name);
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(context.ecModuleId));
    params.AddParam(QStringLiteral("EcContractID"), QString::number(context.ecContractId));
    params.AddParam(QStringLiteral("TrArticleClaimID"), QString::number(trArticleClaimId));
}

void AddPatient(TZVParamList& params, const DataSet& claim)
{
    // A claim without a patient leaves the parameter out altogether instead of sending 0.
    if (IntOf(claim, "PatientID") > 0)
        params.AddParam(QStringLiteral("EcPatientID"), TextOf(claim, "PatientID"));
}

// The claim view's command up to its version: module, agreement and claim.
void StartClaimViewCommand(TZVOpenModuleCommand& command, int trArticleClaimId, const TClaimCommandContext& context)
{
    StartClaimCommand(command, TModuleCommand::mcView, QStringLiteral("ClaimView"), trArticleClaimId, context);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcModuleName"), context.ecModuleName);
    // The agreement is optional: with a null pointer its three parameters are left out, and the
    // command still carries the agreement's EcContractID.
    if (context.agreement) {
        params.AddParam(QStringLiteral("AgreementName"), TextOf(*context.agreement, "Name"));
        params.AddParam(QStringLiteral("AgreementCode"), TextOf(*context.agreement, "AgreementCode"));
        params.AddParam(QStringLiteral("AgreementID"), TextOf(*context.agreement, "AgreementID"));
    }
}

// A day is never cut: its column grows to the widest date shown.
bool IsDateCell(TClaimCell cell)
{
    return cell == TClaimCell::PaymentDate || cell == TClaimCell::Created;
}

} // namespace

// Reads from the row the data set stands on and never moves it. Flags that are not set, and values
// that do not apply, give an empty text.
QString ClaimCellText(const DataSet& claim, TClaimCell cell, const UserNameLookup& userName)
{
    switch (cell) {
    case TClaimCell::ClaimID:
        return TextOf(claim, "TrArticleClaimID");
    case TClaimCell::Cancelled:
        return Mark(IntOf(claim, "Cancelled") == 1);
    case TClaimCell::Preliminary:
        // The mark disappears once somebody has confirmed the claim, even if the flag is still
        // set: Preliminary true with ConfirmedBy 7 shows nothing.
        return Mark(IntOf(claim, "ConfirmedBy") == 0 && FlagOf(claim, "Preliminary"));
    case TClaimCell::CareProvider:
        // The lookup is called only for a real user ID; a claim without an owner gets an empty
        // cell.
        return IntOf(claim, "OwnedBy") > 0 ? userName(IntOf(claim, "OwnedBy")) : QString();
    case TClaimCell::Specialty:
        return TextOf(claim, "EcUnitName") + QStringLiteral(" (") + TextOf(claim, "EcUnitID") + QStringLiteral(")");
    case TClaimCell::ArticleCode:
        return TextOf(claim, "EcArticleCode");
    case TClaimCell::Article:
        return TextOf(claim, "ArticleName");
    case TClaimCell::Version:
        return TextOf(claim, "Version");
    case TClaimCell::Level:
        return TextOf(claim, "ReimbursementLevel");
    case TClaimCell::Ack:
        // The same amount goes to just one of the two columns, depending on the flag: 250 with
        // Ackumulate set appears under Ack and leaves No ack empty. The two column sums therefore
        // never count a claim twice.
        return FlagOf(claim, "Ackumulate") ? Amount(claim, "SubComp") : QString();
    case TClaimCell::NoAck:
        return FlagOf(claim, "Ackumulate") ? QString() : Amount(claim, "SubComp");
    case TClaimCell::Net:
        return Mark(FlagOf(claim, "NetCompensation"));
    case TClaimCell::Fee:
        return Amount(claim, "SubFee");
    case TClaimCell::Claim:
        return Amount(claim, "ClaimedComp");
    case TClaimCell::Units:
        return QLocale().toString(claim.FieldByName(QStringLiteral("SubUnits")).AsFloat());
    case TClaimCell::PaymentDate:
        return Day(claim, "TrDate");
    case TClaimCell::Payment:
        return TextOf(claim, "Number");
    case TClaimCell::Patient:
        return TextOf(claim, "PatientName");
    case TClaimCell::CodeNumber:
        return TextOf(claim, "CodeNumber");
    case TClaimCell::Created:
        return Day(claim, "Created");
    case TClaimCell::EcUnitID:
        return TextOf(claim, "EcUnitID");
    case TClaimCell::OwnedByID:
        return TextOf(claim, "OwnedBy");
    case TClaimCell::EcArticleID:
        return TextOf(claim, "EcArticleID");
    case TClaimCell::PatientID:
        return TextOf(claim, "PatientID");
    case TClaimCell::TrArticleID:
        return TextOf(claim, "TrArticleID");
    case TClaimCell::Diagnosis:
        // The test is for null, not for an empty text, so a stored but blank code would still be
        // marked.
        return Mark(!claim.FieldByName(QStringLiteral("DiagnoseCode")).IsNull());
    case TClaimCell::VisitDate:
        return VisitDayNumber(claim);
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a newly added cell. This line covers a value outside the enumeration.
    return QString();
}

void SetupClaimColumns(TZVTreeList& grid, const QList<TClaimColumn>& columns, const char* context)
{
    // The count has to be set first, so that GetColumn finds a column for each index below.
    grid.SetColCount(int(columns.size()));
    for (int index = 0; index < columns.size(); ++index) {
        TZVTreeListColumn& column = *grid.GetColumn(index);
        column.SetCaption(QCoreApplication::translate(context, columns[index].caption));
        column.SetWidth(columns[index].width);
        column.SetVisible(columns[index].shown);
        column.SetWidensToContent(IsDateCell(columns[index].cell));
    }
}

void FillClaimRow(TZVTreeListRow& row, const DataSet& claim, const QList<TClaimColumn>& columns, const UserNameLookup& userName)
{
    // Hidden columns are filled too, which lets code read their IDs back from the grid.
    for (int index = 0; index < columns.size(); ++index)
        SetCellText(row, index, ClaimCellText(claim, columns[index].cell, userName));
}

// Gives the first match, so a cell should appear only once in a list. Callers that use the result
// directly as an index need the cell to be present.
int ClaimColumnOf(const QList<TClaimColumn>& columns, TClaimCell cell)
{
    for (int index = 0; index < columns.size(); ++index)
        if (columns[index].cell == cell)
            return index;
    return -1;
}

// Writes the totals into a row the caller has already added. The columns must include Article,
// Ack, NoAck and Claim, and also Fee when withFee is set, because the looked-up indexes are not
// tested here. The number of claims stands under Article, and the other cells are left as they
// were.
void FillClaimFooter(TZVTreeListRow& footer, const QList<TClaimColumn>& columns, const TClaimSummary& totals, bool withFee)
{
    // Marking it as a group row sets the footer apart from the rows that stand for a claim.
    footer.SetIsGroup(true);
    SetCellText(footer, ClaimColumnOf(columns, TClaimCell::Article), QString::number(totals.Count));
    SetCellText(footer, ClaimColumnOf(columns, TClaimCell::Ack), EcAmountText(totals.ReimbAccumulated));
    SetCellText(footer, ClaimColumnOf(columns, TClaimCell::NoAck), EcAmountText(totals.ReimbNotAccumulated));
    SetCellText(footer, ClaimColumnOf(columns, TClaimCell::Claim), EcAmountText(totals.ClaimTotal));
    if (withFee)
        SetCellText(footer, ClaimColumnOf(columns, TClaimCell::Fee), EcAmountText(totals.FeeTotal));
}

// The claim's ID is an argument of its own and is not read from the row, so the row only has to
// supply the fields used below. The command carries no version number; the caller checks
// beforehand that the row is the newest version.
QString BuildClaimEditCommand(int trArticleClaimId, const DataSet& claim, const TClaimCommandContext& context)
{
    TZVOpenModuleCommand command;
    StartClaimCommand(command, TModuleCommand::mcOverView, QStringLiteral("CashRegister"), trArticleClaimId, context);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcUnitID"), TextOf(claim, "EcUnitID"));
    params.AddParam(QStringLiteral("OwnedByID"), TextOf(claim, "OwnedBy"));
    params.AddParam(QStringLiteral("EcArticleID"), TextOf(claim, "EcArticleID"));
    params.AddParam(QStringLiteral("EcArticleName"), TextOf(claim, "ArticleName"));
    params.AddParam(QStringLiteral("EcArticleCode"), TextOf(claim, "EcArticleCode"));
    params.AddParam(QStringLiteral("VisitDate"), VisitDayNumber(claim));
    params.AddParam(QStringLiteral("Fee"), CurrencyText(claim.FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw()));
    params.AddParam(QStringLiteral("ClaimedComp"),
                    CurrencyText(claim.FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw()));
    AddPatient(params, claim);
    return command.ToString();
}

QString BuildClaimViewCommand(const DataSet& claim, const TClaimCommandContext& context)
{
    TZVOpenModuleCommand command;
    StartClaimViewCommand(command, IntOf(claim, "TrArticleClaimID"), context);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Version"), TextOf(claim, "Version"));
    // The parameter is present only for a cancelled claim; for others it is left out rather than
    // sent with another value.
    if (IntOf(claim, "Cancelled") == 1)
        params.AddParam(QStringLiteral("Cancelled"), QStringLiteral("Y"));
    AddPatient(params, claim);
    return command.ToString();
}

// Works from an ID alone, in three steps: the claim's head gives its newest version and its
// agreement, and these two are then used to fetch the agreement and the version row.
QString StoredClaimViewCommand(const FacadeSession& session, int trArticleClaimId, const TClaimCommandContext& context)
{
    const FacadeDataSet head = FacadeProxy::Call(session, EcClaimFacade::GetClaim, trArticleClaimId);
    head->First();
    // Must come before the fields are read, as there is no current row to read them from when the
    // claim does not exist.
    if (head->IsEmpty())
        return QString();
    const int lastVersion = IntOf(*head, "LastVersion");
    // The agreement is taken from the stored claim, so the ecContractId and agreement in the
    // caller's context are not used.
    const int ecContractId = IntOf(*head, "EcContractID");
    const FacadeDataSet agreement = FacadeProxy::Call(session, EcClaimFacade::GetEcContract, ecContractId);
    agreement->First();
    const FacadeDataSet version = FacadeProxy::Call(session, EcClaimFacade::GetClaimVersion, trArticleClaimId, lastVersion);
    version->First();
    TZVOpenModuleCommand command;
    // An agreement that was not found is passed as null, so its names are left out while its ID is
    // still sent. The pointer refers to the local data set, which lives until the function
    // returns.
    StartClaimViewCommand(command, trArticleClaimId,
                          {context.ecModuleId, context.ecModuleName, ecContractId,
                           agreement->IsEmpty() ? nullptr : agreement.get()});
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Version"), QString::number(lastVersion));
    // The version row is needed only for the patient. Without it the command is still built, with
    // the version number from the head.
    if (!version->IsEmpty())
        AddPatient(params, *version);
    return command.ToString();
}

bool IsNewestClaimVersion(const FacadeSession& session, int trArticleClaimId, int version)
{
    const FacadeDataSet head = FacadeProxy::Call(session, EcClaimFacade::GetClaim, trArticleClaimId);
    head->First();
    // Unless exactly one stored claim is found there is no version to compare with, and the answer
    // is true without a message. With LastVersion 3, a row of version 2 goes on to the message and
    // gives false.
    if (head->RecordCount() != 1 || IntOf(*head, "LastVersion") == version)
        return true;
    // The texts are translated in the context of the claim basis view whichever frame calls, so
    // their translations are needed only there.
    Dialogs().ShowMessage(
        {QCoreApplication::translate("TfrmEcClaimBasisView", "Edit claim"),
         QCoreApplication::translate("TfrmEcClaimBasisView", "Current claim has a later version. Can not edit old version."),
         MsgDlgType::mtError, mbOK});
    return false;
}

} // namespace qor
