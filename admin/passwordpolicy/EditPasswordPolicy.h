#pragma once

#include "ZVStoredPosForm.h"

#include <memory>

class QCheckBox;
class QSpinBox;

namespace qor {

class IPasswordPolicy;

// The dialog "Password policy": one check box per rule, its spin enabled while it is checked
// (the minimum age only while the maximum age is checked too). OK writes the rules into the
// policy it was given.
class TfrmEditPasswordPolicy : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmEditPasswordPolicy(QWidget* parent = nullptr);

    // Shows the policy's rules; OK writes them back into it.
    void SetPolicy(std::shared_ptr<IPasswordPolicy> policy);

private:
    void UpdateSpins();
    void OKBtnClick();

    std::shared_ptr<IPasswordPolicy> m_policy;
    QCheckBox* cbEnforceHistory;
    QSpinBox* seEnforceHistory;
    QCheckBox* cbMaxAge;
    QSpinBox* seMaxAge;
    QCheckBox* cbMinAge;
    QSpinBox* seMinAge;
    QCheckBox* cbMinLen;
    QSpinBox* seMinLen;
    QCheckBox* cbComplex;
};

} // namespace qor
