/*
 * Supplies the generic link node with the child care calls of ChildCareFacade: the constructor
 * passes on one shared link kind, and listing, picking, adding and removing then run through the
 * functions it holds.
 */
#include "ChildCareUnitNodes.h"

#include "ChildCareFacade.h"
#include "UnitAddressLinks.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = ChildCareFacade;

const TAdminCoClass kChildCareClass{"CoChildCare", "{E3A6BBDF-FD78-4572-9226-7A0A0460224D}", facade::kCoClass};
using CoChildCare = TAdminCoCreator<kChildCareClass>;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVChildCareModule", text);
}

const TAdminLinkKind& CentresOfUnit()
{
    // Built on first use, so the texts are translated then and stay as they are for nodes created
    // later.
    static const TAdminLinkKind kind = UnitAddressLinkKind<CoChildCare>(
        {Tr("Child care centres"), Tr("Add child care centre"),
         Tr("Do you want to remove Child care centre: %1 from this unit ?"), QStringLiteral("ZVAddChildCareCentres"),
         kImageChildCare},
        facade::GetUnitCentres, facade::GetCentres, facade::AddUnitChildCareCentre, facade::RemoveUnitChildCareCentre);
    return kind;
}

} // namespace

TZVChildCareUnitRootItem::TZVChildCareUnitRootItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, CentresOfUnit(), unitId)
{
}

} // namespace qor
