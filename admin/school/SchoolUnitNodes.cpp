/*
 * Supplies the generic link node with the school calls of ClassAdminFacade. The constructor passes
 * on one shared link kind, whose functions do the listing, picking, adding and removing for the
 * unit id given.
 */
#include "SchoolUnitNodes.h"

#include "ClassAdminFacade.h"
#include "UnitAddressLinks.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = ClassAdminFacade;

const TAdminCoClass kClassAdminClass{"CoClassAdmin", "{38A2ABAE-AD34-4EB7-AB34-0E8C6C0BFEB3}", facade::kCoClass};
using CoClassAdmin = TAdminCoCreator<kClassAdminClass>;

QString Tr(const char* text)
{
    // Translations are looked up under exactly this context, so changing the string would leave
    // the texts untranslated.
    return QCoreApplication::translate("TZVPluginImportModule", text);
}

const TAdminLinkKind& SchoolsOfUnit()
{
    // Created at the first node, not at program start, so a translator installed before then
    // applies to its texts.
    static const TAdminLinkKind kind = UnitAddressLinkKind<CoClassAdmin>({Tr("Schools"), Tr("Add school"),
                                                                          Tr("Do you want to remove school: %1 from this unit ?"),
                                                                          QStringLiteral("ZVAddSchools"), kImageSchool},
                                                                         facade::GetUnitSchools, facade::GetSchools,
                                                                         facade::AddUnitSchool, facade::RemoveUnitSchool);
    return kind;
}

} // namespace

TZVSchoolUnitRootItem::TZVSchoolUnitRootItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, SchoolsOfUnit(), unitId)
{
}

} // namespace qor
