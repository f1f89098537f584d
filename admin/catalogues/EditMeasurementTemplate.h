#pragma once

#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "Measurement template": its name, description and the measurement terms it offers in order,
// chosen from every measurement term. The caller fills the lists and reads them back after OK.
class TZVEditMeasurementTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditMeasurementTemplate(QWidget* owner = nullptr);

    void SetAllTerms(const TNamedIds& terms);
    void SetSelectedTerms(const TNamedIds& terms);
    TNamedIds SelectedTerms() const;

    // "&Add": the selected terms of every term join the end of the chosen ones, in list order;
    // a term chosen already is not listed twice.
    void AddSelected();
    // "&Delete": the selected chosen terms leave.
    void DeleteSelected();
    // Ctrl+Up (-1) and Ctrl+Down (1): the current chosen term one place up or down.
    void MoveCurrent(int step);

    QLineEdit* EditName;
    QPlainTextEdit* MemoDescription;
    QListWidget* lbAll;
    QListWidget* lbSelected;
    QPushButton* ButtonAdd;
    QPushButton* ButtonDelete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qor
