#include "EcSummationFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcSummationFacade {

using namespace FieldDefBuilders;

namespace {

constexpr int kNameSize = 100;

} // namespace

QList<FieldDef> SummationTypeFields()
{
    return {Integer(QStringLiteral("EcSummationTypeID")), Text(QStringLiteral("Name"), kNameSize),
            Integer(QStringLiteral("Mode")), Flag(QStringLiteral("Active"))};
}

} // namespace qor::EcSummationFacade
