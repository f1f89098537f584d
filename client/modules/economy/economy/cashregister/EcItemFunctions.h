#pragma once

#include "ArticleLine.h"

#include <optional>

namespace qor {

// The primary functions an item may carry; other values act as none.
enum TItemFunction {
    ifNone = 0,
    ifFreePass = 1,
    ifFreeFeeAndText = 2,
    ifDeduction = 3,
    ifFreeOfCharge = 4,
    ifMileage = 5,
    ifTravelExpense = 6,
};

class DataSet;

// The item of the current row of an item list (fields of GetEcItems) with its price and
// functions, as chosen.
TSelectedItem SelectedItemOfRow(const DataSet& items);

// Whether the function is one of those above that asks or changes the item's fee.
bool IsItemFunction(int function);

// The text between the first tag (such as "<A>") and its closing tag in an item's function
// parameters; empty when either is missing.
QString ItemFuncParam(const QString& params, const QString& tag);
// The same read as an amount (ten-thousandths); 0 when missing or no amount.
qint64 ItemFuncAmount(const QString& params, const QString& tag);

// What a reimbursement comes to: the gross less the threshold, never below 0.
qint64 Reimbursement(qint64 gross, qint64 threshold);

// The item's own fee taken into the article's fee so far (accFee): added, or replacing it.
void AccumulateFee(TSelectedItem& item, qint64 accFee, qint64 fee);

// Runs the function of a chosen item when it is appended, asking the user through the hooks.
class TItemFunctionRunner {
public:
    struct TFreeFeeAndText {
        qint64 Amount = 0;
        QString Text;
    };
    struct TMileage {
        int Kilometres = 0;
        qint64 Reimbursement = 0;
    };

    virtual ~TItemFunctionRunner() = default;

    // The fee and compensation of the item accumulated onto accFee and accComp, after its
    // function and with its sub items; false when the user cancelled a dialog.
    bool ApplyItemFunction(TSelectedItem& item, qint64 accFee, qint64 accComp);
    // Removes the chosen sub items of one item.
    void RemoveSubItems(int parentItemId);

    // The sub items chosen for the article's items, each naming its item.
    TArrSelectedItem SubItems;
    // The free fee and its text asked for the item, the accumulated fee updated; false on Cancel.
    bool EditFreeFeeAndText(TSelectedItem& item, qint64 accFee, qint64& accumulatedFee);

    // The free pass's fee: as a plain item's without a limit or once the article's fee reached
    // the pass's fee, else nothing more.
    static void AccumulateFreePassFee(TSelectedItem& item, qint64 accFee, qint64 passFee, qint64 limit);
    // "N:" number "TY:" year "TM:" month "TD:" day of the valid-to date.
    static QString FreePassData(const QString& number, const QDate& validTo);

protected:
    // Each answers nothing on Cancel.
    virtual std::optional<qint64> AskDeduction(const QString& caption) = 0;
    virtual std::optional<TFreeFeeAndText> AskFreeFeeAndText(const QString& caption, qint64 amount, const QString& text) = 0;
    virtual std::optional<TMileage> AskMileage(const QString& caption, qint64 perKilometre, qint64 threshold) = 0;
    // The reimbursement.
    virtual std::optional<qint64> AskTravelExpense(const QString& caption, qint64 threshold) = 0;
    // The free pass card of the patient; false on Cancel.
    virtual bool EditFreePass(TSelectedItem& item, qint64 accFee) = 0;
    // The sub items of the item's sub item type the user chooses, each naming the item; nothing
    // on Cancel.
    virtual std::optional<TArrSelectedItem> AskSubItems(const TSelectedItem& item) = 0;

private:
    // The sub items' fees and compensations raise the item's accumulated ones; a last sub item
    // with a free fee asks for it.
    bool AddSubItems(TSelectedItem& item);
    bool EditMileageReimbursement(TSelectedItem& item, qint64 accFee, qint64 accComp);
    bool EditTravelReimbursement(TSelectedItem& item, qint64 accFee);
};

} // namespace qor
