#pragma once

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminLinkNodes.h"
#include "DataSetField.h"
#include "FacadeSession.h"

#include <QCoreApplication>

namespace qor {

// The texts of one kind of a unit's links to entries of the address register.
struct TUnitAddressLinkTexts {
    QString text; // of the node, the picker's caption and label
    QString addCommand;
    QString removeQuestion; // with %1 for the entry's name
    QString pickerName;
    int image; // of the node and its rows
};

// A unit's links to entries of the address register (schools, child-care centres): rows of
// AddressId, Name and Address1, read, linked and unlinked through the facade of CoCreator.
template <typename CoCreator, typename LinkedOp, typename AllOp, typename AddOp, typename RemoveOp>
TAdminLinkKind UnitAddressLinkKind(const TUnitAddressLinkTexts& texts, const LinkedOp& linkedOp, const AllOp& allOp,
                                   const AddOp& addOp, const RemoveOp& removeOp)
{
    const QString name = QStringLiteral("Name");
    const QString key = QStringLiteral("AddressId");
    const QString headerName = QCoreApplication::translate("TZVUnitAddressLinks", "Name");
    const QString headerAddress = QCoreApplication::translate("TZVUnitAddressLinks", "Address 1");
    return {
        .text = texts.text,
        .columns = {{headerName, 250}, {headerAddress, 250}},
        .image = texts.image,
        .addCommand = texts.addCommand,
        .removeQuestion = texts.removeQuestion,
        .keyField = key,
        .linked =
            [linkedOp](const TZVScopeItem& node, int unitId) {
                return CoCreator::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), linkedOp, unitId);
            },
        .select =
            [texts, allOp, name, key](const TZVScopeItem& node, int, TNamedIds& chosen) {
                const TPickerKind picker{
                    texts.pickerName, texts.text, texts.text, [allOp, name, key](const FacadeSession& session) {
                        const FacadeDataSet all = CoCreator::CreateRemote(session.serverName).Call(session.ticket, allOp);
                        return NamedIdsOf(*all, name, key);
                    }};
                return SelectItems(picker, {node.GetServerName(), node.GetSessionTicket()}, chosen);
            },
        .add =
            [addOp](const TZVScopeItem& node, int unitId, int addressId) {
                CoCreator::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), addOp, unitId, addressId);
            },
        .remove =
            [removeOp](const TZVScopeItem& node, int unitId, int addressId) {
                CoCreator::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), removeOp, unitId, addressId);
            },
        .describe =
            [name](TResultItem& row, DataSet& linked) {
                row.SetText(linked.FieldByName(name).AsString());
                row.SetSubItems({linked.FieldByName(QStringLiteral("Address1")).AsString()});
            },
    };
}

} // namespace qor
