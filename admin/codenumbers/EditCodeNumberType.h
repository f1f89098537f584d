#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QSpinBox;

namespace qor {

// "Edit Codenumber type": the sort order (0 to 9) and the flags of one code number type.
class TFormEditCodeNumberType : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditCodeNumberType(QWidget* owner = nullptr);

    QSpinBox* cxSpinEditSortOrder = nullptr;
    QCheckBox* cbActive = nullptr;
    QCheckBox* cbSearhOnly = nullptr;
};

} // namespace qor
