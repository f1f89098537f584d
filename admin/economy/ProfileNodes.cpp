/*
 * Builds the economy tree's nodes for agreements, application profiles with their included
 * articles and article lists, price levels, fee calculations and summation types. Populate asks
 * the server for the records of the nearest application, or of the profile above, and turns them
 * into rows or child nodes. Where two lists differ only in texts and server operations, one node
 * class serves both and reads the differences from a constant kind record. Agreements and
 * summation types instead split active from inactive records through a virtual ListsActive().
 * After a dialog or a successful removal the nodes call Refresh, so what is shown comes from the
 * server and not from local edits.
 */
#include "ProfileNodes.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EcProfileFacade.h"
#include "EcRecordCommands.h"
#include "EcUnitLinkNodes.h"
#include "EditEcContract.h"
#include "EditEcProfiles.h"
#include "ZVAddItems.h"

#include <QApplication>
#include <QCoreApplication>

namespace qor {

using namespace EcProfileFacade::Fields;
namespace profiles = EcProfileFacade;

namespace {

// Looks the text up in the "TZVEconomyModule" context; a text without a translation there comes
// back unchanged.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEconomyModule", text);
}

// The levels from a profile's member list up to its application: profile, profiles, application.
constexpr int kMembersToModule = 3;

} // namespace

// Describes one sort of profile member for TEcProfileMemberRootItem. The instances are filled by
// position, so a new or moved field must be matched in both of them. Candidates are asked for by
// application id, but members, add and remove take the profile id; all are plain ints, so the
// compiler won't catch a mix-up.
struct TEcProfileMemberKind {
    const char* caption;
    QList<TResultColumn> columns;
    QString keyField;
    const char* pickerCaption;
    const char* pickerLabel;
    FacadeOp<FacadeDataSet(int ecModuleId)> candidates;
    FacadeOp<FacadeDataSet(int ecModuleProfileId)> members;
    FacadeOp<void(int ecModuleProfileId, int memberId)> add;
    FacadeOp<void(int ecModuleProfileId, int memberId)> remove;
    // The row's text, then its sub-items.
    QStringList (*texts)(DataSet& row);
};

namespace {

// Nodes keep a reference to the returned record, which therefore has to be static. It is built on
// the first call, so the column titles keep the language in use then, while the captions stay
// untranslated here and are translated where they are used.
const TEcProfileMemberKind& ProfileArticlesKind()
{
    static const TEcProfileMemberKind kind{
        "Included articles",
        {{Translated("Article no"), 100}, {Translated("Name"), 250}},
        kEcArticleID,
        "Add included articles",
        "Articles",
        EcAdminFacade::GetEcArticles,
        profiles::GetEcModuleProfileArticles,
        profiles::AddEcModuleProfileArticle,
        profiles::RemoveEcModuleProfileArticle,
        [](DataSet& row) {
            // Two texts for two columns: a code " 120 " with the name "Visit" gives the row text
            // "120" and one sub-item "Visit".
            return QStringList{row.FieldByName(kEcArticleCode).AsString().trimmed(), row.FieldByName(kName).AsString()};
        }};
    return kind;
}

const TEcProfileMemberKind& ProfileCategoriesKind()
{
    // With its single column this kind returns one text, so its rows end up with an empty sub-item
    // list.
    static const TEcProfileMemberKind kind{"Included articles lists",
                                           {{Translated("Name"), 250}},
                                           kEcCategoryID,
                                           "Add included article list",
                                           "Article lists",
                                           EcAdminFacade::GetEcCategories,
                                           profiles::GetEcModuleProfileCategories,
                                           profiles::AddEcModuleProfileCategory,
                                           profiles::RemoveEcModuleProfileCategory,
                                           [](DataSet& row) { return QStringList{row.FieldByName(kName).AsString().trimmed()}; }};
    return kind;
}

} // namespace

