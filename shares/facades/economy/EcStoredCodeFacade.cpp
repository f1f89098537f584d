/*
 * Builds the column layouts for stored code values and for the codes of a module's items.
 */
#include "EcStoredCodeFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcStoredCodeFacade {

using namespace FieldDefBuilders;
using namespace Fields;

namespace {
constexpr int kNameSize = 200;
// Sizes CodeValue in both layouts, so they change together.
constexpr int kValueSize = 50;
} // namespace

QList<FieldDef> StoredCodeFields()
{
    return {Integer(kInformationLevel), Integer(kCodeSysID), Text(kCodeSysName, kNameSize), Text(kCodeValue, kValueSize)};
}

QList<FieldDef> ItemCodeFields()
{
    return {Integer(kEcItemID), Integer(kCodeSysID), Text(kCodeValue, kValueSize)};
}

} // namespace qor::EcStoredCodeFacade
