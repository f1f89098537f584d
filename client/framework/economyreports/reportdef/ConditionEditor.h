#pragma once

#include "EconomyReportXML.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace qor {

class DataSet;

// The name of a payment type code: "Cash", "Invoice", "Card", "Invoice basis"; empty for others.
QString PaymentTypeName(int code);

// Edits one report condition at a time: its articles, payment types, three chained item
// conditions and refund/cancel classes. The controls are the working copy; the condition
// changes in WriteCondition, which runs before another condition is shown.
class TFrameCondition final : public QWidget {
    Q_OBJECT

public:
    explicit TFrameCondition(QWidget* parent = nullptr);

    // Once, before any condition is shown; the datasets stay the caller's.
    void Setup(const DataSet& items, const DataSet& articles, const DataSet& itemTypes);
    void SetCondition(const TXMLConditionType& condition);
    void WriteCondition();
    // Drops the condition shown, unwritten, when it is that one (it is being deleted).
    void ForgetCondition(const TXMLConditionType& condition);

    QString ItemText(int ecItemID) const;
    QString ArticleText(int ecArticleID) const;

    QListWidget& ListBoxArticle() const { return *m_articles; }
    QListWidget& ListBoxPaymentType() const { return *m_paymentTypes; }
    QListWidget& ListBoxItem(int condition) const { return *m_itemLists[condition - 1]; }
    QComboBox& ComboBoxItemCond(int condition) const { return *m_itemOperators[condition - 1]; }
    QPushButton& ButtonEditItemCond(int condition) const { return *m_itemButtons[condition - 1]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadArticles();
    void LoadPaymentTypes();
    void LoadItemConditions();
    void LoadRefundCancelFilter();
    void UpdateItemButtons();
    void AddItems(int condition);
    void AddArticles();
    void AddPaymentTypes();
    // Delete in a list box; refused for the last entry of item list 1 or 2 while the next one
    // has entries.
    void DeleteFocusedEntry(QListWidget& list);
    void ResetOperators();

    std::optional<TXMLConditionType> m_condition;
    const DataSet* m_items = nullptr;
    const DataSet* m_articleData = nullptr;
    const DataSet* m_itemTypes = nullptr;
    QListWidget* m_articles;
    QListWidget* m_paymentTypes;
    QListWidget* m_itemLists[3];
    QComboBox* m_itemOperators[3];
    QPushButton* m_itemButtons[3];
    QCheckBox* m_allOther;
    QCheckBox* m_refunded;
    QCheckBox* m_refunding;
    QCheckBox* m_cancelled;
    QCheckBox* m_cancelling;
};

} // namespace qor
