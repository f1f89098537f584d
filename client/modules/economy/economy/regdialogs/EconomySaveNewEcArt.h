#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace qor {

class DataSet;

// "Save new article": names the article made from the chosen items (rows with ecitemtypename,
// ecitemname and fee) with its number, VAT rate, account and search code. OK needs a name.
class TFormNewEcArticle final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113026;
    static constexpr int kCodeLength = 10;

    explicit TFormNewEcArticle(QWidget* owner = nullptr);

    void SetItems(DataSet& items);

    QTreeWidget& ItemGrid() const { return *m_items; }
    QLineEdit& NameEdit() const { return *m_name; }
    QLineEdit& ArticleNoEdit() const { return *m_articleNo; }
    QSpinBox& VatRateEdit() const { return *m_vatRate; }
    QLineEdit& AccountEdit() const { return *m_account; }
    QLineEdit& SearchCodeEdit() const { return *m_searchCode; }
    QCheckBox& AddToCategoryCheck() const { return *m_addToCategory; }
    QPushButton& OkButton() const { return *m_ok; }

private:
    void Confirm();

    QTreeWidget* m_items;
    QLineEdit* m_name;
    QLineEdit* m_articleNo;
    QSpinBox* m_vatRate;
    QLineEdit* m_account;
    QLineEdit* m_searchCode;
    QCheckBox* m_addToCategory;
    QPushButton* m_ok;
};

} // namespace qor
