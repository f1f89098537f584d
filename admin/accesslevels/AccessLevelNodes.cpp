/*
 * Supplies the admin tree with its nodes for access levels and for the links between levels and
 * casebook types. The behaviour sits in kind records made of texts, columns and callbacks; the
 * node classes here just hand such a record to their base class. The callbacks create a remote
 * facade for the node's server and pass the node's session ticket, so one record can serve nodes
 * of different servers. Links can be seen from both ends, from the casebook type and from the
 * level, and the two records differ in which id is the owner.
 */
#include "AccessLevelNodes.h"

#include "AdminAccessLevelFacade.h"
#include "AdminImages.h"
#include "AdminJournalTypeFacade.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "JournalTypeNodes.h"
#include "OrganisationFacades.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminAccessLevelFacade;
using namespace AdminAccessLevelFacade::Fields;

constexpr int kImageAccessLevel = 6;

// These free functions have no tr() of their own, so the context is given by hand. A translation
// filed under another context is not found, and the English text comes back instead.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVAccessLevelRootItem", text);
}

// Built once, on the first call, and shared after that. The texts are translated at that moment,
// so a translator installed later does not change them.
const TAdminObjectKind& AccessLevelKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Accesslevels"),
        .rootColumns = {{Tr("Name"), 250}},
        .image = kImageAccessLevel,
        .newCommand = Tr("New access level"),
        .newHint = Tr("Create new access level"),
        .newImage = kImageNew,
        .keyField = kAccessLevelID,
        .deleteQuestion = Tr("Do you want to delete access level %1 ?"),
        .inUseMessage = Tr("Access level %1 is in use and can not be deleted"),
        .inUseCode = kAccessLevelInUseCode,
        .inUseType = MsgDlgType::mtCustom,
        .readAll =
            [](const TZVScopeItem& node) {
                return CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetAccessLevels);
            },
        .readOne =
            [](const TZVScopeItem& node, int id) {
                return CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetAccessLevel, id);
            },
        .edit = [](int& id, const TZVScopeItem& node,
                   bool isNew) { return EditAccessLevel(id, node.GetSessionTicket(), node.GetServerName(), isNew); },
        .remove =
            [](const TZVScopeItem& node, int id) {
                CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteAccessLevel, id);
            },
        .describe = [](TZVObjectScopeItem& node, DataSet& row) { node.SetText(row.FieldByName(kName).AsString()); },
        .populate = [](TZVObjectScopeItem& node) { node.ScopeItems().Add<TZVJournalTypeRootInAcc>(node.ObjectID()); },
    };
    return kind;
}

// Works on a copy, because replacing populate in the shared static record would change the
// children of levels placed elsewhere. Without children the copy keeps the default, which puts the
// level's casebook types below it.
TAdminObjectKind AccessLevelKindWith(const TZVAccessLevelRootItem::TLevelChildren& children)
{
    TAdminObjectKind kind = AccessLevelKind();
    if (children)
        kind.populate = children;
    return kind;
}

// Here the casebook type owns the link, so the callbacks get the type's id first and the level's
// id second.
const TAdminLinkKind& LevelsOfJournalType()
{
    static const TAdminLinkKind kind{
        .text = Tr("Accesslevels"),
        .columns = {{Tr("Name"), 150}, {Tr("Access type"), 150}},
        .image = kImageAccessLevel,
        .addCommand = Tr("Add access level"),
        .addImage = kImageNew,
        .removeQuestion = Tr("Do you want to remove access level %1 ?"),
        .keyField = kAccessLevelID,
        .linked =
            [](const TZVScopeItem& node, int journalTypeId) {
                return CoAdminAccessLevel::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), GetJournalTypeAccessLevels, journalTypeId);
            },
        .select = [](const TZVScopeItem& node, int,
                     TNamedIds& chosen) { return SelectAccessLevels(node.GetSessionTicket(), node.GetServerName(), chosen); },
        .add =
            [](const TZVScopeItem& node, int journalTypeId, int levelId) {
                // The facade wants the level before the type, the reverse of the callback's order.
                // Both are int, so the compiler does not catch a mix-up: for type 7 and level 4
                // the call sends 4, 7 and Write.
                CoAdminAccessLevel::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), AddJournalTypeAccessLevel, levelId, journalTypeId, int(AccessType::Write));
            },
        .remove =
            [](const TZVScopeItem& node, int journalTypeId, int levelId) {
                CoAdminAccessLevel::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), RemoveJournalTypeAccessLevel, levelId, journalTypeId);
            },
        .edit = [](const TZVScopeItem& node, int journalTypeId,
                   int levelId) { return EditAccessType(journalTypeId, levelId, node.GetSessionTicket(), node.GetServerName()); },
        .describe =
            [](TResultItem& row, DataSet& levels) {
                row.SetText(levels.FieldByName(kName).AsString());
                // Fills the second column. A stored value outside Read to Write leaves it empty.
                row.SetSubItems({AccessTypeText(levels.FieldByName(kAccessType).AsInteger())});
            },
    };
    return kind;
}

