/*
 * Builds the company row's layout: a name of size 200 and a whole-number address id.
 */
#include "EcCompanyFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcCompanyFacade {

using namespace FieldDefBuilders;

namespace {

constexpr int kNameSize = 200;

} // namespace

QList<FieldDef> CompanyFields()
{
    return {Text(QStringLiteral("Name"), kNameSize), Integer(QStringLiteral("AddressID"))};
}

} // namespace qor::EcCompanyFacade
