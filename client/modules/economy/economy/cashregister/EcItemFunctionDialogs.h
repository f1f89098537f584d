#pragma once

#include "EcItemFunctions.h"
#include "ZVStoredPosForm.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TEcAmountEdit;
class TFormFreePass;
class TThisEcSession;

// "Riembursement per kilometer": whole kilometres times the amount per kilometre, less the
// threshold, never below 0. OK closes only with kilometres given.
class TFormKMRiembursement final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormKMRiembursement(QWidget* owner = nullptr);

    void Prepare(const QString& caption, qint64 perKilometre, qint64 threshold);
    int Kilometres() const;
    qint64 Gross() const;
    qint64 ReimbursementAmount() const;

    QLineEdit& KilometresEdit() const { return *m_kilometres; }
    QLabel& GrossLabel() const { return *m_gross; }
    QLabel& ThresholdLabel() const { return *m_threshold; }
    QLabel& ReimbursementLabel() const { return *m_reimbursement; }
    QPushButton& OkButton() const { return *m_ok; }

private:
    void Recalculate();

    qint64 m_perKilometre = 0;
    qint64 m_thresholdAmount = 0;
    QLineEdit* m_kilometres;
    QLabel* m_perKilometreLabel;
    QLabel* m_gross;
    QLabel* m_threshold;
    QLabel* m_reimbursement;
    QPushButton* m_ok;
};

// "Travel expense riembursement": the amount less the threshold, never below 0. OK closes only
// with an amount given.
class TFormTravelReimbursement final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormTravelReimbursement(QWidget* owner = nullptr);

    void Prepare(const QString& caption, qint64 threshold);
    qint64 ReimbursementAmount() const;

    TEcAmountEdit& AmountEdit() const { return *m_amount; }
    QLabel& ThresholdLabel() const { return *m_threshold; }
    QLabel& ReimbursementLabel() const { return *m_reimbursement; }
    QPushButton& OkButton() const { return *m_ok; }

private:
    void Recalculate();

    qint64 m_thresholdAmount = 0;
    TEcAmountEdit* m_amount;
    QLabel* m_threshold;
    QLabel* m_reimbursement;
    QPushButton* m_ok;
};

// "Deduction": the amount the item takes off the article's fee.
class TFormDeduction final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormDeduction(QWidget* owner = nullptr);

    TEcAmountEdit& AmountEdit() const { return *m_amount; }

private:
    TEcAmountEdit* m_amount;
};

// "Free fee and text": the item's fee and a text of at most 50 characters.
class TFormFreeFeeAndText final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormFreeFeeAndText(QWidget* owner = nullptr);

    TEcAmountEdit& AmountEdit() const { return *m_amount; }
    QLineEdit& TextEdit() const { return *m_text; }

private:
    TEcAmountEdit* m_amount;
    QLineEdit* m_text;
};

// The sub items of one sub item type to choose from: one (Type 1) or those checked (Type 2).
class TFormSubSelectItem final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormSubSelectItem(QWidget* owner = nullptr);

    // The active items of the type (fields of GetEcItems), the first current.
    void Fill(DataSet& items, int subItemTypeId, int mode, const QString& caption);
    // The ids chosen after OK: with Type 2 the checked rows in order, else (or with none checked)
    // the current row.
    QList<int> ChosenItemIds() const;

    QTreeWidget& Grid() const { return *m_grid; }
    QLabel& SpaceLabel() const { return *m_spaceLabel; }

private:
    int m_mode = 0;
    QTreeWidget* m_grid;
    QLabel* m_spaceLabel;
};

// What the dialogs of the item functions read: the session whose patient's rebate cards the
// free pass looks among and stores (none without a patient), the module's items (fields of
// GetEcItems) and item types (EcItemTypeID, Name, Type).
struct TItemFunctionContext {
    TThisEcSession* Session = nullptr;
    DataSet* Items = nullptr;
    DataSet* ItemTypes = nullptr;
};

// The item functions asked in their modal dialogs over the owner.
class TEcItemFunctionDialogs final : public TItemFunctionRunner {
public:
    explicit TEcItemFunctionDialogs(QWidget* owner) : m_owner(owner) {}

    void SetContext(const TItemFunctionContext& context) { m_context = context; }

protected:
    std::optional<qint64> AskDeduction(const QString& caption) override;
    std::optional<TFreeFeeAndText> AskFreeFeeAndText(const QString& caption, qint64 amount, const QString& text) override;
    std::optional<TMileage> AskMileage(const QString& caption, qint64 perKilometre, qint64 threshold) override;
    std::optional<qint64> AskTravelExpense(const QString& caption, qint64 threshold) override;
    // The patient's valid card of the item (or of the item tagged by "<I>") fills the dialog.
    bool EditFreePass(TSelectedItem& item, qint64 accFee) override;
    // Type 1 chooses one sub item, Type 2 those checked; another Type chooses none.
    std::optional<TArrSelectedItem> AskSubItems(const TSelectedItem& item) override;

private:
    // The card item: the item tagged by the "<I>" value, else the item itself.
    int CardItem(const TSelectedItem& item) const;
    // The name of the module's item, empty when unknown.
    QString ItemName(int ecItemId) const;
    // The item type's field, null when unknown.
    QVariant ItemTypeValue(int ecItemTypeId, const QString& field) const;
    // Issues a new card or alters the one found, after asking when its number changed; false on
    // Cancel.
    bool StoreFreePass(const TFormFreePass& dialog, const QString& itemName, int cardItem, int foundRebateId,
                       const QString& foundNumber);

    QWidget* m_owner;
    TItemFunctionContext m_context;
};

} // namespace qor
