#pragma once

#include "FacadeOp.h"
#include "TransactionHead.h"

#include <QDate>
#include <QString>

namespace qor {

class IFrameDataServices;
class TZVParty;

// A cancellation: a transaction of the receipt's cash register that voids a stored receipt whole,
// stored by the server with negated copies of its lines, and its cancellation card.
class TTrCancellation : public TTrHead {
public:
    struct NewCancellation {
        int ecModuleId = 0;
        int ecCashRegId = 0;
        QString ecCashRegName;
        int createdBy = 0; // user data id
        int trSessionId = 0;
        int orgTrMainId = 0;
    };

    // An empty cancellation, to be loaded.
    TTrCancellation(IFrameDataServices& frameData, const TZVParty* party);
    // A new cancellation of the receipt, with the receipt's total, number, payer, article names and
    // visit date read from the server; the user picks its printout.
    TTrCancellation(IFrameDataServices& frameData, const NewCancellation& cancellation, const TZVParty* party);

    int PrintOption = 0; // below 0 no printout, 0 the user picks it, above 0 that definition
    int EcPaymentType = 1;
    int OrgTrMainID = 0;
    int CancellationTypeID = 0;
    QString CancellationTypeName;
    QString Comment;
    qint64 OrgSubFee = 0;
    QDate VisitDate; // of the receipt's lines; invalid without lines
    bool VisitDatesDiffer = false;
    int OrgNumber = 0;
    QString ArticleNames; // trimmed, joined with ", "

    // The user picks the cancellation type and comments; stored whole, then printed unless "&No
    // print out" closed the dialog or PrintOption is below 0. agreementLevels takes the server's
    // changed agreement levels (EcContractID, CurrentReimbLevel). False when there is no
    // cancellation type or the user cancels, storing nothing; a refusal of the server passes its
    // error out.
    bool Save(FacadeDataSet& agreementLevels);
    // The stored cancellation shown in that cash register; false unless the transaction is one.
    bool Load(int trMainId, const QString& ecCashRegName);
    // "Economy_CancellationCard" with the cancelled receipt's number, total, articles and visit date.
    void Print();

private:
    void LoadOriginal();

    IFrameDataServices& m_frameData;
    const TZVParty* m_party = nullptr;
};

} // namespace qor
