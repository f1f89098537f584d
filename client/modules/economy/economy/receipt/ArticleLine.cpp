/*
 * Builds one article line of a receipt from the items chosen for it, sums its money and writes it
 * into the receipt's recordsets. SetItems takes the selection and adds up the totals; WriteTo then
 * turns line, items, codes, functions and claim into rows that share ArticleIndex as their key.
 * MarkStored takes over the ids given on saving, and Renew clears them for a new visit. A stored
 * line comes in through LoadFromRow instead, which sums the stored item rows and leaves MainItems
 * and SubItems alone. Print works from the line's own fields and the party's frame data.
 */
#include "ArticleLine.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "PartyServices.h"
#include "PayingParty.h"
#include "PrintData.h"
#include "UserCache.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kFreeFeeAndText = 2;

// Ids of 0 or below mean "none" in a line and become a null column: 17 stays 17, 0 turns into
// null.
QVariant PositiveOrNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// Blank text counts as missing, but other text keeps its outer spaces: "  " gives null, " 12 "
// stays " 12 ".
QVariant TextOrNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// Tax is worked out per item and then summed, with the same call AppendItem uses for the item row,
// so the article's tax equals the sum over its rows. For that, TaxPercentage must be set before
// SetItems and stay unchanged until WriteTo.
void TTrArticle::AddToTotals(const TSelectedItem& item)
{
    Fee += item.Fee;
    Compensation += item.Compensation;
    Tax += TaxOfGross(TaxPercentage, item.Fee);
    Units += item.Units;
}

// Adds to whatever the totals already hold, so they must be zero on entry, as in a fresh line or
// after the reset in Renew. A main item with fee 1000000 and sub items with 200000 and 50000 make
// Fee 1250000, which is 125.00.
void TTrArticle::SetItems(const TArrSelectedItem& mainItems, const TArrSelectedItem& subItems)
{
    MainItems = mainItems;
    SubItems = subItems;
    for (const TSelectedItem& main : MainItems) {
        AddToTotals(main);
        // A main item listed twice counts its sub items twice. WriteTo matches parents in the same
        // way, so rows and totals agree.
        for (const TSelectedItem& sub : SubItems)
            if (sub.ParentItemID == main.ItemID)
                AddToTotals(sub);
    }
}

void TTrArticle::AddFuncs(const TArticleFuncArr& funcs)
{
    Funcs.Entries += funcs.Entries;
}

// AllSubItems grows with each call and is separate from SubItems: neither the totals nor the
// written rows use it.
void TTrArticle::AddSubItems(const TArrSelectedItem& subItems)
{
    AllSubItems += subItems;
}

bool TTrArticle::IsClaimLine() const
{
    // Settings may be unset, so it is tested before it is used; without settings the line has no
    // claim.
    return Settings && Settings->ApplicationType() == QLatin1StringView(kSwePrivateApplication) && EcContractID > 0;
}

// With Compensation 5000000 and Fee 1000000 the claim is 4000000 (400.00), or the full 5000000
// when NetCompensation is set.
qint64 TTrArticle::ClaimAmount() const
{
    return NetCompensation ? Compensation : Compensation - Fee;
}

// The index must lie within the list, as QList::at requires. A free fee and text item whose text
// is blank falls back to its name, so the caption does not end up as empty quotes.
QString TTrArticle::ItemCaption(const TArrSelectedItem& items, int index)
{
    const TSelectedItem& item = items.at(index);
    if (item.PrimaryFunction == kFreeFeeAndText && !item.FuncData.trimmed().isEmpty())
        return QLatin1Char('"') + item.FuncData + QLatin1Char('"');
    return item.Name;
}

// Writes main and sub items alike. The caller supplies the running sort number, because only it
// knows how many rows came before.
void TTrArticle::AppendItem(DataSet& items, const TSelectedItem& item, int sortNumber) const
{
    items.Append();
    items.FieldByName(kTrArticleID).SetValue(ArticleIndex);
    items.FieldByName(kEcItemID).SetValue(item.ItemID);
    items.FieldByName(kName).SetAsString(ItemCaption({item}, 0));
    items.FieldByName(kSortorder).SetValue(sortNumber);
    items.FieldByName(kSubFee).SetAsCurrencyRaw(item.Fee);
    items.FieldByName(kSubComp).SetAsCurrencyRaw(item.Compensation);
    items.FieldByName(kSubTax).SetAsCurrencyRaw(TaxOfGross(TaxPercentage, item.Fee));
    items.FieldByName(kUnits).SetAsFloat(item.Units);
    // A main item has parent 0 and gets null here, which tells it apart from a sub item in the
    // written rows.
    items.FieldByName(kParentEcItemID).SetValue(PositiveOrNull(item.ParentItemID));
    // The test for a positive StatusItemTypeID keeps items of type 0 from being marked as status
    // when no status type is set.
    items.FieldByName(kIsStatus).SetAsBoolean(StatusItemTypeID > 0 && item.ItemTypeID == StatusItemTypeID);
    items.Post();
}

