#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;

namespace qor {

// "Print claim basis": which print-outs of a claim basis to make, "&Summary of claims" (marked at
// start) and "&List of claims"; the caller reads the marks after OK.
class TFormSelectClaimBasisPrintOut final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormSelectClaimBasisPrintOut(QWidget* owner = nullptr);

    QCheckBox* CheckBoxSummary = nullptr;
    QCheckBox* CheckBoxList = nullptr;
};

} // namespace qor
