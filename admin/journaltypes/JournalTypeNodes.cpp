/*
 * Describes casebook types to the general admin tree items, through tables of texts, images and
 * callbacks. JournalTypeKind serves the root that lists a server's types; LinkedJournalTypesKind
 * holds what the lists under a unit and under a share have in common, and TypesOfUnit and
 * TypesOfShare add their own server calls. The callbacks keep no state: they take server and
 * ticket from the node they are given and make a facade for each call. Editing and selecting go
 * through the dialogs of EditJournalType.h.
 */
#include "JournalTypeNodes.h"

#include "AdminImages.h"
#include "AdminJournalTypeFacade.h"
#include "DataSetField.h"
#include "EditJournalType.h"
#include "OrganisationFacades.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminJournalTypeFacade;
using namespace AdminJournalTypeFacade::Fields;

// Casebook types shared to CPS show this image.
constexpr int kImageCPSShared = 19;

// Free functions have no tr() of their own, so the texts are looked up under this fixed context;
// changing the string would lose their translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVJournalTypeRootItem", text);
}

QString PrivateText(DataSet& types)
{
    return types.FieldByName(kUnitPrivate).AsBoolean() ? Tr("Yes") : Tr("No");
}

// Built once, on first use, so the texts stay in the language that was active then. The linked
// lists take their columns from here too.
const TAdminObjectKind& JournalTypeKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Casebook types"),
        .rootColumns = {{Tr("Name"), 250}, {Tr("Private"), 50}},
        .image = kImageOpenedCasebooks,
        .newCommand = Tr("New casebook type"),
        .newHint = Tr("Create new casebook type"),
        .newImage = kImageNew,
        .keyField = kJournalTypeID,
        .deleteQuestion = Tr("Do you want to delete casebook type %1 ?"),
        .inUseMessage = Tr("Casebook type %1 is in use and can not be deleted."),
        .inUseCode = kJournalTypeInUseCode,
        .inUseType = MsgDlgType::mtError,
        .readAll =
            [](const TZVScopeItem& node) {
                return CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetJournalTypes);
            },
        .readOne =
            [](const TZVScopeItem& node, int id) {
                return CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetJournalType, id);
            },
        .edit = [](int& id, const TZVScopeItem& node, bool isNew) { return EditJournalType(id, node, isNew); },
        .remove =
            [](const TZVScopeItem& node, int id) {
                CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteJournalType, id);
            },
        .describe =
            [](TZVObjectScopeItem& node, DataSet& row) {
                node.SetText(row.FieldByName(kName).AsString());
                // The single sub item belongs to the "Private" entry of rootColumns; a further
                // column needs its value here and in DescribeLinkedType.
                node.SetSubItems({PrivateText(row)});
                if (row.FieldByName(kCPSShared).AsBoolean()) {
                    // Both indexes are set, so the node keeps the CPS image when it is open. Types
                    // not shared to CPS keep the image they have.
                    node.SetImageIndex(kImageCPSShared);
                    node.SetOpenImageIndex(kImageCPSShared);
                }
            },
    };
    return kind;
}

// Works on a copy, because the kind from JournalTypeKind is shared and const while the children
// differ from one root item to another.
TAdminObjectKind JournalTypeKindWith(const TZVJournalTypeRootItem::TTypeChildren& children)
{
    TAdminObjectKind kind = JournalTypeKind();
    kind.populate = children;
    return kind;
}

// A linked casebook type's row: its name, "Yes" or "No" for unit private, the CPS image.
void DescribeLinkedType(TResultItem& row, DataSet& types)
{
    row.SetText(types.FieldByName(kName).AsString());
    row.SetSubItems({PrivateText(types)});
    if (types.FieldByName(kCPSShared).AsBoolean())
        row.SetImageIndex(kImageCPSShared);
}

// Fits the dialog to the select callback. The unnamed id of the unit or share is not needed, since
// the offer depends only on the server's types and the list passed in.
bool SelectTypes(const TZVScopeItem& node, int, TNamedIds& chosen)
{
    return SelectJournalTypes(node.GetSessionTicket(), node.GetServerName(), chosen);
}

} // namespace

// The linked, add and remove callbacks are left unset here, and whoever uses this kind must fill
// them in. The edit callback passes its own by-value journalTypeId as the reference
// EditJournalType wants; with isNew false it is not written to.
TAdminLinkKind LinkedJournalTypesKind()
{
    return {
        .text = Tr("Casebook types"),
        .columns = JournalTypeKind().rootColumns,
        .image = kImageOpenedCasebooks,
        .addCommand = Tr("Add casebook-type"),
        .addImage = kImageNew,
        .removeQuestion = Tr("Do you want to remove casebook type %1 ?"),
        .keyField = kJournalTypeID,
        .select = SelectTypes,
        .edit = [](const TZVScopeItem& node, int, int journalTypeId) { return EditJournalType(journalTypeId, node, false); },
        .describe = DescribeLinkedType,
    };
}

namespace {

// The lambda runs once, on the first call, and completes a copy of the common kind. Being static,
// the result outlives the tree items that are given a reference to it.
const TAdminLinkKind& TypesOfUnit()
{
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind unit = LinkedJournalTypesKind();
        unit.linked = [](const TZVScopeItem& node, int unitId) {
            return CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), GetUnitJournalTypes, unitId);
        };
        // The callback gets the unit first, but the server call wants the type first: unit 7 and
        // type 12 are sent as 12, 7. All are ints, so the compiler would not notice a swap.
        unit.add = [](const TZVScopeItem& node, int unitId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AddUnitJournalType, journalTypeId, unitId);
        };
        unit.remove = [](const TZVScopeItem& node, int unitId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), RemoveUnitJournalType, journalTypeId, unitId);
        };
        return unit;
    }();
    return kind;
}

const TAdminLinkKind& TypesOfShare()
{
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind share = LinkedJournalTypesKind();
        share.linked = [](const TZVScopeItem& node, int shareId) {
            return CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), GetShareJournalTypes, shareId);
        };
        // Unlike the unit calls, the share calls take the owner first: share 7 and type 12 are
        // sent as 7, 12. Code copied between the two functions needs its arguments turned round.
        share.add = [](const TZVScopeItem& node, int shareId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AddShareJournalType, shareId, journalTypeId);
        };
        share.remove = [](const TZVScopeItem& node, int shareId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), RemoveShareJournalType, shareId, journalTypeId);
        };
        return share;
    }();
    return kind;
}

} // namespace

TZVJournalTypeRootItem::TZVJournalTypeRootItem(TScopeItems& collection, const TTypeChildren& children)
    : TZVObjectRootItem(collection, JournalTypeKindWith(children))
{
}

// All units share one kind; only the unit id tells their nodes apart.
TZVJournalTypeRootInUnitItem::TZVJournalTypeRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, TypesOfUnit(), unitId)
{
}

TZVJournalTypeRootInShare::TZVJournalTypeRootInShare(TScopeItems& collection, int shareId)
    : TZVLinkRootItem(collection, TypesOfShare(), shareId)
{
}

} // namespace qor