// Relies on the rows of one item lying together in the source: Locate finds the item and the loop
// stops at the first row of another one. If the rows were mixed, the later codes would be left
// out. The cursor of ItemCodeSource moves although the method is const, so callers can't count on
// its position afterwards.
void TTrArticle::CopyItemCodes(DataSet& itemCodes, int ecItemId) const
{
    if (!ItemCodeSource || !ItemCodeSource->Locate(kEcItemID, ecItemId))
        return;
    for (; !ItemCodeSource->Eof() && ItemCodeSource->FieldByName(kEcItemID).AsInteger() == ecItemId; ItemCodeSource->Next()) {
        itemCodes.Append();
        itemCodes.FieldByName(kTrArticleID).SetValue(ArticleIndex);
        itemCodes.FieldByName(kEcItemID).SetValue(ecItemId);
        itemCodes.FieldByName(kCodeSysID).SetValue(ItemCodeSource->FieldByName(kCodeSysID).AsInteger());
        itemCodes.FieldByName(kCodeValue).SetAsString(ItemCodeSource->FieldByName(kCodeValue).AsString());
        itemCodes.Post();
    }
}

// An item without a function, or with a blank value for it, gets no row. WriteTo can therefore
// call this for both function slots without checking them first.
void TTrArticle::AppendFunc(DataSet& itemFuncs, int ecItemId, int funcId, const QString& value) const
{
    if (funcId <= 0 || value.trimmed().isEmpty())
        return;
    itemFuncs.Append();
    itemFuncs.FieldByName(kTrArticleID).SetValue(ArticleIndex);
    itemFuncs.FieldByName(kEcItemID).SetValue(ecItemId);
    itemFuncs.FieldByName(kFuncID).SetValue(funcId);
    itemFuncs.FieldByName(kFuncValue).SetAsString(value);
    itemFuncs.Post();
}

// The article row is posted first, then each main item followed by its own sub items, and the
// claim last. Totals are written as they stand and not summed again, so SetItems must have run
// before.
void TTrArticle::WriteTo(TArticleRecordsets& recordsets, int patientId, int addressId, bool skipClaim)
{
    // A positive id replaces the one in the line, while 0 leaves the line's own id in place. The
    // row below takes the argument itself, so 0 is written as null there even if the line knows a
    // patient.
    if (patientId > 0)
        PatientID = patientId;
    if (addressId > 0)
        AddressID = addressId;
    DataSet& article = recordsets.Articles;
    article.Append();
    article.FieldByName(kTrArticleID).SetValue(ArticleIndex);
    article.FieldByName(kEcModuleID).SetValue(EcModuleID);
    article.FieldByName(kEcArticleID).SetValue(EcArticleID);
    article.FieldByName(kEcArticleCode).SetAsString(EcArticleCode);
    article.FieldByName(kArticleName).SetAsString(ArticleName);
    article.FieldByName(kArticleDate).SetAsDateTime(ArticleDate.startOfDay());
    article.FieldByName(kCreated).SetAsDateTime(Created);
    article.FieldByName(kOwnedBy).SetValue(PositiveOrNull(OwnedBy));
    article.FieldByName(kUnitID).SetValue(PositiveOrNull(UnitID));
    article.FieldByName(kEcUnitID).SetValue(EcUnitID);
    article.FieldByName(kEcUnitName).SetAsString(EcUnitName);
    article.FieldByName(kPatientID).SetValue(PositiveOrNull(patientId));
    article.FieldByName(kAddressID).SetValue(PositiveOrNull(addressId));
    article.FieldByName(kAccount).SetValue(TextOrNull(Account));
    // The field is set only when the claim was edited; otherwise it keeps the value a newly
    // appended row has.
    if (EditedArticleClaim)
        article.FieldByName(kEditedArticleClaim).SetAsBoolean(true);
    if (!DiagnoseCode.isEmpty()) {
        article.FieldByName(kDiagnoseCode).SetAsString(DiagnoseCode);
        article.FieldByName(kDiagnoseName).SetAsString(DiagnoseName);
    }
    article.FieldByName(kSubFee).SetAsCurrencyRaw(Fee);
    article.FieldByName(kSubComp).SetAsCurrencyRaw(Compensation);
    article.FieldByName(kSubTax).SetAsCurrencyRaw(Tax);
    article.Post();

    // Starting from an empty summary keeps a second call from listing the items twice.
    ItemSummary.clear();
    // One counter runs through both levels: a main item with two sub items followed by another
    // main item gets 1, 2, 3 and 4.
    int sortNumber = 0;
    for (int index = 0; index < MainItems.size(); ++index) {
        const TSelectedItem& main = MainItems.at(index);
        AppendItem(recordsets.Items, main, ++sortNumber);
        // Status names are taken from main items only, and the last match wins. Print uses them
        // later, so for a newly built line they are empty until this has run.
        if (StatusItemTypeID > 0 && main.ItemTypeID == StatusItemTypeID) {
            StatusTypeName = main.TypeName;
            StatusName = main.Name;
        }
        ItemSummary.append({main.ItemID, main.ItemTypeID, ItemCaption(MainItems, index), main.Fee});
        for (const TSelectedItem& sub : SubItems) {
            if (sub.ParentItemID != main.ItemID)
                continue;
            AppendItem(recordsets.Items, sub, ++sortNumber);
            CopyItemCodes(recordsets.ItemCodes, sub.ItemID);
        }
        CopyItemCodes(recordsets.ItemCodes, main.ItemID);
        // Functions are written for main items only; sub items contribute just their row and their
        // codes.
        AppendFunc(recordsets.ItemFuncs, main.ItemID, main.PrimaryFunction, main.FuncData);
        AppendFunc(recordsets.ItemFuncs, main.ItemID, main.SecondaryFunction, main.SecFuncData);
    }

    if (IsClaimLine() && !skipClaim)
        AppendClaim(recordsets.Claims, ArticleIndex);
}

