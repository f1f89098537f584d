#pragma once

#include "DefinitionHead.h"
#include "EconomyReportXML.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QTabWidget;

namespace qor {

class TConditionGrid;

// The head of a report definition: its name, print definition and states, and the pages "Row
// condtions", "Column conditions" and "Report output", the first two with a grid of their
// conditions. Names change in the document as soon as a grid record is edited; orders only in
// WriteSortOrders.
class TFrameConditionList final : public QWidget {
    Q_OBJECT

public:
    enum TPage { pgRows = 0, pgColumns = 1, pgOutput = 2 };

    explicit TFrameConditionList(QWidget* parent = nullptr);

    void Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states, int printDefinitionID,
               const QString& name);
    void RefreshGrids();
    void SelectRowCondition();
    void SelectColumnCondition();
    void AddRowCondition();
    void AddColumnCondition();
    void DeleteRowCondition();
    void DeleteColumnCondition();
    int NextConditionID() const;
    void WriteSortOrders();

    TDefinitionHead& Head() const { return *m_head; }
    QTabWidget& PageControlConditionList() const { return *m_pages; }
    TConditionGrid& RowGrid() const { return *m_rowGrid; }
    TConditionGrid& ColumnGrid() const { return *m_columnGrid; }
    QPushButton& ButtonNew() const { return *m_new; }
    QPushButton& ButtonDelete() const { return *m_delete; }

    std::function<void(const TXMLConditionType&)> OnConditionSelected;
    // Called with a condition just before it leaves the document.
    std::function<void(const TXMLConditionType&)> OnConditionDeleting;

private:
    void ButtonNewClick();
    void ButtonDeleteClick();
    void Select(TConditionGrid& grid);
    void Add(TConditionGrid& grid, TXMLConditionTypeList conditions);
    void Delete(TConditionGrid& grid, TXMLConditionTypeList conditions, bool row);
    void Rename(const TConditionGrid& grid);

    TDefinitionHead* m_head;
    QTabWidget* m_pages;
    TConditionGrid* m_rowGrid;
    TConditionGrid* m_columnGrid;
    QPushButton* m_new;
    QPushButton* m_delete;
    std::optional<TXMLEcReport> m_document;
};

// A freshly added condition: it admits articles that are neither refunded nor cancelled, and
// with includeAll also every refund and cancellation class.
void InitReportCondition(TXMLConditionType condition, int sortOrder, int id, bool includeAll);

} // namespace qor
