#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

class TZVAccidentData;

// The patient's accidents in the party's casebook type by date of accident, oldest first unless
// "Date descending" is chosen, with a preview of the selected one; New, Edit, View, Sign and
// Delete of the checked accidents or the selected one, and printing. Rows of another casebook
// type are disabled; failures of the buttons are shown as error messages.
class TfrmAccidentOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21001;
    enum TColumn {
        colDateOfAccident,
        colEvent,
        colBodyPart,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDate,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmAccidentOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled one;
    // none checked: the list of every accident.
    void Print() override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    QString RowOrder() const override;
    void AddListLinks(TZVDataRowLinkList& links) override;
    bool ReportsFailures() const override { return true; }
    // Each accident still stored deleted by its own save, which keeps its body parts.
    void DeleteRows(const TRowIds& ids, bool checked, const std::function<void(int dataRowId)>& deleted) override;

private:
    TZVAccidentData& Module() const;
    void SetupColumns();
};

} // namespace qor
