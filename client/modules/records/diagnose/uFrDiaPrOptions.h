#pragma once

#include <QString>
#include <QWidget>

class QDateEdit;
class QRadioButton;

namespace qor {

class DataSet;

// The diagnosis list printouts' options in the print dialog: the date range a row's DataDate
// must lie in (dates only) and the date order, after the sort prefix.
class TfrDiaPrOptions : public QWidget {
    Q_OBJECT

public:
    // Both pickers show today; pickers and order buttons are disabled until a dataset is set.
    explicit TfrDiaPrOptions(QWidget* owner = nullptr);

    void SetSortPrefix(const QString& text) { m_sortPrefix = text; }
    // The printed dataset (kept, not owned): sorted by DataDate ascending, the pickers set to its
    // first and last dates, filtered by them, and the ascending order chosen. Null leaves the
    // frame disabled.
    void SetDataSet(DataSet* dataSet);
    // Whether the row passes the date range as the pickers stand.
    bool Accepts(const QDateTime& dataDate) const;

private:
    // The range as the pickers stand becomes the dataset's filter.
    void ApplyRange();
    void SortBy(const QString& dateOrder);

    QDateEdit* m_dtpFrom;
    QDateEdit* m_dtpTo;
    QRadioButton* m_rbDateDesc;
    QRadioButton* m_rbDateAsc;
    DataSet* m_dataSet = nullptr;
    QString m_sortPrefix;
};

} // namespace qor
