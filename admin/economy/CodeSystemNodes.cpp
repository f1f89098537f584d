/*
 * Fills three kinds of list below an economy application: its code systems with their seven
 * letters, its patient code systems with an alert flag, and the items that match an economy unit's
 * filter. Entries are result rows rather than child nodes, and a row carries the id that the edit
 * and delete handlers send back to the server. Additions of both sorts of code system go through
 * one picker, which needs the same two field names from its data sets. Changes are written through
 * the facade and then read back with Refresh.
 */
#include "CodeSystemNodes.h"

#include "CashRegisterNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcCodeSystemFacade.h"
#include "EcItemArticles.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EconomyFunctions.h"
#include "EditCodeSysStatus.h"
#include "EditEcItem.h"
#include "MessageDialogs.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>

namespace qor {

using namespace EcCodeSystemFacade::Fields;
namespace codes = EcCodeSystemFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// The values are placed by position, so their order has to follow the members of
// TEcCodeSysLetters. All seven are strings, and a swapped pair would still compile.
TEcCodeSysLetters LettersOf(DataSet& row)
{
    return {row.FieldByName(kEcUnitCode).AsString(),       row.FieldByName(kEcOwnerCode).AsString(),
            row.FieldByName(kEcCashRegCode).AsString(),    row.FieldByName(kEcItemCode).AsString(),
            row.FieldByName(kEcQorUnitCode).AsString(),    row.FieldByName(kEcArticleCode).AsString(),
            row.FieldByName(kEcPaymentTypeCode).AsString()};
}

// The facade takes the letters in another order than LettersOf: payment type comes fifth, before
// unit and article, not last. Passing them by member name keeps the two orders apart.
void LinkCodeSystem(const TRemoteFacade& ec, const QString& ticket, int ecModuleId, int termId, const TEcCodeSysLetters& letters)
{
    ec.Call(ticket, codes::AddEcModuleCodeSystem, ecModuleId, termId, letters.ecUnit, letters.owner, letters.cashRegister,
            letters.item, letters.paymentType, letters.qorUnit, letters.article);
}

// The "Add codesystem" picker over the offered code systems without those already chosen; the
// chosen ones, after OK.
TNamedIds PickCodeSystems(FacadeDataSet offered, FacadeDataSet chosen)
{
    TZVAddItemList picker(QApplication::activeWindow());
    picker.SetCaption(Translated("Add codesystem"));
    picker.SetLabel(Translated("Codesystem"));
    // Both data sets are read through these two fields, so a source that names its id differently
    // has to be converted first, as TEcPatCodeSysRootItem::NewItem does.
    picker.SetFields(kTermName, kTermID);
    picker.SetEntries(std::move(offered), std::move(chosen));
    // Cancel gives an empty list, so the callers' loops simply do nothing.
    if (picker.exec() != QDialog::Accepted)
        return {};
    return picker.Result();
}

// Rows of the lists in this file are made here as TEcResultItem, and the static_casts in the row
// handlers rely on that. The text fills the first column and the sub items the columns after it.
void AddRow(TZVScopeItem& list, int id, const QString& text, const QStringList& subItems = {})
{
    auto& row = list.ResultItems().Add<TEcResultItem>(id, kImageEcRow);
    row.SetText(text);
    if (!subItems.isEmpty())
        row.SetSubItems(subItems);
}

} // namespace

TEcCodeSysRootItem::TEcCodeSysRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    SetText(Translated("Codesystem"));
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    OnResultProperties = [this](TResultItem& row) { EditLetters(static_cast<TEcResultItem&>(row).ItemID()); };
    // The id is taken from the row before Refresh fills the list again.
    OnResultDelete = [this](TResultItem& row) {
        CoEcAdmin::CreateRemote(GetServerName())
            .Call(GetSessionTicket(), codes::RemoveEcModuleCodeSystem, NearestEcModule(*this).EcModuleID(),
                  static_cast<TEcResultItem&>(row).ItemID());
        Refresh();
    };
    Update();
}

