#pragma once

#include "FacadeOp.h"

#include <QAbstractTableModel>
#include <QList>
#include <exception>
#include <functional>

class QTableView;

namespace qor {

class DataSet;

// A column of a log grid: its title, the field it shows and its width in pixels; or, with
// `text`, the text it makes of the row (which may throw for a row it cannot show).
struct TLogColumn {
    const char* title;
    const char* field;
    int width;
    QString (*text)(const DataSet& row) = nullptr;
};

// The rows of a log as the server pages them: the first page when opened, the next ones as
// the grid scrolls to the end. A page shorter than the page size is the last.
class TLogPageModel : public QAbstractTableModel {
public:
    // The page that starts at the row given (0 the first).
    using PageFetch = std::function<FacadeDataSet(int firstRow)>;

    TLogPageModel(QList<TLogColumn> columns, int pageRows, QObject* parent);

    // Replaces the result with the first page of the fetch. A failing fetch throws and leaves
    // the result as it was; a row that cannot be shown ends the result before it and throws.
    void Open(PageFetch fetch);
    void Close();
    bool IsOpen() const { return static_cast<bool>(m_fetch); }
    // Fetches every page still on the server.
    void FetchAll();
    // The value of the column's field in the row.
    QVariant Value(int row, int column) const { return m_rows.at(row).at(column); }

    // The titles, widths and selection of the grid that shows the model.
    void SetUpGrid(QTableView& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // A failing page or row is shown in a message box and ends the paging of this result.
    void fetchMore(const QModelIndex& parent) override;

private:
    using Row = QList<QVariant>;
    // The rows of a page up to the first one that cannot be shown, and what failed there.
    struct Page {
        QList<Row> rows;
        bool full = false;
        std::exception_ptr failure;
    };
    Page ReadPage(int firstRow) const;
    // Adds the page's rows; rethrows its failure after them.
    void Append(Page page);

    QList<TLogColumn> m_columns;
    int m_pageRows;
    PageFetch m_fetch;
    QList<Row> m_rows;
    bool m_more = false;
};

} // namespace qor