// The key is a parameter so that the claim can also be written under another number than
// ArticleIndex. TrArticleClaimID is 0 until the claim is stored and goes out as null.
void TTrArticle::AppendClaim(DataSet& claim, int lineKey) const
{
    claim.Append();
    claim.FieldByName(kTrArticleID).SetValue(lineKey);
    claim.FieldByName(kTrArticleClaimID).SetValue(PositiveOrNull(TrArticleClaimID));
    claim.FieldByName(kEcContractID).SetValue(EcContractID);
    claim.FieldByName(kReimbursementLevel).SetValue(ReimbursementLevel);
    claim.FieldByName(kPreliminary).SetAsBoolean(Preliminary);
    claim.FieldByName(kAckumulate).SetAsBoolean(Ackumulate);
    claim.FieldByName(kNetCompensation).SetAsBoolean(NetCompensation);
    claim.Post();
}

// Returns silently when there is no party or the party has no frame data, since payer and user
// names are both fetched through it.
void TTrArticle::Print() const
{
    IFrameDataServices* frameData = Party ? Party->FrameData() : nullptr;
    if (!frameData)
        return;
    const auto liable = EconomyPrintData::LiableForPayment(GetPayingParty(*frameData, PatientID, AddressID, 0));
    const FacadeSession facade = frameData->Facade();
    UserCache users(facade);
    const TZVPerson& creator = users.ByDataID(CreatedBy);
    using namespace FieldDefBuilders;
    using namespace EconomyPrintData;
    const auto article = NewDataSet({Text(kCreatedBy, 50), Moment(kVisitDate), Text(kCreatedByInit, 10), Integer(kEcArticleID),
                                     Text(kEcArticleCode, 15), Text(kEcUnitName, 50), Text(kArticleName, 50),
                                     Money(kPrintedSubfee), Money(kSubComp), Money(kSubTax), Decimal(kUnits), Text(kAccount, 10),
                                     Text(kOwnerName, 50), Text(kPatientInfo, 50), Text(kStatus, 50), Text(kStatusType, 50)});
    article->Append();
    article->FieldByName(kCreatedBy).SetAsString(creator.Name());
    article->FieldByName(kVisitDate).SetAsDateTime(ArticleDate.startOfDay());
    article->FieldByName(kCreatedByInit).SetAsString(creator.Initial());
    article->FieldByName(kEcArticleID).SetValue(EcArticleID);
    article->FieldByName(kEcArticleCode).SetAsString(EcArticleCode);
    article->FieldByName(kEcUnitName).SetAsString(EcUnitName);
    article->FieldByName(kArticleName).SetAsString(ArticleName);
    article->FieldByName(kPrintedSubfee).SetAsCurrencyRaw(Fee);
    article->FieldByName(kSubComp).SetAsCurrencyRaw(Compensation);
    article->FieldByName(kSubTax).SetAsCurrencyRaw(Tax);
    article->FieldByName(kUnits).SetAsFloat(Units);
    article->FieldByName(kAccount).SetAsString(Account);
    article->FieldByName(kOwnerName).SetAsString(users.ByDataID(OwnedBy).Name());
    article->FieldByName(kPatientInfo).SetAsString(PatientInfo);
    article->FieldByName(kStatus).SetAsString(StatusName);
    article->FieldByName(kStatusType).SetAsString(StatusTypeName);
    article->Post();

    // The report gets the data sets by reference. Both are declared before the manager and so
    // outlive it.
    TZVReportManager manager;
    manager.Party = Party;
    manager.ReportName = QStringLiteral("Economy_SingleArticle");
    manager.SetPatientID(PatientID);
    manager.AddXDataset(*liable, QStringLiteral("Liable_for_payment"));
    manager.AddMainDataSet(*article, QStringLiteral("Article"));
    manager.SetDirectPrint(false);
    manager.SelectAndPrint();
}