void TEcCodeSysRootItem::Populate()
{
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), codes::GetEcModuleCodeSystems, NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next())
        AddRow(*this, rows->FieldByName(kTermID).AsInteger(), rows->FieldByName(kTermName).AsString());
}

void TEcCodeSysRootItem::NewItem()
{
    try {
        const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
        const int ecModuleId = NearestEcModule(*this).EcModuleID();
        const TNamedIds chosen = PickCodeSystems(ec.Call(GetSessionTicket(), codes::GetCodeSystems),
                                                 ec.Call(GetSessionTicket(), codes::GetEcModuleCodeSystems, ecModuleId));
        for (const TNamedId& codeSystem : chosen) {
            // A new link starts with N for all seven letters; what the variable holds after the
            // dialog is what gets linked.
            const QString n = QStringLiteral("N");
            TEcCodeSysLetters letters{n, n, n, n, n, n, n};
            EditEcCodeSysStatus(codeSystem.name, letters);
            LinkCodeSystem(ec, GetSessionTicket(), ecModuleId, codeSystem.id, letters);
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

// Reads the link again from the server, since the row carries the id but not the letters, and
// reports a link that has meanwhile gone.
void TEcCodeSysRootItem::EditLetters(int termId)
{
    try {
        const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
        const int ecModuleId = NearestEcModule(*this).EcModuleID();
        const FacadeDataSet linked = ec.Call(GetSessionTicket(), codes::GetEcModuleCodeSystems, ecModuleId);
        if (!linked->Locate(kTermID, termId)) {
            ShowMessageDlg(Translated("Error! Codesys not found."), MsgDlgType::mtInformation, mbOK);
            return;
        }
        TEcCodeSysLetters letters = LettersOf(*linked);
        if (EditEcCodeSysStatus(linked->FieldByName(kTermName).AsString(), letters)) {
            // A change is stored as a remove followed by an add for the same application and term.
            // The order matters: the remove names just those two ids, so run last it would take
            // the new link away.
            ec.Call(GetSessionTicket(), codes::RemoveEcModuleCodeSystem, ecModuleId, termId);
            LinkCodeSystem(ec, GetSessionTicket(), ecModuleId, termId, letters);
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

TEcPatCodeSysRootItem::TEcPatCodeSysRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    SetText(Translated("Patient code systems"));
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}, {Translated("Alert"), 50}};
    OnResultProperties = [this](TResultItem& row) { EditAlert(static_cast<TEcResultItem&>(row).ItemID()); };
    OnResultDelete = [this](TResultItem& row) { Remove(static_cast<TEcResultItem&>(row).ItemID()); };
    Update();
}

void TEcPatCodeSysRootItem::Populate()
{
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), codes::GetEcModulePatientCodeSystems,
                                         NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next())
        AddRow(*this, rows->FieldByName(kPatientCodeSysID).AsInteger(), rows->FieldByName(kTermName).AsString(),
               {rows->FieldByName(kAlert).AsBoolean() ? Translated("Yes") : Translated("No")});
}

// Picks from the patient code systems and saves one new row per choice, with the alert off until
// EditAlert turns it on.
void TEcPatCodeSysRootItem::NewItem()
{
    try {
        const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
        const int ecModuleId = NearestEcModule(*this).EcModuleID();
        const FacadeDataSet used = ec.Call(GetSessionTicket(), codes::GetEcModulePatientCodeSystems, ecModuleId);
        // The picker reads ids from kTermID, but the rows in use carry theirs in
        // kPatientCodeSysID. This local copy moves the id over, so that code systems already in
        // use are recognised as chosen.
        auto chosen = std::make_unique<DataSet>();
        chosen->AddFieldDef({kTermName, FieldType::String, 50});
        chosen->AddFieldDef({kTermID, FieldType::Integer});
        for (used->First(); !used->Eof(); used->Next()) {
            chosen->Append();
            // Cut to the width declared for the field above: a name of 60 characters is copied as
            // its first 50.
            chosen->FieldByName(kTermName).SetAsString(used->FieldByName(kTermName).AsString().left(50));
            chosen->FieldByName(kTermID).SetAsInteger(used->FieldByName(kPatientCodeSysID).AsInteger());
            chosen->Post();
        }
        for (const TNamedId& codeSystem :
             PickCodeSystems(ec.Call(GetSessionTicket(), codes::GetPatientCodeSystems), std::move(chosen))) {
            const FacadeDataSet row = ec.Call(GetSessionTicket(), codes::GetNewEcModulePatientCodeSystem);
            row->Append();
            row->FieldByName(kPatientCodeSysID).SetAsInteger(codeSystem.id);
            row->FieldByName(kAlert).SetAsBoolean(false);
            row->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
            // The row has to be posted before FacadeDelta collects the changes to send.
            row->Post();
            ec.Call(GetSessionTicket(), codes::SaveEcModulePatientCodeSystems, FacadeDelta(*row));
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    Refresh();
}

// Uses two reads: the whole list supplies the name and present flag for the dialog, and after OK
// the single row is fetched for editing, so the delta is made from a row read after the dialog
// closed. If the code system is no longer linked, nothing happens.
void TEcPatCodeSysRootItem::EditAlert(int patientCodeSysId)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
    const int ecModuleId = NearestEcModule(*this).EcModuleID();
    const FacadeDataSet rows = ec.Call(GetSessionTicket(), codes::GetEcModulePatientCodeSystems, ecModuleId);
    if (!rows->Locate(kPatientCodeSysID, patientCodeSysId))
        return;
    TFormEditEcPatCodeSys dialog(QApplication::activeWindow());
    dialog.setWindowTitle(rows->FieldByName(kTermName).AsString());
    dialog.CheckBoxAlert->setChecked(rows->FieldByName(kAlert).AsBoolean());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FacadeDataSet row = ec.Call(GetSessionTicket(), codes::GetEcModulePatientCodeSystem, ecModuleId, patientCodeSysId);
    row->First();
    row->Edit();
    row->FieldByName(kAlert).SetAsBoolean(dialog.CheckBoxAlert->isChecked());
    row->Post();
    ec.Call(GetSessionTicket(), codes::SaveEcModulePatientCodeSystems, FacadeDelta(*row));
    Refresh();
}

void TEcPatCodeSysRootItem::Remove(int patientCodeSysId)
{
    const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
    const FacadeDataSet row = ec.Call(GetSessionTicket(), codes::GetEcModulePatientCodeSystem,
                                      NearestEcModule(*this).EcModuleID(), patientCodeSysId);
    // A row that has already gone gives a count of 0; then nothing is sent and the refresh just
    // drops it from the list. Otherwise the deletion is made in the local data set and reaches the
    // server as its delta.
    if (row->RecordCount() == 1) {
        row->First();
        row->Delete();
        ec.Call(GetSessionTicket(), codes::SaveEcModulePatientCodeSystems, FacadeDelta(*row));
    }
    Refresh();
}

// Adds the menu on top of the shared setup. The inactive list calls the other constructor directly
// and so has none.
TEcItemByEcUnitFilterRootItem::TEcItemByEcUnitFilterRootItem(TScopeItems& collection)
    : TEcItemByEcUnitFilterRootItem(collection, Translated("Main items"))
{
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
}

TEcItemByEcUnitFilterRootItem::TEcItemByEcUnitFilterRootItem(TScopeItems& collection, const QString& caption)
    : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Code"), 80},  {Translated("Item"), 250}, {Translated("Reimbursement"), 100, Qt::AlignRight},
               {Translated("Level"), 30}, {Translated("Ack"), 30},   {Translated("Units"), 100, Qt::AlignRight}};
    OnResultProperties = [this](TResultItem& row) { EditItem(static_cast<TEcResultItem&>(row).ItemID()); };
    Update();
}

