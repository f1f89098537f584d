#pragma once

#include "FrameAidBase.h"

class QDateEdit;

namespace qor {

// An aid from a register or the drug database, or a free-text aid: at most 4 dispenses, the
// consumption per 24 hours; the interval is not offered.
class TZVAid : public TZVRegisterArticleFrame {
    Q_OBJECT

public:
    static constexpr int kMaxDispenses = 4;
    explicit TZVAid(QWidget* owner = nullptr);

    QLineEdit* edtConsumption = nullptr;

    void LoadArticle(const IZVArticle& article) override;
    bool Validate() override;
    void SaveToDataSet(DataSet& items) override;
    void AddToPrintRow(DataSet& print) override;
};

// A provision from a register or the drug database, or a free-text provision: up to 99
// dispenses with an interval of days, weeks or months that must end within a year.
class TZVProvision : public TZVRegisterArticleFrame {
    Q_OBJECT

public:
    static constexpr int kMaxDispenses = 99;
    explicit TZVProvision(QWidget* owner = nullptr);

    bool Validate() override;
    void SaveToDataSet(DataSet& items) override;
    void AddToPrintRow(DataSet& print) override;
};

// A drug-database aid of assortment code "26" (alcohol): dosage, amount and strength for control
// code "09", the latest dispense date and the valid-to date, not interchangeable; one dispense.
class TZVAidAlcohol : public TZVAidBase {
    Q_OBJECT

public:
    explicit TZVAidAlcohol(QWidget* owner = nullptr);

    QString ControlCode;
    QLabel* lblArticle = nullptr;
    QLabel* lblArticleNo = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblPackage = nullptr;
    QSpinBox* SpinEditQuantity = nullptr;
    QPlainTextEdit* memDosage = nullptr;
    QLineEdit* edtAntStr = nullptr;
    QLineEdit* edtStrengthStr = nullptr;
    QLabel* lblAmount = nullptr;
    QLabel* lblStrength = nullptr;
    QDateEdit* CalendarDispense = nullptr;
    QCheckBox* cbDispenseSet = nullptr;
    QDateEdit* CalendarValidTo = nullptr;
    QCheckBox* cbExchange = nullptr;
    QPlainTextEdit* memComment = nullptr;
    QCheckBox* cbBenefit = nullptr;

    void LoadArticle(const IZVArticle& article) override;
    void InitControls() override {}
    bool Validate() override;
    void SaveToDataSet(DataSet& items) override;
    qint64 GetCost() const override;
    void AddToPrintRow(DataSet& print) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The dispense-before date; null while the box is not ticked.
    QDate DispenseBefore() const;
};

} // namespace qor
