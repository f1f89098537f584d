#pragma once

#include "LabEditFrame.h"
#include "LabSetRows.h"
#include "ResultGroups.h"

#include <optional>

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// What a result editor enters into the result row; an empty code or LID is stored as none, an
// absent text leaves the row's own.
struct TResultHeadEntry {
    QString comment;
    QString statusCode;
    QString priorityCode;
    QString lid;
    std::optional<int> referredBy; // a user data id
    std::optional<QString> anamnesis;
    std::optional<QString> observersComment;
    std::optional<TStripChange> stripChange;
};

// What the quick and the full result editor share: the note strip over the head (laboratory,
// LID, comment, reply status, priority), the start from the command (a stored result, the order
// a new one answers, or the remembered laboratory), the stored laboratory, saving and signing.
class TLabResultEditFrame : public TLabEditFrame {
    Q_OBJECT

public:
    void InitializeFrame() override;

    int DataRowID() const { return m_dataRowId; }

protected:
    TLabResultEditFrame(QWidget* owner, TZVBusDispatcher& bus);

    // The head's rows, their editors made on parent; a change marks the frame changed while idle.
    void AddHeadRows(QFormLayout& head, QWidget* parent);
    // The head as entered, with the strip's change.
    TResultHeadEntry HeadEntry() const;
    // Stores the entry and the groups as a new result or a new version and announces the row.
    void StoreResult(const TResultHeadEntry& entry, const TResultGroups& groups);
    // A stored result unchanged is signed through sign.
    void SignWith(const LabFacade::Op<void(int dataRowId, int version)>& sign);

    // The editor's own lists, filled while busy at the start.
    virtual void FillLists() {}
    // A new result that answers no order.
    virtual void StartWithoutOrder() = 0;
    // The loaded result's rows after its head.
    virtual void ShowResult() = 0;
    // The order's rows after its laboratory, priority and comment.
    virtual void ShowOrder(LabFacade::OrderSet& order) = 0;
    // The stored laboratory has no entry in the list and is shown by name alone.
    virtual void ShowLabByName() {}

    QLineEdit* m_edtLID = nullptr;
    QPlainTextEdit* m_memComment = nullptr;
    QComboBox* m_cmbStatus = nullptr;
    QComboBox* m_cmbPriority = nullptr;
    LabFacade::ResultSet m_result;
    int m_dataRowId = -1;
    int m_version = -1;
    int m_orderId = -1;

private:
    void LoadResult(int dataRowId);
    void LoadFromOrder(int orderId);
    void ShowLaboratory(DataSet& labAddress);
};

} // namespace qor
