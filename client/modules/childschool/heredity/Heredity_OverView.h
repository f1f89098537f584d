#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

class TZVTreeListRow;

// Every heredity row of the casebook in two groups, "Heredity" (occurrences among relatives) and
// "Risk", by date descending or ascending as the slide panel's sort order says; the selected
// row in the preview. Print: the list printout ("Heredity_List1") with nothing checked, else a
// card ("Heredity_Card1") per checked row. Rows of another casebook type are listed disabled.
class TfrmHeredityOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 26001;
    enum Column {
        colDate,
        colHeredity,
        colMother,
        colFather,
        colSibling,
        colOther,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmHeredityOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;

private:
    TZVTreeListRow* m_heredityGroup = nullptr;
    TZVTreeListRow* m_riskGroup = nullptr;
};

} // namespace qor