// Passing 0 as trMainId with a positive trArticleId makes the line pending in the sense of
// IsPendingLine.
void TTrArticle::MarkStored(int trMainId, int trArticleId, int trArticleClaimId)
{
    TrMainID = trMainId;
    TrArticleID = trArticleId;
    TrArticleClaimID = trArticleClaimId;
    Saved = true;
}

// Patient, company, contract and the chosen items stay as they are. The totals must be zeroed
// before SetItems, which only adds: a fee of 300.00 would otherwise become 600.00.
void TTrArticle::Renew(const QDate& articleDate, const QDateTime& created)
{
    ArticleDate = articleDate;
    Created = created;
    TrMainID = 0;
    TrArticleID = 0;
    TrArticleClaimID = 0;
    Saved = false;
    Fee = Compensation = Tax = 0;
    Units = 0;
    // Copies are passed so that the parameters do not refer to the very members SetItems assigns.
    // QList shares its data until it is changed, so this costs little.
    SetItems(TArrSelectedItem(MainItems), TArrSelectedItem(SubItems));
}

// Expects a freshly made line, because the totals are added up from their current values.
void TTrArticle::LoadFromRow(const FacadeSession& session, const DataSet& row)
{
    TrArticleID = row.FieldByName(kTrArticleID).AsInteger();
    TrArticleClaimID = row.FieldByName(kTrArticleClaimID).AsInteger();
    CancelRefundStatus = row.FieldByName(kCancelRefundStatus).AsInteger();
    // TrArticleID has to be read from the row before these two calls, which use it as their key.
    StoredItemFuncs = FacadeProxy::Call(session, EcClientFacade::GetTrArticleItemFuncs, TrArticleID);
    StoredItems = FacadeProxy::Call(session, EcClientFacade::GetTrArticleItems, TrArticleID);
    DataSet* items = StoredItems.get();
    for (items->First(); !items->Eof(); items->Next()) {
        // Tax is taken as stored and not worked out from TaxPercentage, which is not loaded here.
        Fee += items->FieldByName(kSubFee).AsCurrencyRaw();
        Compensation += items->FieldByName(kSubComp).AsCurrencyRaw();
        Tax += items->FieldByName(kSubTax).AsCurrencyRaw();
        Units += items->FieldByName(kUnits).AsFloat();
        if (items->FieldByName(kIsStatus).AsBoolean()) {
            StatusName = items->FieldByName(kName).AsString();
            StatusTypeName = items->FieldByName(kEcItemTypeName).AsString();
        }
    }
    EcModuleID = row.FieldByName(kEcModuleID).AsInteger();
    ArticleName = row.FieldByName(kArticleName).AsString();
    EcArticleID = row.FieldByName(kEcArticleID).AsInteger();
    EcArticleCode = row.FieldByName(kEcArticleCode).AsString();
    EcUnitID = row.FieldByName(kEcUnitID).AsInteger();
    EcUnitName = row.FieldByName(kEcUnitName).AsString();
    CreatedBy = row.FieldByName(kCreatedBy).AsInteger();
    OwnedBy = row.FieldByName(kOwnedBy).AsInteger();
    TrMainID = row.FieldByName(kTrMainID).AsInteger();
    UnitID = row.FieldByName(kUnitID).AsInteger();
    Account = row.FieldByName(kAccount).AsString();
    Created = row.FieldByName(kCreated).AsDateTime();
    ArticleDate = row.FieldByName(kArticleDate).AsDateTime().date();
    AddressID = row.FieldByName(kAddressID).AsInteger();
    PatientID = row.FieldByName(kPatientID).AsInteger();
    Saved = true;
    // PatientInfo stays as it was unless the line has both a company and a patient, which also
    // saves the call for the patient.
    if (AddressID <= 0 || PatientID <= 0)
        return;
    const FacadeDataSet patient = FacadeProxy::Call(session, EcClientFacade::GetEcPatient, PatientID);
    patient->First();
    const QString name = patient->FieldByName(kName).AsString();
    // With number type "C", a number " 4711 " and the name "Name" give "4711 Name"; with other
    // types the name stands alone.
    PatientInfo = patient->FieldByName(kCodeNumberType).AsString() == QLatin1StringView("C")
                      ? patient->FieldByName(kCodeNumber).AsString().trimmed() + QLatin1Char(' ') + name
                      : name;
}

} // namespace qor
