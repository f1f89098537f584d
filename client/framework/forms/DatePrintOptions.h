#pragma once

#include <QFrame>

class QDateEdit;
class QRadioButton;

namespace qor {

class DataSet;

// The order a list printout starts in.
enum class TPrintDateOrder { Ascending, Descending };

// The print options of a module's list printout, shown in the print dialog: the dates "From:"
// and "To:" the printed rows lie between (days, both inclusive) and their order by DataDate.
// It filters and sorts the dataset it is bound to (not owned); unbound, all is off.
class TZVDatePrintOptions : public QFrame {
    Q_OBJECT

public:
    // title: the caption of the options' group.
    TZVDatePrintOptions(const QString& title, TPrintDateOrder initialOrder, QWidget* owner = nullptr);

    // The dataset sorted in the initial order, the dates from its oldest to its newest DataDate,
    // the filter switched on; nullptr only forgets.
    void SetDataSet(DataSet* rows);

    QDateEdit& FromDate() const { return *m_dtpFrom; }
    QDateEdit& ToDate() const { return *m_dtpTo; }

private:
    void SortBy(bool descending);
    void EnableControls(bool enabled);

    TPrintDateOrder m_initialOrder;
    QDateEdit* m_dtpFrom;
    QDateEdit* m_dtpTo;
    QRadioButton* m_ascending;
    QRadioButton* m_descending;
    DataSet* m_rows = nullptr;
};

} // namespace qor
