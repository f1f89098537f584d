#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

// Every contact of the patient, newest first unless the sort choice of the slide panel says
// otherwise, the selected one in the preview; "Settings..." opens the module's settings page.
// Checked rows are signed, deleted, linked and printed as cards ("Contact_Card1") together;
// without checked rows the list printout ("Contact_List1") has every contact in the list's order.
// A contact of another casebook type is listed disabled.
class TfrmKontaktOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 6001;
    enum Column {
        colDate,
        colName,
        colUnit,
        colInit,
        colSign,
        colVersion,
        colComment,
        colOwnedBy,
        colDataRowID,
        colJournalTypeID,
        colEmpty,
        kColumnCount
    };

    explicit TfrmKontaktOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void AddListLinks(TZVDataRowLinkList& links) override;
};

} // namespace qor
