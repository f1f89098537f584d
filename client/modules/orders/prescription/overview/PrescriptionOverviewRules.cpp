/*
 * Derives a medication's list group from its own fields and the date passed in, without reading
 * the clock.
 */
#include "PrescriptionOverviewRules.h"

#include "DataSet.h"
#include "PrescSVFacade.h"

namespace qor {

using namespace PrescSVFacade::Fields;

TMedicationGroup MedicationGroupOf(const DataSet& medication, const QDate& today)
{
    const Field& end = medication.FieldByName(kEndDate);
    TMedicationGroup group;
    // A medication is still current on its end date: one that ends on 10 May counts as expired
    // from 11 May.
    group.expired = !medication.FieldByName(kCanceledDate).IsNull() || !medication.FieldByName(kDoseChangedDate).IsNull() ||
                    (!end.IsNull() && end.AsDateTime().date() < today);
    group.period = medication.FieldByName(kWhenNecessary).AsBoolean() ? TMedicationPeriod::WhenNecessary
                   : end.IsNull()                                     ? TMedicationPeriod::Continuous
                                                                      : TMedicationPeriod::Temporary;
    return group;
}

} // namespace qor
