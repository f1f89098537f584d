/*
 * Imports main items from an XML file into an application's main item type, and shows the overview
 * from which that import can be started. ImportMainEcItems reads the file into two data sets in
 * memory, items and groups, tied together by the item group code, and lets the user select groups.
 * One TMainItemImportRun then brings the selected groups to the server, group by group. The
 * overview works on its own data set, saves its changes when accepted and refreshes the node in
 * either case.
 */
#include "MainItemImport.h"

#include "ArticleNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DialogService.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcEditMainItem.h"
#include "EcItemArticles.h"
#include "EcMainItemFacade.h"
#include "EcSelectItemImport.h"
#include "EconomyNodes.h"
#include "FieldDefBuilders.h"
#include "MainEcItemsXML.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

using namespace MainItemImportFields;
using namespace FieldDefBuilders;
namespace ec = EcAdminFacade;

// These sizes serve both the field definitions of the lists and the cutting of the file's texts,
// so that a text fits its field.
constexpr int kCodeSize = 10;
constexpr int kNameSize = 50;
// Application, item type list, item type: the main item type's node lies two levels below its
// application.
constexpr int kMainItemTypeLevels = 2;

FacadeDataSet NewList(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

qint64 Money(float amount)
{
    // Raw currency counts ten-thousandths. Rounding is needed because a float is seldom exact:
    // 0.29f times 10000 is about 2899.9999, which truncation would make 2899 and llround makes
    // 2900.
    return std::llround(double(amount) * 10000.0);
}

QString Cut(const QString& text, int size)
{
    // Trims before cutting, so that leading blanks do not take up the room of real characters.
    return text.trimmed().left(size);
}

// The file's items in file order and its groups in order of first appearance, each group
// selected when the application has an active unit of its code.
void ReadFile(const QString& fileName, DataSet& units, DataSet& items, DataSet& groups)
{
    TMainEcItemsDocument document = LoadMainEcItems(fileName);
    for (int index = 0; index < document.Root().Count(); ++index) {
        TXMLMainEcItem item = document.Root().MainEcItem(index);
        items.Append();
        items.FieldByName(kExternalCode).SetAsString(Cut(item.ExternalCode(), kCodeSize));
        items.FieldByName(kItemGroupName).SetAsString(Cut(item.ItemGroupName(), kNameSize));
        items.FieldByName(kName).SetAsString(Cut(item.Name(), kNameSize));
        // A missing or malformed number or truth value throws XmlError and ends the whole import.
        // Nothing has been sent to the server at that point, since the file is read completely
        // first.
        items.FieldByName(kCompensation).SetAsCurrencyRaw(Money(item.Compensation()));
        items.FieldByName(kFee).SetAsCurrencyRaw(Money(item.Fee()));
        items.FieldByName(kAckumulate).SetAsBoolean(item.Ackumulate());
        items.FieldByName(kCompLevel).SetAsInteger(item.Complevel());
        // The cut code is the key from here on: it is stored with the item, names the group and is
        // compared with the units' filter values.
        const QString code = Cut(item.ItemGroupCode(), kCodeSize);
        items.FieldByName(kItemGroupCode).SetAsString(code);
        items.FieldByName(kUnits).SetAsFloat(item.Units());
        items.Post();
        // The first item of a code makes its group and gives it its name; a different group name
        // in a later item stays with that item.
        if (groups.Locate(kItemGroupCode, code))
            continue;
        groups.Append();
        groups.FieldByName(kItemGroupCode).SetAsString(code);
        groups.FieldByName(kItemGroupName).SetAsString(items.FieldByName(kItemGroupName).AsString());
        // The state of a group whose code no unit carries: shown, not selected, and given a new
        // unit if the user selects it.
        groups.FieldByName(kActive).SetAsBoolean(false);
        groups.FieldByName(kExists).SetAsBoolean(false);
        groups.FieldByName(kSelected).SetAsBoolean(false);
        for (units.First(); !units.Eof(); units.Next()) {
            if (units.FieldByName(ec::Fields::kExtFilterValue).AsString().trimmed() != code)
                continue;
            const bool active = units.FieldByName(ec::Fields::kActive).AsBoolean();
            // The first unit with the code decides. If it is inactive, the group counts as
            // existing but is not preselected; selecting it later makes no second unit.
            groups.FieldByName(kActive).SetAsBoolean(active);
            groups.FieldByName(kExists).SetAsBoolean(true);
            groups.FieldByName(kSelected).SetAsBoolean(active);
            break;
        }
        groups.Post();
    }
}

// One run of the import on the server for the application.
class TMainItemImportRun {
public:
    TMainItemImportRun(const TZVScopeItem& node, const TEcModuleItem& module)
        : m_facade(CoEcAdmin::CreateRemote(node.GetServerName())), m_server(node.GetServerName()),
          m_ticket(node.GetSessionTicket()), m_ecModuleId(module.EcModuleID()), m_mainEcItemTypeId(module.MainEcItemTypeID())
    {
    }

    void ImportGroup(DataSet& group, DataSet& items);

private:
    void CreateUnit(DataSet& group);
    // Updates the server's items that match the file's item; false when none does.
    bool UpdateMatching(DataSet& serverItems, DataSet& item);
    void CreateItem(DataSet& item);
    void Inactivate(int ecItemId);

    TRemoteFacade m_facade;
    QString m_server;
    QString m_ticket;
    int m_ecModuleId;
    int m_mainEcItemTypeId;
    // Ids of the server items matched so far in this run; ImportGroup spares them when it
    // inactivates the rest.
    QList<int> m_updated;
};

void TMainItemImportRun::CreateUnit(DataSet& group)
{
    const FacadeDataSet unit = m_facade.Call(m_ticket, ec::GetNewEcUnit);
    unit->Append();
    unit->FieldByName(ec::Fields::kEcModuleID).SetAsInteger(m_ecModuleId);
    unit->FieldByName(ec::Fields::kName).SetAsString(group.FieldByName(kItemGroupName).AsString());
    // The group code becomes the unit's filter value, by which ReadFile recognises the group as
    // existing at the next import.
    unit->FieldByName(ec::Fields::kExtFilterValue).SetAsString(group.FieldByName(kItemGroupCode).AsString());
    unit->FieldByName(ec::Fields::kActive).SetAsBoolean(true);
    unit->Post();
    m_facade.Call(m_ticket, ec::SaveEcUnit, FacadeDelta(*unit));
}

bool TMainItemImportRun::UpdateMatching(DataSet& serverItems, DataSet& item)
{
    bool matched = false;
    // Does not stop at the first match, so several server items with the same code and level are
    // all updated and all kept. Code and level together are the key: the same code at level 2 is
    // another item than at level 1.
    for (serverItems.First(); !serverItems.Eof(); serverItems.Next()) {
        if (serverItems.FieldByName(ec::Fields::kExternalCode).AsString().trimmed() !=
                item.FieldByName(kExternalCode).AsString() ||
            serverItems.FieldByName(ec::Fields::kCompLevel).AsInteger() != item.FieldByName(kCompLevel).AsInteger())
            continue;
        // Neither the key fields nor the filter value are written, so a row stays in the filtered
        // set while it is walked. The active flag is left alone too: an inactive match stays
        // inactive, yet still counts as found, so no new item is made for it.
        serverItems.Edit();
        serverItems.FieldByName(ec::Fields::kName).SetAsString(item.FieldByName(kName).AsString());
        serverItems.FieldByName(ec::Fields::kFee).SetAsCurrencyRaw(item.FieldByName(kFee).AsCurrencyRaw());
        serverItems.FieldByName(ec::Fields::kCompensation).SetAsCurrencyRaw(item.FieldByName(kCompensation).AsCurrencyRaw());
        // The file allows fractions but the server's field is an integer: 1.5 becomes 2, with
        // halves rounded away from zero.
        serverItems.FieldByName(ec::Fields::kUnits).SetAsInteger(int(std::lround(item.FieldByName(kUnits).AsFloat())));
        serverItems.FieldByName(ec::Fields::kAckumulate).SetAsBoolean(item.FieldByName(kAckumulate).AsBoolean());
        serverItems.Post();
        m_updated.append(serverItems.FieldByName(ec::Fields::kEcItemID).AsInteger());
        matched = true;
    }
    return matched;
}

// The item carries its reimbursement details itself; its one-item article follows.
void TMainItemImportRun::CreateItem(DataSet& item)
{
    const FacadeDataSet row = m_facade.Call(m_ticket, ec::GetNewEcItem);
    row->Append();
    row->FieldByName(ec::Fields::kEcModuleID).SetAsInteger(m_ecModuleId);
    row->FieldByName(ec::Fields::kEcItemTypeID).SetAsInteger(m_mainEcItemTypeId);
    row->FieldByName(ec::Fields::kName).SetAsString(item.FieldByName(kName).AsString());
    row->FieldByName(ec::Fields::kFee).SetAsCurrencyRaw(item.FieldByName(kFee).AsCurrencyRaw());
    row->FieldByName(ec::Fields::kCompensation).SetAsCurrencyRaw(item.FieldByName(kCompensation).AsCurrencyRaw());
    row->FieldByName(ec::Fields::kUnits).SetAsInteger(int(std::lround(item.FieldByName(kUnits).AsFloat())));
    row->FieldByName(ec::Fields::kExternalCode).SetAsString(item.FieldByName(kExternalCode).AsString());
    row->FieldByName(ec::Fields::kCompLevel).SetAsInteger(std::max(item.FieldByName(kCompLevel).AsInteger(), 1));
    row->FieldByName(ec::Fields::kAckumulate).SetAsBoolean(item.FieldByName(kAckumulate).AsBoolean());
    // Ties the item to its group, so that ImportGroup finds it by this code at the next import.
    row->FieldByName(ec::Fields::kExtFilterValue).SetAsString(item.FieldByName(kItemGroupCode).AsString());
    row->FieldByName(ec::Fields::kActive).SetAsBoolean(true);
    row->Post();
    // The save returns the new item's id, without which the article can not be made.
    const int ecItemId = m_facade.Call(m_ticket, ec::SaveEcItem, FacadeDelta(*row));
    CreateArticleFromItem(ecItemId, m_server, m_ticket);
}

void TMainItemImportRun::Inactivate(int ecItemId)
{
    // Works on a freshly read row, not on the one in the group's list, and does nothing when the
    // item no longer exists.
    const FacadeDataSet row = m_facade.Call(m_ticket, ec::GetEcItem, ecItemId);
    if (row->IsEmpty())
        return;
    row->Edit();
    row->FieldByName(ec::Fields::kActive).SetAsBoolean(false);
    row->Post();
    m_facade.Call(m_ticket, ec::SaveEcItem, FacadeDelta(*row));
    // The item's articles follow its state once the item itself is saved.
    SetItemArticlesActive(ecItemId, m_server, m_ticket, false);
}

// The items the file no longer delivers are inactivated before the new ones are made, so that
// a new one-item article may take the number of an old item's article.
void TMainItemImportRun::ImportGroup(DataSet& group, DataSet& items)
{
    const QString code = group.FieldByName(kItemGroupCode).AsString().trimmed();
    // The unit comes first, so that the group's items do not precede the unit they belong to.
    if (!group.FieldByName(kExists).AsBoolean())
        CreateUnit(group);
    const FacadeDataSet serverItems = m_facade.Call(m_ticket, EcCodeSystemFacade::GetEcItemsByExtFilter, m_ecModuleId, code);
    // An empty code reads the items of every group: only those of this one count.
    serverItems->SetFilter([&code](const Record& row) { return row[ec::Fields::kExtFilterValue].AsString().trimmed() == code; });
    serverItems->SetFiltered(true);
    // Unmatched items are remembered by bookmark, since they can be created only after the
    // inactivation below. For example, with A and B active on the server and A and C in the file,
    // all of one level, A is updated, B inactivated and C created, in that order.
    QList<Bookmark> newItems;
    for (items.First(); !items.Eof(); items.Next()) {
        // The order of the conditions matters: UpdateMatching changes server rows, so it must not
        // run for items of another group.
        if (items.FieldByName(kItemGroupCode).AsString() == code && !UpdateMatching(*serverItems, items))
            newItems.append(items.GetBookmark());
    }
    // All updates of the group go to the server in one call, which is left out when nothing
    // matched.
    if (!serverItems->DeltaRows().isEmpty())
        m_facade.Call(m_ticket, EcMainItemFacade::SaveEcItemExtend, FacadeDelta(*serverItems));
    for (serverItems->First(); !serverItems->Eof(); serverItems->Next()) {
        const int ecItemId = serverItems->FieldByName(ec::Fields::kEcItemID).AsInteger();
        // Items that are already inactive are skipped, which saves two server calls and the change
        // to their articles.
        if (serverItems->FieldByName(ec::Fields::kActive).AsBoolean() && !m_updated.contains(ecItemId))
            Inactivate(ecItemId);
    }
    for (const Bookmark& item : newItems) {
        // Moves the cursor of items, which the caller does not rely on; the cursor of groups must
        // stay where it is, because the caller is looping over it.
        items.GotoBookmark(item);
        CreateItem(items);
    }
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("TFormEcEditMainItem", text);
}

} // namespace

