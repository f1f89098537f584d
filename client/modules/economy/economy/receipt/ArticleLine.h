#pragma once

#include "EcModuleSettingsXML.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

namespace qor {

class DataSet;
class TZVParty;
struct FacadeSession;

// One selected item of an article's price structure; amounts in ten-thousandths.
struct TSelectedItem {
    int ItemID = 0;
    QString Name;
    QString TypeName;
    int ItemTypeID = 0;
    qint64 Fee = 0;
    bool ReplaceFee = false; // the fee replaces the article's fee so far
    qint64 Compensation = 0;
    int PrimaryFunction = 0;
    QString PrimFuncPara;
    QString FuncData;
    int SecondaryFunction = 0;
    QString SecFuncPara;
    QString SecFuncData;
    int ParentItemID = 0;      // a sub item's main item
    int SubItemTypeID = 0;     // the sub items to choose after this one; 0 none
    qint64 AccumulatedFee = 0; // the article's fee and compensation up to and including this item
    qint64 AccumulatedComp = 0;
    double Units = 0;
    bool FromFavourite = false;
};
using TArrSelectedItem = QList<TSelectedItem>;

// One main item of a saved line, kept for the receipt.
struct TTrArticleItem {
    int EcItemID = 0;
    int EcItemTypeID = 0;
    QString Name;
    qint64 Fee = 0;
};
using TTrArticleItemArray = QList<TTrArticleItem>;

// The article's function values as the cash register view collects them; carried, not read.
struct TArticleFuncArr {
    QList<std::array<QVariant, 9>> Entries;
};

// The recordsets of a receipt that its article lines are written into (the receipt's
// NewTransactionRecordsets and NewArticleDetailRecordsets), each line under its ArticleIndex.
struct TArticleRecordsets {
    DataSet& Articles;
    DataSet& Items;
    DataSet& ItemCodes;
    DataSet& ItemFuncs;
    DataSet& Claims;
};

// One article line of a receipt: its totals, items, functions and claim.
class TTrArticle {
public:
    int EcModuleID = 0;
    QString ArticleName;
    int EcArticleID = 0;
    QString EcArticleCode;
    int TrArticleID = 0; // 0 until stored
    int TrMainID = 0;
    int EcUnitID = 0;
    QString EcUnitName;
    int CreatedBy = 0;
    int OwnedBy = 0;
    int UnitID = 0;
    int PatientID = 0;
    QDateTime Created;
    QDate ArticleDate;
    bool Saved = false;
    qint64 Fee = 0;
    qint64 Compensation = 0;
    qint64 Tax = 0;
    double Units = 0;
    QString Account;
    double TaxPercentage = 0;
    int AddressID = 0;
    int PayingPart = 0; // 0 the patient pays, 1 another party
    TArrSelectedItem MainItems;
    TArrSelectedItem SubItems;
    int ArticleIndex = 0;
    QString PatientInfo;
    IXMLEcModuleCommonSettings Settings;
    QString StatusName;
    QString StatusTypeName;
    int StatusItemTypeID = 0;
    int TrArticleClaimID = 0;
    int CancelRefundStatus = 0; // of a stored line: 1 refunded, 2 refunding, 4 cancelled, 8 cancelling
    bool Ackumulate = false;
    bool Preliminary = false;
    bool NetCompensation = false;
    bool EditedArticleClaim = false;
    int EcContractID = 0;
    int ReimbursementLevel = 0;
    QString DiagnoseCode;
    QString DiagnoseName;
    TTrArticleItemArray ItemSummary;
    TArticleFuncArr Funcs;
    TArrSelectedItem AllSubItems;
    // The view's code values per item (EcItemID, CodeSysID, CodeValue), one item's rows together.
    DataSet* ItemCodeSource = nullptr;

    // Copies the selection and adds its totals: each main item and right after it its sub items;
    // sub items of an item not selected count nothing.
    void SetItems(const TArrSelectedItem& mainItems, const TArrSelectedItem& subItems);
    void AddFuncs(const TArticleFuncArr& funcs);
    void AddSubItems(const TArrSelectedItem& subItems);

    // A claim line: a "SWEPRIVATE" module and an agreement.
    bool IsClaimLine() const;
    // The reimbursement asked for: the compensation, less the fee unless it is net.
    qint64 ClaimAmount() const;
    // The free text of a free fee and text item in double quotes, else the item's name.
    static QString ItemCaption(const TArrSelectedItem& items, int index);

    // Appends the line's row, items (sort numbers over main and sub items together), item codes,
    // item functions and, for a claim line unless skipClaim, its claim; the patient and the
    // company are kept in the line. Fills the status names and ItemSummary.
    void WriteTo(TArticleRecordsets& recordsets, int patientId, int addressId, bool skipClaim);
    // The claim of the line, naming the line by lineKey (as the receipt's recordsets do).
    void AppendClaim(DataSet& claims, int lineKey) const;
    // A stored pending line not yet taken into a receipt.
    bool IsPendingLine() const { return Saved && TrArticleID > 0 && TrMainID == 0; }
    // Reads a stored line from its row (field names in any case), its totals and status from its
    // stored items and, when a company pays for the patient, the patient as printed on the line.
    void LoadFromRow(const FacadeSession& session, const DataSet& row);
    // The line as stored with its receipt.
    void MarkStored(int trMainId, int trArticleId, int trArticleClaimId);
    // The line made again for another visit: not stored, its totals summed again from its items.
    void Renew(const QDate& articleDate, const QDateTime& created);

    // Prints the line alone ("Economy_SingleArticle") with the company or the patient as payer;
    // nothing without a party.
    void Print() const;

    const TZVParty* Party = nullptr; // not owned
    // A stored line's items (GetTrArticleItems) and item functions (GetTrArticleItemFuncs).
    std::shared_ptr<DataSet> StoredItems;
    std::shared_ptr<DataSet> StoredItemFuncs;

private:
    void AddToTotals(const TSelectedItem& item);
    void AppendItem(DataSet& items, const TSelectedItem& item, int sortNumber) const;
    void CopyItemCodes(DataSet& itemCodes, int ecItemId) const;
    void AppendFunc(DataSet& itemFuncs, int ecItemId, int funcId, const QString& value) const;
};

} // namespace qor
