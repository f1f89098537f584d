#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

// Every audiometry examination of the casebook, newest first (or oldest first as the slide
// panel's sort order says): a row per examination with its date, owner, signing state and
// comment, and below it "Right ear" and "Left ear" with the thresholds at the shown frequencies.
// The ear rows carry their examination's DataRowID: opening, deleting or signing one acts on its
// examination (signed once however many of its rows are checked). "Graph" opens the audiogram of
// the selected examination. Print: the list printout with nothing checked, else a card per
// checked row.
class TfrmAudiometricOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 19001;
    enum Column {
        colDate,
        colFirstFrequency,
        colInit = 12,
        colSign,
        colVersion,
        colComment,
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

    explicit TfrmAudiometricOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Each load ends with the selected examination expanded.
    void InitializeFrame() override;

    void Print() override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void btnSignClick() override;
    void btnGraphClick();

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    // Graph with rows; Sign only on an examination row.
    void AdjustButtons() override;
    void Reload() override;

private:
    void ExpandSelected();

    QToolButton* m_btnGraph;
};

} // namespace qor
