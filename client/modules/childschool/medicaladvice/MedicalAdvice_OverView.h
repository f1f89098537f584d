#pragma once

#include "ZVDataRowOverview.h"

namespace qor {

// Every medical advice of the casebook with its recipients, health issue (its newest name) and
// means, by date descending or ascending as the slide panel's sort order says; the selected row
// in the preview. Print: the list printout ("MedicalAdvice_List1") with nothing checked, else a
// card ("MedicalAdvice_Card1") with its entries per checked row. Delete stores each row
// separately.
class TfrmMedicalAdviceOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 24001;
    enum Column {
        colDate,
        colGivenTo,
        colHealthIssue,
        colGivenBy,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmMedicalAdviceOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMedicalAdviceOverView() override;

    void Print() override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    // The rows, with the casebook's entries and health issues for their lines.
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    // Each row by the advice's own save, one after the other, so its deleted version keeps the
    // entries of the version before.
    void DeleteRows(const TRowIds& ids, bool checked, const std::function<void(int dataRowId)>& deleted) override;

private:
    QString HealthIssueName(int dataRowId);

    std::unique_ptr<DataSet> m_givenTo;
    std::unique_ptr<DataSet> m_givenBy;
    std::unique_ptr<DataSet> m_healthIssues;
};

} // namespace qor
