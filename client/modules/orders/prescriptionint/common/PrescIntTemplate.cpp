/*
 * Copies a drug template between its item object and a record, matching fields by name. The two
 * directions are not mirror images: reading also takes the ids of the item and its parent and
 * derives IsCommon from the user, while writing leaves all of these alone. DrugID is carried in
 * neither direction, so an item read from a record has it empty.
 */
#include "PrescIntTemplate.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescFacade.h"

namespace qor {

using namespace PrescFacade::Fields;

IZVPrescTemplateInt NewPrescTemplate()
{
    return std::make_shared<TZVPrescTemplateInt>();
}

IZVPrescTemplateInt PrescTemplateOfRecord(const DataSet& record)
{
    const auto text = [&record](const QString& field) { return record.FieldByName(field).AsString(); };
    const auto number = [&record](const QString& field) { return record.FieldByName(field).AsInteger(); };
    const auto flag = [&record](const QString& field) { return record.FieldByName(field).AsBoolean(); };
    IZVPrescTemplateInt item = NewPrescTemplate();
    item->SetItemID(number(kItemID));
    item->SetParentItemID(number(kParentItemID));
    item->SetName(text(kName));
    item->SetDrugName(text(kDrugName));
    item->SetStrength(text(kStrength));
    item->SetForm(text(kForm));
    item->SetShortForm(text(kShortForm));
    item->SetATC(text(kATC));
    item->SetDosage(text(kDosage));
    item->SetShortDosage(text(kShortDosage));
    item->SetWhenNecessary(flag(kWhenNecessary));
    item->SetSubstitute(flag(kSubstitute));
    item->SetPackage(text(kPackage));
    item->SetPackageNum(number(kPackageNum));
    item->SetIteration(number(kIteration));
    item->SetTreatmentPeriod(number(kTreatmentPeriod));
    item->SetReimbursment(number(kReimbursment));
    item->SetDescription(text(kDescription));
    item->SetPrescRegID(number(kPrescRegID));
    // The item keeps only whether there is a user, not which one, so the owner cannot be written
    // back from it.
    item->SetIsCommon(number(kUserID) == 0);
    return item;
}

// Only sets field values; putting the record into edit or insert before, and posting it after, is
// left to the caller.
void WritePrescTemplateToRecord(const TZVPrescTemplateInt& item, DataSet& record)
{
    const auto text = [&record](const QString& field, const QString& value) { record.FieldByName(field).SetAsString(value); };
    const auto number = [&record](const QString& field, int value) { record.FieldByName(field).SetAsInteger(value); };
    const auto flag = [&record](const QString& field, bool value) { record.FieldByName(field).SetAsBoolean(value); };
    text(kName, item.GetName());
    text(kDrugName, item.GetDrugName());
    text(kStrength, item.GetStrength());
    text(kForm, item.GetForm());
    text(kShortForm, item.GetShortForm());
    text(kDosage, item.GetDosage());
    text(kShortDosage, item.GetShortDosage());
    text(kATC, item.GetATC());
    flag(kWhenNecessary, item.GetWhenNecessary());
    flag(kSubstitute, item.GetSubstitute());
    text(kPackage, item.GetPackage());
    number(kPackageNum, item.GetPackageNum());
    // GetIteration gives at least 1, so a record read with 0 or null is written back as 1. The
    // other numbers pass through unchanged.
    number(kIteration, item.GetIteration());
    number(kTreatmentPeriod, item.GetTreatmentPeriod());
    number(kReimbursment, item.GetReimbursment());
    number(kPrescRegID, item.GetPrescRegID());
    text(kDescription, item.GetDescription());
}

} // namespace qor