// Describes one list of records for TEcRecordListRootItem. The operations must all belong to the
// same record type, because the id taken from keyField is handed to edit and, on delete, goes
// along with read and save.
struct TEcRecordListKind {
    const char* caption;
    QList<TResultColumn> columns;
    QString keyField;
    FacadeOp<FacadeDataSet(int ecModuleId)> list;
    TEcRecordRead read;
    TEcRecordSave save;
    // Takes the id by value, so the id of a new record does not come back this way; the node finds
    // the record by reading the list again.
    bool (*edit)(int id, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId);
};

const TEcRecordListKind& EcPriceLevelsKind()
{
    static const TEcRecordListKind kind{"Reimbursement unit price",
                                        {{Translated("Name"), 250}, {Translated("Price"), 100}},
                                        kEcPriceLevelID,
                                        EcAdminFacade::GetEcPriceLevels,
                                        profiles::GetEcPriceLevel,
                                        profiles::SaveEcPriceLevel,
                                        EditEcPriceLevel};
    return kind;
}

const TEcRecordListKind& EcFeeCalculatesKind()
{
    static const TEcRecordListKind kind{"Fee calculation",           {{Translated("Name"), 250}},
                                        kEcFeeCalculateID,           profiles::GetEcFeeCalculates,
                                        profiles::GetEcFeeCalculate, profiles::SaveEcFeeCalculate,
                                        EditEcFeeCalculate};
    return kind;
}

TEcContractRootItem::TEcContractRootItem(TScopeItems& collection) : TEcContractRootItem(collection, Translated("Agreements"))
{
    // Set only for the outer node: "Inactive" uses the other constructor and so has neither the
    // child flag nor this menu. The menu remains owned by the economy module, as get() lends just
    // the pointer.
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Update();
}

// The caption comes in as an argument because a virtual call made in this constructor would not
// yet reach the subclass. The handlers run later, on the finished node, and so act the same way
// for both lists.
TEcContractRootItem::TEcContractRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    Columns = {{Translated("Name"), 250}, {Translated("Agreement ID"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        EditEcContract(static_cast<TEcResultItem&>(row).ItemID(), GetSessionTicket(), GetServerName(), false,
                       NearestEcModule(*this).EcModuleID());
        Refresh();
    };
    Update();
}

void TEcContractRootItem::Populate()
{
    namespace agreements = EcAgreementFacade;
    // False in "Inactive", which ends the nesting after one level.
    if (ListsActive())
        ScopeItems().Add<TEcInactiveContractRootItem>();
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), agreements::GetEcContracts, NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The server call does not tell active from inactive, so the split is made here. An
        // inactive agreement gives false != true in the outer node and is skipped; in "Inactive"
        // it gives false != false and is listed.
        if (rows->FieldByName(agreements::Fields::kActive).AsBoolean() != ListsActive())
            continue;
        auto& row = ResultItems().Add<TEcResultItem>(rows->FieldByName(agreements::Fields::kEcContractID).AsInteger(), kNoImage);
        row.SetText(rows->FieldByName(agreements::Fields::kName).AsString());
        row.SetSubItems({rows->FieldByName(agreements::Fields::kAgreementID).AsString()});
    }
}

void TEcContractRootItem::NewItem()
{
    EditEcContract(0, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

TEcInactiveContractRootItem::TEcInactiveContractRootItem(TScopeItems& collection)
    : TEcContractRootItem(collection, Translated("Inactive"))
{
}

TEcModuleProfileRootItem::TEcModuleProfileRootItem(TScopeItems& collection) : TEcScopeItem(collection)
{
    SetText(Translated("Application profiles"));
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    Update();
}

void TEcModuleProfileRootItem::Populate()
{
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), EcAdminFacade::GetEcModuleProfiles,
                                         NearestEcModule(*this).EcModuleID());
    // Profiles become child nodes instead of result rows, since each one has lists of its own
    // below it.
    for (rows->First(); !rows->Eof(); rows->Next())
        ScopeItems().Add<TEcModuleProfileItem>(rows->FieldByName(kEcModuleProfileID).AsInteger(),
                                               rows->FieldByName(kName).AsString());
}

