#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

// The casebook's ophthalmology examinations as a tree: a bold row per examination (date,
// initials, signing state, comment) and below it "Description" / "Right" / "Left" and the ten
// value rows. Every row carries its examination's DataRowID and version, so any row acts on its
// examination. By date descending or ascending; the first examination expanded. Print: the list
// printout with nothing checked (also when empty), else a card per checked row.
class TfrmOftamologyOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    enum Column { colDate, colInit, colSign, colVersion, colDataRowID, colJournalTypeID, colOwnedBy, colComment, kColumnCount };

    explicit TfrmOftamologyOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void LinesAdded() override;
};

} // namespace qor
