#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QScrollArea;

namespace qor {

// "Edit item report": the caller's item tree, moved into the dialog while it shows, and
// "Filter payment list by selected item".
class TFormEditItemReport final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113019;

    explicit TFormEditItemReport(QWidget* owner = nullptr);

    // The dialog holds the tree until TakeItemTree gives it back to the caller.
    void SetItemTree(QWidget* tree);
    QWidget* TakeItemTree();

    QScrollArea& ItemBox() const { return *m_itemBox; }
    QCheckBox& FilterCheck() const { return *m_filter; }

private:
    QScrollArea* m_itemBox;
    QCheckBox* m_filter;
};

} // namespace qor
