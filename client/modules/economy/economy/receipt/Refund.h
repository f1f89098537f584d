#pragma once

#include "Receipt.h"

namespace qor {

// A refund: a transaction of the current cash register that pays back lines of a stored receipt,
// stored by the server whole with negated copies of the lines, and its refund card.
class TTrRefund final : public TTrMain {
public:
    struct NewRefund {
        int createdBy = 0;       // user data id
        int ecPaymentType = 1;   // how the money goes back: 1 cash, 3 card
        QList<int> trArticleIds; // the receipt's lines to pay back; empty: every line
    };

    // An empty refund, to be loaded.
    TTrRefund(IFrameDataServices& frameData, const TZVParty* party);
    // A new refund in the session's cash register and session of lines of the loaded receipt, to
    // its payer; the user picks its printout.
    TTrRefund(TThisEcSession& session, const TTrMain& original, const NewRefund& refund, const TZVParty* party);

    int OrgTrMainID = 0;
    int RefundTypeID = 0;
    QString RefundTypeName;
    QString Comment;
    TPayingParty RefundPayer;
    QList<int> RefundedLines; // TrArticleIDs of the receipt's lines paid back

    // The user picks the refund type and comments; stored whole, then printed unless "&No print
    // out" closed the dialog or PrintOption is below 0. False when there is no refund type or the
    // user cancels, storing nothing; a refusal of the server passes its error out.
    bool Save();
    // The stored receipt with its refund row; false unless it is a refund.
    bool Load(int trMainId, IXMLEcModuleCommonSettings settings) override;
    // "Economy_RefundCard" with the refund, its payer and its lines.
    void Print() override;
    // The number of the refunded receipt, -1 when the server has none.
    int GetOriginalNumber() const;
};

} // namespace qor
