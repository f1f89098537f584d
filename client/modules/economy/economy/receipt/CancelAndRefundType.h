#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <optional>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;

namespace qor {

class DataSet;
struct FacadeSession;

// The chosen refund or cancellation type with the user's comment.
struct TUndoChoice {
    int typeId = 0;
    QString typeName;
    QString comment;
    bool noPrintOut = false;
};

// "Select type:" the refund or cancellation types by name (last first), a comment, and "OK",
// "&No print out" (OK without a printout) and "Cancel". With one type the comment has the focus.
class TFormCancelAndRefundType final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormCancelAndRefundType(QWidget* owner = nullptr);

    // The caption and the label, "Select refund type" or "Select cancellation type".
    void SetPurpose(const QString& text);
    // The types (TermID, TermName); the first one shown is chosen.
    void SetTypes(DataSet& types);
    // The current type with the comment and whether "&No print out" closed the dialog.
    TUndoChoice Choice() const;

    bool NoPrintOut = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QTreeWidget* m_types = nullptr;
    QPlainTextEdit* m_comment = nullptr;
};

// The transaction row of a refund or cancellation, as the server takes it.
struct TUndoingRow {
    int ecModuleId = 0;
    int ecCashRegId = 0;
    int trSessionId = 0;
    int createdBy = 0; // user data id
    int ecPaymentType = 1;
};
FacadeDataSet NewUndoingRow(const FacadeSession& facade, const TUndoingRow& row);

// Shows the types of the operation (GetRefundTypes or GetCancellationTypes) in the dialog with that
// purpose; none without a type (after the error message with the caption) or when the user cancels.
enum class TUndoKind { Refund, Cancellation };
std::optional<TUndoChoice> ChooseUndoType(const FacadeSession& facade, TUndoKind kind);

} // namespace qor