void TEcModuleProfileRootItem::NewItem()
{
    int id = 0;
    EditEcModuleProfile(id, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

TEcModuleProfileItem::TEcModuleProfileItem(TScopeItems& collection, int ecModuleProfileId, const QString& name)
    : TZVScopeItem(collection), m_ecModuleProfileId(ecModuleProfileId)
{
    SetText(name);
    SetHasChildren(true);
    Columns = {{Translated("Name"), 250}};
    Update();
}

void TEcModuleProfileItem::Populate()
{
    // Both children find their profile through Parent(), so they must stay directly below this
    // node; kMembersToModule counts on the same depth.
    ScopeItems().Add<TEcProfileMemberRootItem>(ProfileArticlesKind());
    ScopeItems().Add<TEcProfileMemberRootItem>(ProfileCategoriesKind());
}

// Keeps a reference to kind, not a copy, so the record must outlive the node.
TEcProfileMemberRootItem::TEcProfileMemberRootItem(TScopeItems& collection, const TEcProfileMemberKind& kind)
    : TEcScopeItem(collection), m_kind(kind)
{
    SetText(Translated(kind.caption));
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = kind.columns;
    OnResultDelete = [this](TResultItem& row) { Remove(row); };
    Update();
}

// Reads the id from the parent node at each call; 0 when the parent is not a profile node.
int TEcProfileMemberRootItem::ProfileID() const
{
    const auto* profile = dynamic_cast<const TEcModuleProfileItem*>(Parent());
    return profile ? profile->EcModuleProfileID() : 0;
}

void TEcProfileMemberRootItem::Populate()
{
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.members, ProfileID());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The first text becomes the row's own and the rest its sub-items. The kind must return at
        // least one text, as takeFirst() needs a non-empty list.
        QStringList texts = m_kind.texts(*rows);
        auto& row = ResultItems().Add<TEcResultItem>(rows->FieldByName(m_kind.keyField).AsInteger(), kImageEcRow);
        row.SetText(texts.takeFirst());
        row.SetSubItems(texts);
    }
}

void TEcProfileMemberRootItem::NewItem()
{
    try {
        const TRemoteFacade ec = CoEcAdmin::CreateRemote(GetServerName());
        FacadeDataSet candidates = ec.Call(GetSessionTicket(), m_kind.candidates,
                                           EcModuleAbove(*this, kMembersToModule).EcModuleID());
        // Offers active records only. The filter is put on before the data set is handed to the
        // picker, because candidates is moved from below and must not be used after that.
        candidates->SetFilter([](const Record& row) { return row[kActive].AsBoolean(); });
        candidates->SetFiltered(true);
        TZVAddItemList picker(QApplication::activeWindow());
        picker.SetCaption(Translated(m_kind.pickerCaption));
        picker.SetLabel(Translated(m_kind.pickerLabel));
        picker.SetFields(kName, m_kind.keyField);
        // The picker gets the profile's present members along with the candidates, both identified
        // by the kind's keyField.
        picker.SetEntries(std::move(candidates), ec.Call(GetSessionTicket(), m_kind.members, ProfileID()));
        if (picker.exec() == QDialog::Accepted) {
            // One server call per picked member. If the second of three throws, the first has
            // already been sent, the third is not, and control goes to the handler below without a
            // Refresh.
            for (const TNamedId& member : picker.Result())
                ec.Call(GetSessionTicket(), m_kind.add, ProfileID(), member.id);
        }
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TEcProfileMemberRootItem::Remove(TResultItem& row)
{
    // Without a yes nothing is sent and the list is left alone.
    if (!Confirmed(Translated("Do you want to delete %1 ?"), row.Text()))
        return;
    CoEcAdmin::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), m_kind.remove, ProfileID(), static_cast<TEcResultItem&>(row).ItemID());
    Refresh();
}

