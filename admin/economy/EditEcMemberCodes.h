#pragma once

#include "EcCodeValues.h"
#include "ZVStoredPosForm.h"

class QLabel;

namespace qor {

// The code values of a responsible care provider ("Responsible care provider - code system") or
// of a tied care unit ("Qor Unit - code system") of an economy unit: the member's name over the
// code-value panel; OK refuses a missing mandatory value.
class TZVEditEcMemberCode : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditEcMemberCode(EcCodeObjectKind kind, const QString& memberName, DataSet& shown, QWidget* owner = nullptr);
    void accept() override;

    QLabel* LabelMemberName = nullptr;
    TEcCodeValuePanel* CodeValues = nullptr;
};

// The dialog on the member's code values in the application: 1 when they were saved, 0 for a new
// member (isNew) when the application has no code system for the kind (nothing is shown), -1 when
// it was cancelled or failed (the failure is shown).
int EditEcOwnerCode(int ownerId, const QString& ownerName, const QString& ticket, const QString& serverName, bool isNew,
                    int ecModuleId);
int EditQorUnitCode(int unitId, const QString& unitName, const QString& ticket, const QString& serverName, bool isNew,
                    int ecModuleId);

} // namespace qor
