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
    };
    return kind;
}

} // namespace

TZVJournalTypeRootItem::TZVJournalTypeRootItem(TScopeItems& collection) : TZVObjectRootItem(collection, JournalTypeKind())
{
}

} // namespace qor
