#pragma once

#include <QDate>
#include <QDateEdit>

namespace qor {

// A date box showing and reading its date in the short date format the program writes dates in
// (ShortDateFormat: the default locale's order and separators, the year in four digits).
class TZVDateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit TZVDateEdit(QWidget* parent = nullptr);
    explicit TZVDateEdit(const QDate& date, QWidget* parent = nullptr);
};

} // namespace qor