// Climbs instead of asking the direct parent, because the main list stands one level below the
// unit and the inactive list two. Without a unit above, the result is empty and Populate lists
// nothing.
QString TEcItemByEcUnitFilterRootItem::FilterValue() const
{
    for (const TScopeItem* above = Parent(); above; above = above->Parent()) {
        if (const auto* unit = dynamic_cast<const TEcUnitItem*>(above))
            return unit->ExtFilterValue();
    }
    return {};
}

const TEcModuleItem& TEcItemByEcUnitFilterRootItem::Module() const
{
    return NearestEcModule(*this);
}

void TEcItemByEcUnitFilterRootItem::Populate()
{
    // A filter of blanks alone counts as none: the server is not asked and no inactive list is
    // added. Trimming serves this test; the call below gets the value as stored.
    const QString filter = FilterValue();
    if (filter.trimmed().isEmpty())
        return;
    const FacadeDataSet items = CoEcAdmin::CreateRemote(GetServerName())
                                    .Call(GetSessionTicket(), codes::GetEcItemsByExtFilter, Module().EcModuleID(), filter);
    if (ListsActive())
        ScopeItems().Add<TInactiveEcItemByEcUnitFilterRootItem>();
    using namespace EcAdminFacade::Fields;
    for (items->First(); !items->Eof(); items->Next()) {
        // One server result serves both lists: an item is kept when its active flag equals
        // ListsActive(). With ListsActive() true, an item whose flag is false is skipped here.
        if (items->FieldByName(kActive).AsBoolean() != ListsActive())
            continue;
        // The code is the row's own text; the five values after it must keep the order of Columns:
        // item, reimbursement, level, ack, units.
        AddRow(*this, items->FieldByName(kEcItemID).AsInteger(), items->FieldByName(kExternalCode).AsString().trimmed(),
               {items->FieldByName(kName).AsString(), EcCurrencyText(items->FieldByName(kCompensation).AsCurrencyRaw()),
                QString::number(items->FieldByName(kCompLevel).AsInteger()),
                items->FieldByName(kAckumulate).AsBoolean() ? Translated("Yes") : Translated("No"),
                QString::number(items->FieldByName(kUnits).AsInteger())});
    }
}

