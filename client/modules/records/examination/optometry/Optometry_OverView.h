#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

class TZVTreeListRow;

// Every optometry examination of the casebook in two groups, "Optometry" (colour vision not
// examined) and "Colour vision", by date descending or ascending as the slide panel's sort
// order says; the selected row in the preview. Print: the list printout ("Optometry_List1")
// with nothing checked, else a card ("Optometry_Card1") per checked row.
class TfrmOptometryOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 23001;
    enum Column {
        colDate,
        colMethod,
        colRWOG,
        colLWOG,
        colRWG,
        colLWG,
        colBinocular,
        colColourVision,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmOptometryOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;

private:
    TZVTreeListRow* m_optometryGroup = nullptr;
    TZVTreeListRow* m_colourGroup = nullptr;
};

} // namespace qor
