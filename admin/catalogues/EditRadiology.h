#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace qor {

class DataSet;

// "Properties: Radiology catalog": name, description, active and items read-only; checks nothing.
class TZVEditRadiologyCatalog : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditRadiologyCatalog(QWidget* owner = nullptr);

    void LoadRow(const DataSet& catalogue);
    void StoreRow(DataSet& catalogue) const;

    QLineEdit* edtName = nullptr;
    QPlainTextEdit* memDescription = nullptr;
    QCheckBox* cbActive = nullptr;
    QCheckBox* cbReadOnlyItems = nullptr;
};

// A folder or an examination type of a radiology catalogue. The examination's rules (info URL,
// price, mandatory location, creatinine, length and weight, the creatinine's age, the default
// location) are hidden for a folder and stored with their defaults. The caption says which and
// whether it is new.
class TZVEditRadiologyItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVEditRadiologyItem(bool isFolder, bool isNew, QWidget* owner = nullptr);

    void LoadRow(const DataSet& item);
    void StoreRow(DataSet& item) const;
    // OK: refuses an empty name, an info URL of the wrong syntax and a price that is no amount.
    void btnOKClick();

    QLineEdit* edtName = nullptr;
    QLineEdit* edtCode = nullptr;
    QPlainTextEdit* memDescription = nullptr;
    QWidget* pnlExamination = nullptr;
    QPlainTextEdit* memInfoURL = nullptr;
    QLineEdit* edtPrice = nullptr;
    QCheckBox* cbRequiredLocation = nullptr;
    QCheckBox* cbRequiredCreatinin = nullptr;
    QCheckBox* cbRequiredLengthWeight = nullptr;
    QSpinBox* seMaxCreatininAge = nullptr;
    QRadioButton* rbNone = nullptr;
    QRadioButton* rbLeft = nullptr;
    QRadioButton* rbRight = nullptr;
    QRadioButton* rbBilateral = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The location letter of the checked radio button, "N" for none.
    QString LocationCode() const;

    bool m_isNew;
};

} // namespace qor
