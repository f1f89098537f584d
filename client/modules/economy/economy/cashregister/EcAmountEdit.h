#pragma once

#include "EconomyFunctions.h"

#include <QLineEdit>

namespace qor {

// The economy's amount edit: what the user types is read exactly into ten-thousandths.
class TEcAmountEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEcAmountEdit(QWidget* parent = nullptr);

    // 0 for an empty or malformed text.
    qint64 Raw() const;
    // Shown with 2 decimals.
    void SetRaw(qint64 raw);
};

} // namespace qor
