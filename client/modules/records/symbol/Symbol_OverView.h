#pragma once

#include "ZVDataRowOverview.h"

#include <QIcon>
#include <QList>

namespace qor {

// Every symbol of the patient with its picture, newest first, the selected one in the preview;
// the list printout ("Symbol_List1") of the casebook's symbols. A symbol of another casebook type
// is listed disabled.
class TfrmSymbolOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 11001;
    enum Column {
        colDate,
        colSymbol,
        colName,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        kColumnCount
    };

    explicit TfrmSymbolOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Every symbol row of the casebook in one printout.
    void Print() override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void LinesAdded() override;

private:
    QList<QIcon> m_pictures;
};

} // namespace qor
