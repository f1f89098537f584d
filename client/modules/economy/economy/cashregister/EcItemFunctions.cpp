/*
 * Works out what a chosen item does to an article's running fee and compensation, asking the user
 * through hooks that a subclass supplies. ApplyItemFunction dispatches on the primary function,
 * next sets the accumulated compensation, and then lets AddSubItems raise both accumulated values,
 * so these must already be set by that point. Amounts are raw currency integers, and whatever
 * lowers the article's fee is a negative item fee. A hook that answers nothing, or false, ends the
 * run with false.
 */
#include "EcItemFunctions.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAmountEdit.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"

#include <QDate>

namespace qor {

TSelectedItem SelectedItemOfRow(const DataSet& items)
{
    using namespace EcClientFacade::Fields;
    // Reads whatever row is current, so the caller positions the data set first. FuncData,
    // ParentItemID and the accumulated values do not come from the row.
    TSelectedItem item;
    item.ItemID = items.FieldByName(kEcItemID).AsInteger();
    item.Name = items.FieldByName(kEcItemName).AsString();
    item.TypeName = items.FieldByName(kEcItemTypeName).AsString();
    item.ItemTypeID = items.FieldByName(kEcItemTypeID).AsInteger();
    item.Fee = items.FieldByName(kFee).AsCurrencyRaw();
    item.ReplaceFee = items.FieldByName(kReplaceFee).AsBoolean();
    item.Units = items.FieldByName(kUnits).AsFloat();
    item.Compensation = items.FieldByName(kCompensation).AsCurrencyRaw();
    item.PrimaryFunction = items.FieldByName(kItemPrimaryFunction).AsInteger();
    item.PrimFuncPara = items.FieldByName(kItemPrimFuncPara).AsString();
    item.SecondaryFunction = items.FieldByName(kItemSecondaryFunction).AsInteger();
    item.SecFuncPara = items.FieldByName(kItemSecFuncPara).AsString();
    item.SubItemTypeID = items.FieldByName(kItemSubEcItemTypeID).AsInteger();
    return item;
}

bool IsItemFunction(int function)
{
    // The range test relies on the functions being numbered without gaps from ifFreePass to
    // ifTravelExpense.
    return function >= ifFreePass && function <= ifTravelExpense;
}

QString ItemFuncParam(const QString& params, const QString& tag)
{
    QString value;
    // The closing tag is built by inserting a slash after the first character, so "<A>" pairs with
    // "</A>". The tag must therefore be passed with its brackets.
    ExtractBetween(params, tag, QString(tag).insert(1, u'/'), value);
    return value;
}

qint64 ItemFuncAmount(const QString& params, const QString& tag)
{
    // With 0 as the fallback, a missing threshold takes nothing off a reimbursement.
    return ParseEcAmount(ItemFuncParam(params, tag)).value_or(0);
}

qint64 Reimbursement(qint64 gross, qint64 threshold)
{
    return std::max<qint64>(gross - threshold, 0);
}

void AccumulateFee(TSelectedItem& item, qint64 accFee, qint64 fee)
{
    // A replacing item carries only the difference, so that the items' fees still add up to the
    // article's fee. With accFee 100 and fee 80 it gets Fee -20 and total 80; an adding item gets
    // Fee 80 and total 180.
    if (item.ReplaceFee) {
        item.AccumulatedFee = fee;
        item.Fee = fee - accFee;
    } else {
        item.Fee = fee;
        item.AccumulatedFee = accFee + fee;
    }
}

bool TItemFunctionRunner::ApplyItemFunction(TSelectedItem& item, qint64 accFee, qint64 accComp)
{
    bool applied = true;
    switch (item.PrimaryFunction) {
    case ifFreePass:
        applied = EditFreePass(item, accFee);
        break;
    case ifFreeFeeAndText:
        // The third argument is the item's own field, so the write back through the reference
        // changes nothing here; AddSubItems passes another item's total instead.
        applied = EditFreeFeeAndText(item, accFee, item.AccumulatedFee);
        break;
    case ifDeduction:
        if (const std::optional<qint64> amount = AskDeduction(item.Name)) {
            // The amount is entered as a positive number: 30 on an accFee of 100 gives Fee -30 and
            // a total of 70.
            item.Fee = -*amount;
            item.AccumulatedFee = accFee + item.Fee;
        } else {
            applied = false;
        }
        break;
    case ifFreeOfCharge:
        // Takes back all that was accumulated before, which brings the running fee to 0.
        item.Fee = -accFee;
        item.AccumulatedFee = 0;
        break;
    case ifMileage:
        applied = EditMileageReimbursement(item, accFee, accComp);
        break;
    case ifTravelExpense:
        applied = EditTravelReimbursement(item, accFee);
        break;
    default: // no function, and values no function has, act as none
        AccumulateFee(item, accFee, item.Fee);
        break;
    }
    // Must come after the switch, because mileage may have just set Compensation, and before
    // AddSubItems, which only adds to this value.
    item.AccumulatedComp = item.Compensation + accComp;
    if (applied && item.SubItemTypeID > 0)
        applied = AddSubItems(item);
    return applied;
}

bool TItemFunctionRunner::AddSubItems(TSelectedItem& item)
{
    const std::optional<TArrSelectedItem> chosen = AskSubItems(item);
    if (!chosen)
        return false;
    qint64 feeSum = 0;
    qint64 compSum = 0;
    for (const TSelectedItem& sub : *chosen) {
        // A replacing sub item discards the fees summed before it, while compensations always add
        // up. Fees 10, 20, a replacing 5 and then 3 give 8.
        feeSum = sub.ReplaceFee ? sub.Fee : feeSum + sub.Fee;
        compSum += sub.Compensation;
    }
    // Stored before the free fee is asked, because the edit has to change the element kept in
    // SubItems and not the local list.
    SubItems << *chosen;
    item.AccumulatedFee += feeSum;
    item.AccumulatedComp += compSum;
    if (chosen->isEmpty() || chosen->last().PrimaryFunction != ifFreeFeeAndText)
        return true;
    TSelectedItem& last = SubItems.last();
    // The total already contains the last sub item's fee, so it is taken off before the new amount
    // goes in. With a total of 150 and a last fee of 50, entering 70 for an adding sub item gives
    // 100 + 70 = 170, written to the parent item through the reference.
    return EditFreeFeeAndText(last, item.AccumulatedFee - last.Fee, item.AccumulatedFee);
}

void TItemFunctionRunner::RemoveSubItems(int parentItemId)
{
    SubItems.removeIf([parentItemId](const TSelectedItem& sub) { return sub.ParentItemID == parentItemId; });
}

bool TItemFunctionRunner::EditFreeFeeAndText(TSelectedItem& item, qint64 accFee, qint64& accumulatedFee)
{
    const std::optional<TFreeFeeAndText> answer = AskFreeFeeAndText(item.Name, item.Fee, item.Name);
    if (!answer)
        return false;
    item.FuncData = answer->Text;
    AccumulateFee(item, accFee, answer->Amount);
    accumulatedFee = item.AccumulatedFee;
    return true;
}

bool TItemFunctionRunner::EditMileageReimbursement(TSelectedItem& item, qint64 accFee, qint64 accComp)
{
    const std::optional<TMileage> answer = AskMileage(item.Name, ItemFuncAmount(item.PrimFuncPara, QStringLiteral("<A>")),
                                                      ItemFuncAmount(item.PrimFuncPara, QStringLiteral("<T>")));
    if (!answer)
        return false;
    // "<S>" decides where the reimbursement goes. With "1" and a reimbursement of 50, an accFee of
    // 200 drops to 150; otherwise the 50 becomes the item's compensation.
    if (ItemFuncParam(item.PrimFuncPara, QStringLiteral("<S>")) == QLatin1StringView("1")) {
        item.Fee = -answer->Reimbursement;
        item.AccumulatedFee = accFee - answer->Reimbursement;
    } else {
        // A compensation leaves the article's fee as it stands.
        AccumulateFee(item, accFee, item.Fee);
        item.Compensation = answer->Reimbursement;
        item.AccumulatedComp = accComp + answer->Reimbursement;
    }
    item.FuncData = QString::number(answer->Kilometres);
    return true;
}

bool TItemFunctionRunner::EditTravelReimbursement(TSelectedItem& item, qint64 accFee)
{
    const std::optional<qint64> reimbursement = AskTravelExpense(item.Name,
                                                                 ItemFuncAmount(item.PrimFuncPara, QStringLiteral("<T>")));
    if (!reimbursement)
        return false;
    // The hook's answer is already the final reimbursement, so the threshold is not applied again
    // here.
    item.Fee = -*reimbursement;
    item.AccumulatedFee = accFee - *reimbursement;
    return true;
}

} // namespace qor

namespace qor {

void TItemFunctionRunner::AccumulateFreePassFee(TSelectedItem& item, qint64 accFee, qint64 passFee, qint64 limit)
{
    // Only whether a limit exists matters, not its size. With a limit and a passFee of 150, an
    // accFee of 100 stays 100 and the item costs 0; from 150 on the pass's fee is accumulated like
    // that of a plain item.
    if (limit <= 0 || accFee >= passFee) {
        AccumulateFee(item, accFee, passFee);
    } else {
        item.Fee = 0;
        item.AccumulatedFee = accFee;
    }
}

QString TItemFunctionRunner::FreePassData(const QString& number, const QDate& validTo)
{
    // Nothing separates the parts except the tags, and month and day have no leading zero: number
    // 123 valid to 5 March 2024 gives "N:123TY:2024TM:3TD:5".
    return QStringLiteral("N:") + number.trimmed() + QStringLiteral("TY:") + QString::number(validTo.year()) +
           QStringLiteral("TM:") + QString::number(validTo.month()) + QStringLiteral("TD:") + QString::number(validTo.day());
}

} // namespace qor
