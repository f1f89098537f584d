/*
 * Makes sure an application has the item, and the inactive article holding it, for its calculated
 * and its adjusted fee. Both entry points read the application's items first and stop when a
 * fitting one is there; otherwise they read the item types, pick one and have a new item and
 * article saved and linked. The calculated fee also follows the main item type, so an existing
 * item may be moved instead of a new one being made. The work is done by facade calls that pass
 * the caller's ticket.
 */
#include "EcFeeItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

#include <optional>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// Values of the item's primary function field. Fee items are recognized by them and not by name,
// so a renamed item is still found.
constexpr int kCalculatedFeeFunction = 101;
constexpr int kAdjustedFeeFunction = 102;

// Free functions have no tr() of their own, so the texts are looked up in a named context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("EcFeeItems", text);
}

void ShowNoItemTypes(const QString& option)
{
    ShowMessageDlg(Tr("No item types found. The \"%1\"-option requires at least one.").arg(option), MsgDlgType::mtInformation,
                   mbOK);
}

// The first item with the function, when typeId is given the first of that type.
std::optional<int> FindFeeItem(DataSet& items, int function, std::optional<int> typeId = {})
{
    // The scan begins with First, so one data set can be searched twice in a row, as
    // SetUpCalculatedFee does.
    for (items.First(); !items.Eof(); items.Next()) {
        if (items.FieldByName(kPrimaryFunction).AsInteger() != function)
            continue;
        if (!typeId || items.FieldByName(kEcItemTypeID).AsInteger() == *typeId)
            return items.FieldByName(kEcItemID).AsInteger();
    }
    return std::nullopt;
}

void MoveItemToType(const TRemoteFacade& ec, const QString& ticket, int ecItemId, int ecItemTypeId)
{
    // The item is read by its id and only its type is changed; Post completes the edit before the
    // delta is taken.
    const FacadeDataSet item = ec.Call(ticket, EcAdminFacade::GetEcItem, ecItemId);
    item->First();
    item->Edit();
    item->FieldByName(kEcItemTypeID).SetAsInteger(ecItemTypeId);
    item->Post();
    ec.Call(ticket, EcAdminFacade::SaveEcItem, FacadeDelta(*item));
}

// An inactive article holding one inactive item of the name, type and function.
void CreateFeeArticle(const TRemoteFacade& ec, const QString& ticket, int ecModuleId, const QString& name, int ecItemTypeId,
                      int function)
{
    // Item and article are both saved before the link is made, because the link needs the ids
    // their saves return.
    const FacadeDataSet item = ec.Call(ticket, EcAdminFacade::GetNewEcItem);
    item->Append();
    item->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
    item->FieldByName(kName).SetAsString(name);
    item->FieldByName(kActive).SetAsBoolean(false);
    item->FieldByName(kEcItemTypeID).SetAsInteger(ecItemTypeId);
    item->FieldByName(kPrimaryFunction).SetAsInteger(function);
    item->Post();
    const int ecItemId = ec.Call(ticket, EcAdminFacade::SaveEcItem, FacadeDelta(*item));
    const FacadeDataSet article = ec.Call(ticket, EcAdminFacade::GetNewEcArticle);
    article->Append();
    article->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
    article->FieldByName(kName).SetAsString(name);
    article->FieldByName(kActive).SetAsBoolean(false);
    article->Post();
    const int ecArticleId = ec.Call(ticket, EcAdminFacade::SaveEcArticle, FacadeDelta(*article));
    ec.Call(ticket, EcAdminFacade::SaveEcArticleItems, ecArticleId, QList<int>{ecItemId});
}

// The main item type, else the first active normal one; none when the application has none.
std::optional<int> CalculatedFeeType(DataSet& itemTypes, int mainEcItemTypeId)
{
    // An id below 1 stands for no main item type; any other is taken without looking it up in
    // itemTypes.
    if (mainEcItemTypeId >= 1)
        return mainEcItemTypeId;
    for (itemTypes.First(); !itemTypes.Eof(); itemTypes.Next()) {
        if (itemTypes.FieldByName(kActive).AsBoolean() && itemTypes.FieldByName(kType).AsInteger() == 0)
            return itemTypes.FieldByName(kEcItemTypeID).AsInteger();
    }
    return std::nullopt;
}

} // namespace

void SetUpCalculatedFee(int ecModuleId, int mainEcItemTypeId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(serverName);
    const FacadeDataSet items = ec.Call(ticket, EcAdminFacade::GetEcItems, ecModuleId);
    // Without a main type, an item of any type will do. With main type 7, an item of type 7 ends
    // the work, one of type 3 is moved to 7, and if there is neither the code goes on to make one.
    if (mainEcItemTypeId < 1) {
        if (FindFeeItem(*items, kCalculatedFeeFunction))
            return;
    } else if (FindFeeItem(*items, kCalculatedFeeFunction, mainEcItemTypeId)) {
        return;
    } else if (const std::optional<int> other = FindFeeItem(*items, kCalculatedFeeFunction)) {
        MoveItemToType(ec, ticket, *other, mainEcItemTypeId);
        return;
    }
    const FacadeDataSet itemTypes = ec.Call(ticket, EcAdminFacade::GetEcItemTypes, ecModuleId);
    if (itemTypes->IsEmpty()) {
        ShowNoItemTypes(Tr("Calculate fee"));
        return;
    }
    if (const std::optional<int> type = CalculatedFeeType(*itemTypes, mainEcItemTypeId))
        CreateFeeArticle(ec, ticket, ecModuleId, Tr("Calculated fee"), *type, kCalculatedFeeFunction);
}

void SetUpAdjustedFee(int ecModuleId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(serverName);
    // The data set is a temporary that lives until the condition is evaluated; that is enough, as
    // the id is returned by value.
    if (FindFeeItem(*ec.Call(ticket, EcAdminFacade::GetEcItems, ecModuleId), kAdjustedFeeFunction))
        return;
    const FacadeDataSet itemTypes = ec.Call(ticket, EcAdminFacade::GetEcItemTypes, ecModuleId);
    if (itemTypes->IsEmpty()) {
        ShowNoItemTypes(Tr("Editable fee"));
        return;
    }
    // Takes the first type listed, active or not, unlike CalculatedFeeType. The test for an empty
    // list has to come before this, or there would be no row to read.
    itemTypes->First();
    CreateFeeArticle(ec, ticket, ecModuleId, Tr("Adjusted fee"), itemTypes->FieldByName(kEcItemTypeID).AsInteger(),
                     kAdjustedFeeFunction);
}

} // namespace qor
