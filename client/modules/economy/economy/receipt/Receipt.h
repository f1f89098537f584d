#pragma once

#include "ArticleArray.h"
#include "FacadeOp.h"
#include "FacadeSession.h"
#include "PayingParty.h"
#include "TransactionHead.h"

#include <QDateTime>
#include <memory>

namespace qor {

class DataSet;
class IFrameDataServices;
class TZVPerson;
class TThisEcSession;
class TZVParty;

// The details text of an item function: a validity date (1, "N:" name "TY:" year "TM:" month
// "TD:" day) as the name and "To:" and the date, or the name alone when the date is incomplete or
// no date; a distance (5) in km; empty for another function.
QString GetItemFuncText(int funcId, const QString& funcValue);

// One transaction: the payment, invoice or invoice basis of the article lines one payer pays at
// one cash register. A new one is made for the session and saved once, stored by the server
// whole and numbered there, then printed; a stored one is loaded and reprinted as a copy.
class TTrMain : public TTrHead {
public:
    struct NewReceipt {
        int createdBy = 0; // user data id
        int addressId = 0;
        int relativeId = 0;
        int ecPaymentTypeId = 0;
        int ecPaymentType = 0;
        int printOption = -1; // below 0 no printout, 0 the user picks it, above 0 that definition
        QString printerName;
        QString paymentItemText;
    };

    // An empty receipt, to be loaded.
    TTrMain(IFrameDataServices& frameData, const TZVParty* party);
    // A new receipt of the session's cash register, session and patient for the lines, which it
    // does not own.
    TTrMain(TThisEcSession& session, const NewReceipt& receipt, TArticleArray* articles, const TZVParty* party);
    virtual ~TTrMain();
    TTrMain(const TTrMain&) = delete;
    TTrMain& operator=(const TTrMain&) = delete;

    int EcPaymentType = 0;
    int EcPaymentTypeID = 0;
    QString AddressName;
    int RelativeID = 0;
    int PrintOption = -1;
    qint64 SubFee = 0;
    qint64 SubComp = 0;
    qint64 SubTax = 0;
    double SubUnits = 0;
    QString InvoiceStatus1, InvoiceStatus2;
    // The paying patient's domicile; the district and the codes are stored, not read back.
    QString City, ZipCode, State, District, CityCode, StateCode, DistrictCode;
    QString PaymentItemText;
    QString PrinterName;
    TPayingParty Payer;
    IXMLEcModuleCommonSettings Settings;
    // After Save: the agreements the receipt's lines are claimed under with their current
    // reimbursement level (EcContractID, CurrentReimbLevel), as the server answered; none before.
    FacadeDataSet AgreementLevels;

    TArticleArray* Articles() const { return m_articles; }
    // The refund and cancellation marks of the stored lines together (TTrArticle::CancelRefundStatus).
    int UndoMarks() const;
    // The line with that TrArticleID, nullptr for none.
    TTrArticle* FindArticle(int trArticleId) const;

    // Stores the receipt with the lines of the paying part (their claims made with them) and
    // prints it unless PrintOption is below 0; the TrMainID. -1, after telling the user, for an
    // invoice or invoice basis without patient, company or relative. A save the server refuses
    // passes its error out, prints nothing and leaves the lines as they were made.
    int Save(int payingPart);
    // The stored receipt with its lines; false when the server has no such receipt.
    virtual bool Load(int trMainId, IXMLEcModuleCommonSettings settings);
    // Prints the receipt through the report item of its payment type.
    virtual void Print();

protected:
    FacadeSession Facade() const;
    IFrameDataServices& FrameData() const { return m_frameData; }
    const TZVParty* Party() const { return m_party; }
    // The printed head, the patient's domicile and the payment type of the printout's
    // "Payment_Main" row.
    void FillPrintedHead(DataSet& row, const TZVPerson& creator) const;

private:
    void StoreLines(int payingPart);

    IFrameDataServices& m_frameData;
    const TZVParty* m_party = nullptr;
    TArticleArray* m_articles = nullptr;
    std::unique_ptr<TArticleArray> m_ownedArticles;
};

} // namespace qor
