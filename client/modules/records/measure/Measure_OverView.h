#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

class TZVMeasureData;

// The patient's procedures in the casebook by date, oldest first unless "Date descending" is
// chosen (kept in the user's settings), with a preview of the selected one; New, Repeat, Edit,
// View, Sign and Delete of the checked procedures or the selected one, and printing. Rows of
// another casebook type are disabled; failures of the buttons are shown as error messages.
class TfrmMeasureOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7001;
    enum TColumn {
        colDate,
        colCode,
        colName,
        colInit,
        colSign,
        colVersion,
        colComment,
        colUnit,
        colOwnedBy,
        colDataRowID,
        colJournalTypeID,
        kColumnCount
    };

    explicit TfrmMeasureOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled one;
    // none checked: the list of every procedure.
    void Print() override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void AddListLinks(TZVDataRowLinkList& links) override;
    bool ReportsFailures() const override { return true; }
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

private:
    TZVMeasureData& Module() const;
    void SetupColumns();
    // The rows to act on, unchecked, into the module's repeat list; then a new procedure.
    void RepeatRows();
};

} // namespace qor
