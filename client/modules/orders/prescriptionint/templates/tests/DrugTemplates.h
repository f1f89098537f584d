#pragma once

#include "PrescIntTemplate.h"

namespace qor::test {

// The template a drug line of Paramol 500 mg tablets makes.
inline IZVPrescTemplateInt ParamolTemplate()
{
    IZVPrescTemplateInt item = NewPrescTemplate();
    item->SetName(QStringLiteral("Paramol 500 mg Tablet"));
    item->SetDrugName(QStringLiteral("Paramol"));
    item->SetStrength(QStringLiteral("500 mg"));
    item->SetForm(QStringLiteral("Tablet"));
    item->SetDosage(QStringLiteral("2 tablets\r\nwhen necessary"));
    item->SetTreatmentPeriod(10);
    return item;
}

} // namespace qor::test
