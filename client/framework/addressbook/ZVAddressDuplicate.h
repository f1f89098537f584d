#pragma once

#include "ZVStoredPosForm.h"

class QTableWidget;

namespace qor {

class DataSet;

// "Address duplicate check": the stored addresses that resemble a new one, and the question
// whether to save it anyway (Yes accepts, No rejects).
class TZVAddressDuplicate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVAddressDuplicate(QWidget* owner = nullptr);

    void SetDataSet(DataSet& rows);

private:
    QTableWidget* m_grid;
};

} // namespace qor
