/*
 * Builds the column layouts of unit data: list rows, the full record and the code rows. The full
 * record starts from the list layout, so a column added to the list appears in both.
 */
#include "AdminUnitFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AdminUnitFacade {

using namespace Fields;
using namespace FieldDefBuilders;

QString LogoField(int number)
{
    return QStringLiteral("Logo%1").arg(number);
}

QList<FieldDef> UnitListFields()
{
    return {Integer(kUnitID), Text(kName, 50), Text(kAddress1, 50), Text(kAddress2, 50), Text(kZipCode, 10), Text(kCity, 50)};
}

QList<FieldDef> UnitFields()
{
    QList<FieldDef> fields = UnitListFields();
    fields << Text(kCountry, 2) << Text(kState, 50) << Text(kPhoneNumber, 100) << Text(kFaxNumber, 100) << Text(kEmail, 100)
           << Text(kHomePage, 100) << Text(kEID, 100);
    // Logos count from 1, so a kLogoCount of 4 appends Logo1 to Logo4 after EID.
    for (int logo = 1; logo <= kLogoCount; ++logo)
        fields << Bytes(LogoField(logo));
    return fields;
}

QList<FieldDef> UnitCodeFields()
{
    return {Integer(kUnitID), Integer(kTermID), Text(kCode, 50)};
}

} // namespace qor::AdminUnitFacade
