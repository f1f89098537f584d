#pragma once

#include "ZVDataRowOverview.h"

class QRadioButton;
class QToolButton;

namespace qor {

class TZVTreeListRow;

// The patient's health issues in two groups, "Current health issues" (open) and "Previous health
// issues" (closed: ended or discontinued), by date descending or ascending, the selected one in
// the preview; sign, delete, print (the list, or a card per checked row) and discontinue the
// selected issue unless it was discontinued. Current issues on tracking carry the tracking mark.
class TfrmHealthIssuesOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22007;
    enum Column {
        colDate,
        colRegister,
        colName,
        colIssueType,
        colDebut,
        colEnded,
        colTracking,
        colInit,
        colSign,
        colVersion,
        colComment,
        colUnitID,
        colJournalTypeID,
        colDeleted,
        colIssueTypeID,
        colCreatedBy,
        colOwnedBy,
        colCreated,
        colCode,
        colSignedBy,
        colSignedDate,
        colPatientID,
        colDataRowID,
        colCancelDataRowID,
        kColumnCount
    };

    explicit TfrmHealthIssuesOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmHealthIssuesOverView() override;

    void Print() override;
    void btnDiscontinueClick();

    // "Date ascending" of the sort order.
    QRadioButton& Ascending() const;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void LinesAdded() override;
    void AdjustButtons() override;

private:
    const TZVTreeListRow* SelectedLine() const;

    std::unique_ptr<DataSet> m_registers;
    TZVTreeListRow* m_current = nullptr;
    TZVTreeListRow* m_previous = nullptr;
    QToolButton* m_btnDiscontinue;
};

} // namespace qor