// The same links seen from the level: the level is the owner and comes first in the callbacks. It
// starts from the general record for linked casebook types and replaces what depends on the owner.
const TAdminLinkKind& TypesOfAccessLevel()
{
    // The lambda is called on the spot, so the record can be changed step by step and still end up
    // as a const static that is built once.
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind level = LinkedJournalTypesKind();
        // The column goes last, so describe below has to append its text as the last sub item.
        level.columns << TResultColumn{Tr("Access type"), 150};
        level.linked = [](const TZVScopeItem& node, int levelId) {
            return CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AdminJournalTypeFacade::GetAccessLevelJournalTypes, levelId);
        };
        level.add = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AdminJournalTypeFacade::AddAccessLevelJournalType, levelId, journalTypeId,
                      int(AccessType::Write));
        };
        level.remove = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AdminJournalTypeFacade::RemoveAccessLevelJournalType, levelId, journalTypeId);
        };
        level.edit = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            // EditAccessType takes the casebook type first, so the ids change places here, unlike
            // in add and remove above.
            return EditAccessType(journalTypeId, levelId, node.GetSessionTicket(), node.GetServerName());
        };
        // The capture copies the inherited describe before the assignment replaces it. Calling
        // level.describe from inside the lambda would refer to a local that is gone once the
        // record has been built.
        level.describe = [describeType = level.describe](TResultItem& row, DataSet& types) {
            describeType(row, types);
            // Appends to a copy of the sub items set by describeType; setting just the access type
            // would drop them.
            row.SetSubItems(QStringList(row.SubItems()) << AccessTypeText(types.FieldByName(kAccessType).AsInteger()));
        };
        return level;
    }();
    return kind;
}

} // namespace

// Gets a record of its own because the children depend on where the node is placed; the two link
// roots below use shared static ones.
TZVAccessLevelRootItem::TZVAccessLevelRootItem(TScopeItems& collection, const TLevelChildren& children)
    : TZVObjectRootItem(collection, AccessLevelKindWith(children))
{
}

// Returned by value, so a caller can add its callbacks without affecting other callers. Editing
// here opens the level itself and not the access type of a link.
TAdminLinkKind LinkedAccessLevelsKind()
{
    return {
        .text = Tr("Accesslevels"),
        .columns = AccessLevelKind().rootColumns,
        .image = kImageAccessLevel,
        .addCommand = Tr("Add access level"),
        .addImage = kImageNew,
        .removeQuestion = Tr("Do you want to remove access level %1 ?"),
        .keyField = kAccessLevelID,
        .select = [](const TZVScopeItem& node, int,
                     TNamedIds& chosen) { return SelectAccessLevels(node.GetSessionTicket(), node.GetServerName(), chosen); },
        .edit =
            [](const TZVScopeItem& node, int, int levelId) {
                // EditAccessLevel takes the id by reference to hand back a new level's id. With
                // isNew false it leaves the id alone, so a local copy will do.
                int id = levelId;
                return EditAccessLevel(id, node.GetSessionTicket(), node.GetServerName(), false);
            },
        .describe = [](TResultItem& row, DataSet& levels) { row.SetText(levels.FieldByName(kName).AsString()); },
    };
}

TZVAccessLevelRootInJournalType::TZVAccessLevelRootInJournalType(TScopeItems& collection, int journalTypeId)
    : TZVLinkRootItem(collection, LevelsOfJournalType(), journalTypeId)
{
}

TZVJournalTypeRootInAcc::TZVJournalTypeRootInAcc(TScopeItems& collection, int accessLevelId)
    : TZVLinkRootItem(collection, TypesOfAccessLevel(), accessLevelId)
{
}

} // namespace qor
