/*
 * Supplies the zip-code register to the general register editor: the fields and their captions,
 * the call that loads the rows and the call that sends back only their changes.
 */
#include "ZipCodeEditX.h"

#include "AdminXFacades.h"
#include "AdminZipCodeFacade.h"
#include "DataSet.h"

namespace qor {

TZVZipCodeEditX::TZVZipCodeEditX(QWidget* parent)
    : TZVRegisterEditX(parent, "ZVZipCodeEditX",
                       {{"ZipCode"}, {"City", 220}, {"CityCode"}, {"District", 232}, {"DistrictCode"}, {"State"}, {"StateCode"}})
{
    SaveOnEditStart();
}

FacadeDataSet TZVZipCodeEditX::LoadRegister()
{
    return CoAdminZipCode::CreateRemote(FacadeServer()).Call(Ticket(), AdminZipCodeFacade::GetZipCodes);
}

void TZVZipCodeEditX::SaveChangedRows(DataSet& rows)
{
    CoAdminZipCode::CreateRemote(FacadeServer()).Call(Ticket(), AdminZipCodeFacade::SaveZipCodes, FacadeDelta(rows));
}

// Seven captions in the order of the constructor's seven fields; a field added there needs its
// caption at the same place.
QStringList TZVZipCodeEditX::Captions() const
{
    return {tr("Zipcode"), tr("City"), tr("City code"), tr("District"), tr("District code"), tr("State"), tr("State code")};
}

} // namespace qor