// After a saved dialog an article is made from the item if activeChange is 1 or -1; with 0 none is
// made. This step uses ecItemId as the dialog left it, so it has to come after the dialog. The
// refresh runs after a cancel too.
void TEcItemByEcUnitFilterRootItem::NewItem()
{
    const TEcModuleItem& module = Module();
    int ecItemId = 0;
    int activeChange = 0;
    if (EditEcItem(ecItemId, GetSessionTicket(), GetServerName(), true, module.EcModuleID(), activeChange, module.Settings(),
                   module.MainEcItemTypeID(), FilterValue()) &&
        (activeChange == -1 || activeChange == 1))
        CreateArticleFromItem(ecItemId, GetServerName(), GetSessionTicket());
    Refresh();
}

// A cancelled dialog returns without a refresh. An activeChange of -1 also sets the item's
// articles inactive, while 1 leaves them alone, unlike in NewItem, where both values lead to a new
// article.
void TEcItemByEcUnitFilterRootItem::EditItem(int ecItemId)
{
    const TEcModuleItem& module = Module();
    int activeChange = 0;
    if (!EditEcItem(ecItemId, GetSessionTicket(), GetServerName(), false, module.EcModuleID(), activeChange, module.Settings(), 0,
                    FilterValue()))
        return;
    if (activeChange == -1)
        SetItemArticlesActive(ecItemId, GetServerName(), GetSessionTicket(), false);
    Refresh();
}

TInactiveEcItemByEcUnitFilterRootItem::TInactiveEcItemByEcUnitFilterRootItem(TScopeItems& collection)
    : TEcItemByEcUnitFilterRootItem(collection, Translated("Inactive items"))
{
}

} // namespace qor
