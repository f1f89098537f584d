#pragma once

#include "ZVDateEdit.h"

#include <QDate>

namespace qor {

// A date box that may be empty: it shows nothing while it holds no date; Delete or Backspace
// with the whole text selected empties it.
class TOptionalDateEdit : public TZVDateEdit {
    Q_OBJECT

public:
    explicit TOptionalDateEdit(QWidget* parent = nullptr);

    // Invalid while empty.
    QDate Date() const;
    // An invalid date empties the box.
    void SetDate(const QDate& date);
    void Clear() { SetDate(QDate()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate EmptyMark() const { return minimumDate(); }
};

} // namespace qor