void ImportMainEcItems(TZVScopeItem& node)
{
    const TEcModuleItem& module = EcModuleAbove(node, kMainItemTypeLevels);
    const QString fileName = Dialogs()
                                 .ChooseFiles(FileRequest{FileRequest::Kind::Open,
                                                          Translated("Import main items"),
                                                          {},
                                                          QStringLiteral("XML files (*.xml)"),
                                                          QStringLiteral("xml")})
                                 .value(0);
    // A cancelled choice gives an empty list, for which value(0) is an empty name.
    if (fileName.isEmpty())
        return;
    // Inactive units are needed as well: ReadFile uses them to tell an existing group from a
    // missing one.
    const FacadeDataSet units =
        CoEcAdmin::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), ec::GetEcUnits, module.EcModuleID());
    const FacadeDataSet items = NewList({Text(kExternalCode, kCodeSize), Text(kItemGroupName, kNameSize), Text(kName, kNameSize),
                                         FieldDef{kCompensation, FieldType::Currency}, FieldDef{kFee, FieldType::Currency},
                                         Flag(kAckumulate), Integer(kCompLevel), Text(kItemGroupCode, kCodeSize),
                                         Decimal(kUnits)});
    const FacadeDataSet groups = NewList(
        {Flag(kSelected), Text(kItemGroupCode, kCodeSize), Text(kItemGroupName, kNameSize), Flag(kActive), Flag(kExists)});
    ReadFile(fileName, *units, *items, *groups);
    // Set after reading, so the file order ends here: the selected groups are imported by code,
    // not in the order of the file.
    items->SetSort(kItemGroupCode);
    groups->SetSort(kItemGroupCode);
    TFormEcSelectItemImport dialog;
    dialog.Attach(*groups, *items);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Completes a change to a group row that is still open from the dialog, such as a last
    // selection, before the loop moves to another row.
    groups->Post();
    TMainItemImportRun run(node, module);
    // One run serves all groups, but each group is saved by calls of its own. A failure in a later
    // group therefore leaves the earlier ones imported.
    for (groups->First(); !groups->Eof(); groups->Next()) {
        if (groups->FieldByName(kSelected).AsBoolean())
            run.ImportGroup(*groups, *items);
    }
}

