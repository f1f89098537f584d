/*
 * Holds what the line kinds share and gives the optional operations an empty default, so a line
 * overrides only those it supports. Questions go out through hooks that may be unset, and their
 * answers are kept in the line's flags for the display methods.
 */
#include "FramePrescriptionDkBase.h"

#include "ComponentNames.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DkLineRows.h"
#include "LineRows.h"

namespace qor {

TZVPrescriptionDkBase::TZVPrescriptionDkBase(TDkLineKind kind, QWidget* parent) : QFrame(parent), Kind(kind)
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("P")));
    // An explicitly hidden child stays hidden when its parent is shown, so the line appears only
    // once it is shown itself.
    hide();
}

TZVPrescriptionDkBase::~TZVPrescriptionDkBase() = default;

void TZVPrescriptionDkBase::LoadFromDrug(const vex::Drug&) {}

void TZVPrescriptionDkBase::LoadStoredDrugLine(const vex::Drug&, DataSet&, DataSet&, DataSet*) {}

void TZVPrescriptionDkBase::LoadStoredFreeLine(DataSet&, DataSet*, DataSet&) {}

void TZVPrescriptionDkBase::SaveToPrescriptionRow(DataSet&) {}

void TZVPrescriptionDkBase::SaveToFormRows(DataSet&, DataSet&) {}

void TZVPrescriptionDkBase::CheckInteractions(const QString& drugId)
{
    // Without a list the flag keeps its last value; the hooks for warning and attention work the
    // same way.
    if (InteractionFrame)
        InteractionFound = InteractionFrame->CheckLineInteractions(drugId);
}

void TZVPrescriptionDkBase::AppendPrintRows(DataSet& printRows)
{
    AppendDrugPrintRow(printRows, {Name, Form, FormCode, StrengthText, StrengthNumeric, StrengthUnit});
}

void TZVPrescriptionDkBase::QueryWarning()
{
    if (OnHasWarning)
        WarningFound = OnHasWarning(AtcCode);
}

void TZVPrescriptionDkBase::QueryAttention()
{
    if (OnHasAttention)
        AttentionFound = OnHasAttention(AtcCode);
}

void TZVPrescriptionDkBase::DoModified()
{
    if (Loaded && OnModified)
        OnModified();
}

void TZVPrescriptionDkBase::DoPriceChanged()
{
    if (OnPriceChanged)
        OnPriceChanged();
}

} // namespace qor
