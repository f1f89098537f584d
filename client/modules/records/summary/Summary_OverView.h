#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

// Every summary of the patient, of every casebook the session may read, newest first, the
// selected one in the preview. Rows can be checked: Print, Delete and Sign act on the checked
// rows, else on the selected one. A summary of another casebook type or unit is listed disabled;
// New is off while the casebook type has a summary of the session's unit. The preview always
// shows, below the list: it cannot be minimised and keeps no state.
class TfrmSummaryOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 10001;
    static constexpr int kListHeight = 112;
    enum Column {
        colDate,
        colOwner,
        colCaseBook,
        colInit,
        colSign,
        colVersion,
        colText,
        colDataRowID,
        colPatientID,
        colJournalTypeID,
        colUnitID,
        colDeleted,
        colCreatedBy,
        colOwnedBy,
        colCreated,
        colSignedBy,
        colSignedDate,
        kColumnCount
    };

    explicit TfrmSummaryOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Each row acted on as a card ("Summary_card1"), the first through the print dialog, the
    // others directly; stops at the first that is not printed.
    void Print() override;
    // The preview stays open.
    void TogglePreview() override {}

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void AdjustButtons() override;
    std::unique_ptr<DataSet> RowsToDeleteFrom() override;

private:
    void PlacePreviewBelowList();

    bool m_newAllowed = true;
};

} // namespace qor
