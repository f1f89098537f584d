/*
 * Gathers economy data from the facades into forms the client can use directly. One part merges a
 * patient's item statuses from several economy modules into a single local data set, asking the
 * facade once per module. The other numbers the usable item types of one module and tells the user
 * when there are none.
 */
#include "EconomyItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Module and item names are cut to this length before they are stored: a name of 60 characters
// keeps its first 50.
constexpr int kItemTextSize = 50;

} // namespace

std::unique_ptr<DataSet> LoadPatientEcItems(const FacadeSession& session, int patientId)
{
    // The temporary data set of modules lives until the end of this full expression, so it
    // outlasts the call that reads it.
    return LoadPatientEcItems(session, *FacadeProxy::Call(session, GetEcModules), patientId);
}

// Moves the cursor of the caller's modules and leaves it at the end. A module without statuses
// adds no rows, and with no rows at all the result is still a data set with its fields, not null.
std::unique_ptr<DataSet> LoadPatientEcItems(const FacadeSession& session, DataSet& modules, int patientId)
{
    auto items = std::make_unique<DataSet>();
    items->AddFieldDef({kEcModuleID, FieldType::Integer});
    items->AddFieldDef({kEcModuleName, FieldType::String, kItemTextSize});
    items->AddFieldDef({kData, FieldType::String, kItemTextSize});
    items->AddFieldDef({kValidTo, FieldType::DateTime});
    items->AddFieldDef({kEcItemName, FieldType::String, kItemTextSize});
    for (modules.First(); !modules.Eof(); modules.Next()) {
        const int moduleId = modules.FieldByName(kEcModuleID).AsInteger();
        const FacadeDataSet statuses = FacadeProxy::Call(session, GetPatientEcItems, patientId, moduleId);
        for (statuses->First(); !statuses->Eof(); statuses->Next()) {
            items->Append();
            items->FieldByName(kEcModuleID).SetValue(moduleId);
            items->FieldByName(kEcModuleName).SetAsString(modules.FieldByName(kName).AsString().left(kItemTextSize));
            items->FieldByName(kEcItemName).SetAsString(statuses->FieldByName(kEcItemName).AsString().left(kItemTextSize));
            items->FieldByName(kData).SetAsString(statuses->FieldByName(kData).AsString());
            items->FieldByName(kValidTo).SetValue(statuses->FieldByName(kValidTo).Value());
            items->Post();
        }
    }
    // Accepts the appended rows as the starting state, so that they do not count as pending
    // changes.
    items->AcceptChanges();
    items->First();
    return items;
}

// The data set receives every type, the matrix only active ones whose kType is null. Its pairs are
// a running number from 1 and the type's ID: usable types 7 and 9 with an inactive 8 between them
// give {1, 7} and {2, 9}. If none qualifies the user gets an error message and the result is
// false, even though itemTypes may hold rows.
bool LoadItemTypeMatrix(const FacadeSession& session, int ecModuleId, std::unique_ptr<DataSet>& itemTypes,
                        TIntegerMatrixArray& matrix)
{
    namespace admin = EcAdminFacade::Fields;
    itemTypes = FacadeProxy::Call(session, EcAdminFacade::GetEcItemTypes, ecModuleId);
    matrix.clear();
    for (itemTypes->First(); !itemTypes->Eof(); itemTypes->Next())
        if (itemTypes->FieldByName(admin::kType).IsNull() && itemTypes->FieldByName(admin::kActive).AsBoolean())
            matrix.append({int(matrix.size()) + 1, itemTypes->FieldByName(admin::kEcItemTypeID).AsInteger()});
    if (!matrix.isEmpty())
        return true;
    MessageDlgWithCaption(QCoreApplication::translate("Economy", "Cash register: "),
                          QCoreApplication::translate("Economy", "Configuration not completed. Table %1 is empty.")
                              .arg(QStringLiteral("ADOItemType")),
                          MsgDlgType::mtError, mbOK, mbOK, 0);
    return false;
}

} // namespace qor
