#pragma once

#include <QFrame>

class QDateEdit;
class QRadioButton;

namespace qor {

class DataSet;

// The print options of the document list ("Document specific"): the dates "From:" and "To:"
// the printed documents lie between (days, both inclusive) and their order by DataDate. It
// filters and sorts the documents dataset it is bound to (not owned); unbound, all is off.
class TfrDocPrOptions : public QFrame {
    Q_OBJECT

public:
    explicit TfrDocPrOptions(QWidget* owner = nullptr);

    // The dataset sorted newest first, the dates from its oldest to its newest DataDate, the
    // filter switched on; nullptr only forgets.
    void SetDataSet(DataSet* documents);

    QDateEdit& FromDate() const { return *m_dtpFrom; }
    QDateEdit& ToDate() const { return *m_dtpTo; }

private:
    void SortBy(bool descending);
    void EnableControls(bool enabled);

    QDateEdit* m_dtpFrom;
    QDateEdit* m_dtpTo;
    QRadioButton* m_ascending;
    QRadioButton* m_descending;
    DataSet* m_documents = nullptr;
};

} // namespace qor