void ShowEcMainItemOverview(TZVScopeItem& node)
{
    const TEcModuleItem& module = EcModuleAbove(node, kMainItemTypeLevels);
    TFormEcEditMainItem dialog;
    dialog.Facade.emplace(kEcAdminClass, node.GetServerName());
    dialog.EcModuleID = module.EcModuleID();
    dialog.Ticket = node.GetSessionTicket();
    // Takes no arguments, so the facade, the application's id and the ticket have to be set before
    // it.
    dialog.LoadItems();
    // Capturing the node by reference is enough, as the dialog is modal and ends within this
    // function.
    dialog.OnImport = [&node] { ImportMainEcItems(node); };
    dialog.SetFilterCaption(module.Settings()->EcUnitCaption());
    if (dialog.exec() == QDialog::Accepted) {
        // The overview's filter is lifted before the changes are collected, so that the save does
        // not depend on which rows were last shown.
        dialog.ADOItems->SetFiltered(false);
        if (!dialog.ADOItems->DeltaRows().isEmpty())
            dialog.Facade->Call(dialog.Ticket, EcMainItemFacade::SaveEcItemExtend, FacadeDelta(*dialog.ADOItems));
        // Receives no rows, just the application and the connection, so it must follow the save to
        // work with the new item names. It runs when the box is checked, even if no item was
        // changed.
        if (dialog.CheckBoxUpdateArticleNames->isChecked())
            UpdateOneItemArticleNames(module.EcModuleID(), node.GetServerName(), node.GetSessionTicket());
    }
    // An import changes the items also when the overview is cancelled.
    node.Refresh();
}

} // namespace qor
