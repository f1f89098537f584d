#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace qor {

class DataSet;

// The pickers of the condition editor. Each lists what the target list box does not hold
// yet, sorted, several entries selectable; "OK" or a double click appends the selected
// entries to the target list box in list order.
class TConditionPicker : public TZVStoredPosForm {
    Q_OBJECT

public:
    QListWidget& Choices() const { return *m_choices; }

protected:
    TConditionPicker(QWidget* owner, const QString& name, const QString& caption, const QString& listCaption,
                     QListWidget& target);
    QListWidget& Target() const { return m_target; }
    // "Active only", checked; refills through Refill when toggled.
    QCheckBox& AddActiveOnly();
    virtual void Refill() = 0;
    QWidget* Head() const { return m_head; }

private:
    void AppendSelected();

    QListWidget* m_choices;
    QListWidget& m_target;
    QWidget* m_head;
};

// "Add item": the items of the chosen item type ("All items" for every type).
class TFormAddItem final : public TConditionPicker {
    Q_OBJECT

public:
    TFormAddItem(QWidget* owner, const DataSet& items, const DataSet& itemTypes, QListWidget& target);

    QComboBox& ItemType() const { return *m_itemType; }
    QCheckBox& ActiveOnly() const { return *m_activeOnly; }

private:
    void FillItemTypes();
    void Refill() override;

    const DataSet& m_items;
    const DataSet& m_itemTypes;
    QComboBox* m_itemType;
    QCheckBox* m_activeOnly;
};

// "Add article".
class TFormAddEcArticle final : public TConditionPicker {
    Q_OBJECT

public:
    TFormAddEcArticle(QWidget* owner, const DataSet& articles, QListWidget& target);

    QCheckBox& ActiveOnly() const { return *m_activeOnly; }

private:
    void Refill() override;

    const DataSet& m_articles;
    QCheckBox* m_activeOnly;
};

// "Add paymenttype": the codes 1, 3, 2 and 4 the target does not hold yet.
class TFormAddPaymentType final : public TConditionPicker {
    Q_OBJECT

public:
    TFormAddPaymentType(QWidget* owner, QListWidget& target, std::function<QString(int)> paymentTypeName);

private:
    void Refill() override;

    std::function<QString(int)> m_paymentTypeName;
};

} // namespace qor
