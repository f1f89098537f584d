#pragma once

#include "ZVGetPatientBaseFrame.h"

namespace qor {

// The module's page of the find-patient dialog. The module does not offer it to the dialog, and
// it lists nothing.
class TfrmGroupsGetPatient : public TZVGetPatientFrame {
    Q_OBJECT

public:
    explicit TfrmGroupsGetPatient(QWidget* owner = nullptr);
};

} // namespace qor
