#include "JournalTypeNodes.h"

#include "AccessLevelNodes.h"
#include "AdminAccessLevelFacade.h"
#include "AdminImages.h"
#include "AdminJournalTypeFacade.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "EditJournalType.h"
#include "OrganisationFacades.h"
#include "UnitNodes.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminJournalTypeFacade;
using namespace AdminJournalTypeFacade::Fields;

// Casebook types shared to CPS show this image.
constexpr int kImageCPSShared = 19;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVJournalTypeRootItem", text);
}

const TAdminObjectKind& JournalTypeKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Casebook types"),
        .rootColumns = {{Tr("Name"), 250}, {Tr("Private"), 50}},
        .image = kImageOpenedCasebooks,
        .newCommand = Tr("New casebook type"),
        .newHint = Tr("Create new casebook type"),
        .keyField = kJournalTypeID,
        .deleteQuestion = Tr("Do you want to delete casebook type %1 ?"),
        .inUseMessage = Tr("Casebook type %1 is in use and can not be deleted."),
        .inUseCode = kJournalTypeInUseCode,
        .inUseType = MsgDlgType::mtError,
        .readAll = [](const TZVScopeItem& node) {
            return CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetJournalTypes);
        },
        .readOne = [](const TZVScopeItem& node, int id) {
            return CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetJournalType, id);
        },
        .edit = [](int& id, const TZVScopeItem& node, bool isNew) { return EditJournalType(id, node, isNew); },
        .remove = [](const TZVScopeItem& node, int id) {
            CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteJournalType, id);
        },
        .describe = [](TZVObjectScopeItem& node, DataSet& row) {
            node.SetText(row.FieldByName(kName).AsString());
            if (row.FieldByName(kCPSShared).AsBoolean()) {
                node.SetImageIndex(kImageCPSShared);
                node.SetOpenImageIndex(kImageCPSShared);
            }
        },
        .populate = [](TZVObjectScopeItem& node) {
            node.ScopeItems().Add<TZVUnitRootInJournalTypeItem>(node.ObjectID());
            node.ScopeItems().Add<TZVAccessLevelRootInJournalType>(node.ObjectID());
        },
    };
    return kind;
}

// A linked casebook type's row: its name, "Yes" or "No" for unit private, the CPS image.
void DescribeLinkedType(TResultItem& row, DataSet& types)
{
    row.SetText(types.FieldByName(kName).AsString());
    row.SetSubItems({types.FieldByName(kUnitPrivate).AsBoolean() ? Tr("Yes") : Tr("No")});
    if (types.FieldByName(kCPSShared).AsBoolean())
        row.SetImageIndex(kImageCPSShared);
}

bool SelectTypes(const TZVScopeItem& node, TNamedIds& chosen)
{
    return SelectJournalTypes(node.GetSessionTicket(), node.GetServerName(), chosen);
}

const TAdminLinkKind& TypesOfUnit()
{
    static const TAdminLinkKind kind{
        .text = Tr("Casebook types"),
        .columns = JournalTypeKind().rootColumns,
        .image = kImageOpenedCasebooks,
        .addCommand = Tr("Add casebook-type"),
        .removeQuestion = Tr("Do you want to remove casebook type %1 ?"),
        .keyField = kJournalTypeID,
        .linked = [](const TZVScopeItem& node, int unitId) {
            return CoAdminJournalType::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetUnitJournalTypes,
                                                                                unitId);
        },
        .select = SelectTypes,
        .add = [](const TZVScopeItem& node, int unitId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AddUnitJournalType, journalTypeId, unitId);
        },
        .remove = [](const TZVScopeItem& node, int unitId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), RemoveUnitJournalType, journalTypeId, unitId);
        },
        .edit = [](const TZVScopeItem& node, int, int journalTypeId) { return EditJournalType(journalTypeId, node, false); },
        .describe = DescribeLinkedType,
    };
    return kind;
}

const TAdminLinkKind& TypesOfAccessLevel()
{
    static const TAdminLinkKind kind{
        .text = Tr("Casebook types"),
        .columns = JournalTypeKind().rootColumns + QList<TResultColumn>{{Tr("Access type"), 150}},
        .image = kImageOpenedCasebooks,
        .addCommand = Tr("Add casebook-type"),
        .removeQuestion = Tr("Do you want to remove casebook type %1 ?"),
        .keyField = kJournalTypeID,
        .linked = [](const TZVScopeItem& node, int levelId) {
            return CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), GetAccessLevelJournalTypes, levelId);
        },
        .select = SelectTypes,
        .add = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AddAccessLevelJournalType, levelId, journalTypeId,
                      int(AdminAccessLevelFacade::AccessType::Write));
        },
        .remove = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), RemoveAccessLevelJournalType, levelId, journalTypeId);
        },
        .edit = [](const TZVScopeItem& node, int levelId, int journalTypeId) {
            return EditAccessType(journalTypeId, levelId, node.GetSessionTicket(), node.GetServerName());
        },
        .describe = [](TResultItem& row, DataSet& types) {
            DescribeLinkedType(row, types);
            row.SetSubItems(QStringList(row.SubItems()) << AccessTypeText(types.FieldByName(kAccessType).AsInteger()));
        },
    };
    return kind;
}

} // namespace

TZVJournalTypeRootItem::TZVJournalTypeRootItem(TScopeItems& collection) : TZVObjectRootItem(collection, JournalTypeKind())
{
}

TZVJournalTypeRootInUnitItem::TZVJournalTypeRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, TypesOfUnit(), unitId)
{
}

TZVJournalTypeRootInAcc::TZVJournalTypeRootInAcc(TScopeItems& collection, int accessLevelId)
    : TZVLinkRootItem(collection, TypesOfAccessLevel(), accessLevelId)
{
}

} // namespace qor
