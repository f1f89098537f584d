#pragma once

#include "ZVStoredPosForm.h"

#include <memory>

class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;

// "Print previous payments": the patient's payments (neither refunds nor cancellations) to tick
// for printing; the article text may be edited and is printed as it stands.
class TFormEcPrintPayments final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113049;
    enum TColumn { colCheck = 0, colVisitDate, colArticle, colFee, colType, colStatus, colFiller };

    explicit TFormEcPrintPayments(QWidget* owner = nullptr);

    // The rows of the payments (Visitdate, ArticleName, SubFee, EcPaymentType and the refund and
    // cancellation links), all ticked.
    void Fill(DataSet& payments);
    // "Select all" ticks every row, "Deselect all" none.
    void ToggleSelection();
    // The ticked rows in grid order as the printout's "PaymentList": VisitDate, PaymentType,
    // ArticleName (as edited), Fee and Status.
    std::unique_ptr<DataSet> CheckedPayments() const;

    QTreeWidget& Grid() const { return *m_grid; }
    QPushButton& SelectAllButton() const { return *m_selectAll; }

private:
    void CheckAll(bool checked);

    QTreeWidget* m_grid;
    QPushButton* m_selectAll;
};

} // namespace qor