TEcRecordListRootItem::TEcRecordListRootItem(TScopeItems& collection, const TEcRecordListKind& kind)
    : TEcScopeItem(collection), m_kind(kind)
{
    SetText(Translated(kind.caption));
    SetHasChildren(true);
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = kind.columns;
    OnResultProperties = [this](TResultItem& row) {
        // The dialog's result is not looked at: the list is read again after a cancel too.
        m_kind.edit(static_cast<TEcResultItem&>(row).ItemID(), GetSessionTicket(), GetServerName(), false,
                    NearestEcModule(*this).EcModuleID());
        Refresh();
    };
    OnResultDelete = [this](TResultItem& row) { Delete(row); };
    Update();
}

void TEcRecordListRootItem::Populate()
{
    const FacadeDataSet rows =
        CoEcAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.list, NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems()
            .Add<TEcResultItem>(rows->FieldByName(m_kind.keyField).AsInteger(), kImageEcRow)
            .SetText(rows->FieldByName(kName).AsString());
}

void TEcRecordListRootItem::NewItem()
{
    // Id 0 goes with the isNew flag set to true; an existing row passes its own id and false.
    m_kind.edit(0, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

void TEcRecordListRootItem::Delete(TResultItem& row)
{
    if (!Confirmed(Translated("Do you want to delete %1 ?"), row.Text()))
        return;
    try {
        DeleteRecord(*this, m_kind.read, m_kind.save, static_cast<TEcResultItem&>(row).ItemID());
    } catch (const std::exception& failure) {
        // After a failure the message is shown and the rows stay as they are; Refresh is reached
        // only when DeleteRecord returns normally.
        ShowFailure(failure);
        return;
    }
    Refresh();
}

TEcSummationTypeRootItem::TEcSummationTypeRootItem(TScopeItems& collection)
    : TEcSummationTypeRootItem(collection, Translated("Summation types"))
{
    // The delegated constructor has already called Update, so it is called again once the child
    // flag is set. "Inactive" does not pass through here and leaves the flag untouched.
    SetHasChildren(true);
    Update();
}

TEcSummationTypeRootItem::TEcSummationTypeRootItem(TScopeItems& collection, const QString& caption) : TEcScopeItem(collection)
{
    SetText(caption);
    // Set in the shared constructor, unlike for agreements, so "Inactive" has the menu as well.
    ContextMenu = EconomyModuleOf(*this).PMEcGeneral.get();
    Columns = {{Translated("Name"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        EditEcSummationType(static_cast<TEcResultItem&>(row).ItemID(), GetSessionTicket(), GetServerName(), false,
                            NearestEcModule(*this).EcModuleID());
        Refresh();
    };
    OnResultDelete = [this](TResultItem& row) {
        // The read and save operations passed must be the pair for summation types, as the row's
        // id means nothing to another record type.
        DeleteOrInactivateRow(*this, row.Text(), profiles::GetEcSummationType, profiles::SaveEcSummationTypes,
                              static_cast<TEcResultItem&>(row).ItemID());
    };
    Update();
}

void TEcSummationTypeRootItem::Populate()
{
    if (ListsActive())
        ScopeItems().Add<TInactiveEcSummationTypeRootItem>();
    const FacadeDataSet rows = CoEcAdmin::CreateRemote(GetServerName())
                                   .Call(GetSessionTicket(), profiles::GetEcSummationTypes, NearestEcModule(*this).EcModuleID());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Equality keeps true/true in the outer node and false/false in "Inactive", so a record
        // shows in just one of them.
        if (rows->FieldByName(kActive).AsBoolean() == ListsActive())
            ResultItems()
                .Add<TEcResultItem>(rows->FieldByName(kEcSummationTypeID).AsInteger(), kImageEcRow)
                .SetText(rows->FieldByName(kName).AsString());
    }
}

void TEcSummationTypeRootItem::NewItem()
{
    EditEcSummationType(0, GetSessionTicket(), GetServerName(), true, NearestEcModule(*this).EcModuleID());
    Refresh();
}

// Differs from its base by caption, ListsActive() and the missing child flag; rows, dialog and
// delete are inherited.
TInactiveEcSummationTypeRootItem::TInactiveEcSummationTypeRootItem(TScopeItems& collection)
    : TEcSummationTypeRootItem(collection, Translated("Inactive"))
{
}

} // namespace qor
