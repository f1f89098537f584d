#pragma once

#include "ArticleLine.h"

#include <memory>
#include <vector>

namespace qor {

class TZVParty;
struct FacadeSession;

// An item type of the module and its name.
struct TEcItemTypeName {
    int EcItemTypeID = 0;
    QString Name;
};
using TEcItemTypeNameArr = QList<TEcItemTypeName>;

// The article lines of the receipt being made, numbered from 1, with the rows the receipt grid
// shows (Lines).
class TArticleArray {
public:
    TArticleArray();
    // Also the item types of the matrix rows ([n, EcItemTypeID]) with their names in itemTypes
    // (fields ecitemtypeid, Name).
    TArticleArray(const QList<std::array<int, 2>>& itemTypeMatrix, DataSet& itemTypes);
    ~TArticleArray();

    int PatientID = 0;
    int AddressID = 0;
    int PaymentTypeID = -1; // from the lines' items; -1 before the first detection
    bool LineWithoutFunc98 = false;
    // The agreement the payment's lines are made under in fee calculation mode; 0 none.
    int DefaultEcContractID = 0;
    // A combined article added a part that another party pays.
    bool OtherPartFlag = false;
    TEcItemTypeNameArr ItemTypeNames;

    TTrArticle& AddLine();
    // A stored line (a pending one, saved without payment) read from the server and numbered as
    // AddLine does, of that paying part; a patientInfo not empty replaces the one read.
    TTrArticle& AddStoredLine(const FacadeSession& session, int trArticleId, const IXMLEcModuleCommonSettings& settings,
                              int payingPart, const QString& patientInfo);
    int Count() const { return int(m_lines.size()); }
    TTrArticle& Line(int index) { return *m_lines.at(index); }
    const TTrArticle& Line(int index) const { return *m_lines.at(index); }
    DataSet& Lines() { return *m_display; }

    // A grid row: "code name" (the code trimmed), Claim = compensation - fee, PayingPart
    // "Patient" or "Other"; Lines is left on its first row.
    void AddDisplayRow(int trArticleId, int ecArticleId, const QString& code, const QString& name, qint64 fee,
                       qint64 compensation, int type, int articleIndex, int payingPart, const QDate& articleDate);
    // Removes the line with that number, and the current grid row.
    void RemoveLine(int articleIndex);
    // Removes the line of the grid row of that article, when there is one.
    void RemoveArticle(int ecArticleId);
    // Removes every pending line (stored, in no receipt) and its grid row; how many.
    int RemovePendingLines();

    // Every line renewed for the patient's visit on that day (group registration).
    void RenewForPatient(int patientId, const QDate& visitDate, const QDateTime& created);

    bool HasPayingPart(int payingPart) const;
    qint64 FeeSum(int payingPart) const;
    // The payment type that the lines' payment tag items (secondary functions 98 and 99) name
    // in paymentTypes (fields Tag, EcPaymentTypeID): 0 once two lines disagree. Whether it is
    // above 0.
    bool DetectPaymentType(DataSet& paymentTypes);
    // Writes the new lines of the paying part, in order, into the receipt's recordsets; an
    // addressId above 0 becomes the list's company. Stored lines are taken over, not written; the
    // claim of a pending claim line is, naming the line by its stored TrArticleID negated.
    void WriteLines(TArticleRecordsets& recordsets, int payingPart, int addressId, bool skipClaim);
    // The TrArticleIDs of the stored lines of the paying part, in order.
    QList<int> StoredLineIds(int payingPart) const;
    // "Save only": the new lines of the paying part stored without payment in the module, to be
    // paid later, with the patient and an addressId above 0 as company; without claims. With
    // printAfter each is printed alone for the party. The stored pending lines of the paying part
    // wait from then on for the list's company (none: the patient).
    void SaveLines(const FacadeSession& session, int ecModuleId, int payingPart, int addressId, bool printAfter,
                   const TZVParty* party);

private:
    // The stored pending lines of the paying part of another payer than the list's company are
    // given over to it.
    void MovePendingLines(const FacadeSession& session, int payingPart);

    int m_lastArticleIndex = 0;
    std::vector<std::unique_ptr<TTrArticle>> m_lines;
    std::unique_ptr<DataSet> m_display;
};

} // namespace qor
