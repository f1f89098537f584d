#pragma once

#include "EcRepoMatrix.h"
#include "EconomyReportXML.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qor {

class DataSet;

// The output types of a report cell; the item types show the figure of the cell's listed item.
enum TOutputType : int {
    otNoOutput = 0,
    otCount = 1,
    otFee = 2,
    otReimb = 3,
    otItemCount = 4,
    otItemFee = 5,
    otItemReimb = 6,
    otVAT = 7,
    otNetFee = 8,
    otItemVAT = 9,
    otItemNetFee = 10,
};

// What one cell of a finished report shows.
class TOutPutCell {
public:
    void Configure(int outputType, const TIntegerArr& itemIDs);
    // Value from the matrix cell by the output type, amounts in whole currency units; -1 for a
    // cell that shows nothing; an unknown type leaves Value as it is.
    void Compute(const TMatrixCell& cell);
    int OutputType() const { return m_outputType; }
    double Value() const { return m_value; }
    TIntegerArr ItemIDs() const { return m_itemIDs; }

private:
    int m_outputType = otNoOutput;
    double m_value = 0;
    TIntegerArr m_itemIDs;
};

// The cells of a finished report, [row][column] as the matrix.
class TOutPutMatrix {
public:
    TOutPutMatrix(int rowCount, int colCount);

    // nullptr outside the matrix.
    TOutPutCell* GetCell(int row, int col);
    const TOutPutCell* GetCell(int row, int col) const;

private:
    int m_rowCount;
    int m_colCount;
    std::vector<TOutPutCell> m_cells;
};

using IOutputMatrix = std::shared_ptr<TOutPutMatrix>;

// The selection of a report view; every empty list restricts nothing.
struct TEcReportSelection {
    TIntegerArr CashierIDs;
    TIntegerArr CareProviderIDs;
    TIntegerArr EcUnitIDs;
    TIntegerArr CashRegisterIDs;
    TIntegerArr CompanyIDs;
    TIntegerArr QorUnitIDs;
};

// One run of an economy report: configures a matrix from the definition's conditions, counts the
// transaction articles of a cash register session or a period into it and computes the output.
// Afterwards it is a read-only result the views read. Matrix row (column) r belongs to the r-th
// row (column) condition in SortOrder order.
class TEcReport {
public:
    enum TRunKind { rkNone = 0, rkPeriod = 1, rkSession = 2 };

    TEcReport();
    ~TEcReport();
    TEcReport(const TEcReport&) = delete;
    TEcReport& operator=(const TEcReport&) = delete;

    // Once, before any run: the definition document (parsed), the facade's server and ticket,
    // the economy module and the view's selection.
    void Setup(XmlDocument document, const FacadeSession& facade, int ecModuleID, int printDefinitionID,
               const TEcReportSelection& selection);

    // The HitCount of the matrix; 0 when nothing was found. Facade errors propagate; what was
    // built before them (definition, filters, empty output) stays.
    int RunForSession(int sessionID);
    int RunForPeriod(const QDateTime& fromDate, const QDateTime& toDate);
    // Keeps the period without computing a report.
    void SetPeriod(const QDateTime& fromDate, const QDateTime& toDate);

    const TMatrix* Matrix() const { return m_matrix.get(); }
    const TXMLEcReport* Definition() const { return m_definition ? &*m_definition : nullptr; }
    const TOutPutMatrix* OutputMatrix() const { return m_outputMatrix.get(); }
    TRunKind RunKind() const { return m_runKind; }
    const TIntegerArr& SessionIDs() const { return m_sessionIDs; }
    int EcModuleID() const { return m_ecModuleID; }
    const QDateTime& FromDate() const { return m_fromDate; }
    const QDateTime& ToDate() const { return m_toDate; }
    const TEcReportSelection& Selection() const { return m_selection; }
    const QStringList& IncludeStates() const { return m_includeStates; }
    const QStringList& ExcludeStates() const { return m_excludeStates; }
    int PrintDefinitionID() const { return m_printDefinitionID; }
    // The (SortOrder, ID) rows of the conditions sorted "SortOrder ASC" at the last run.
    DataSet* SortedRowConditions() const { return m_sortedRowConditions.get(); }
    DataSet* SortedColConditions() const { return m_sortedColConditions.get(); }

    // Captions of the selection, set and read by the views.
    QString CashRegistersText;
    QString EcUnitsText;
    QString CareProvidersText;
    QString CashiersText;
    QString StatesText;
    QString CompaniesText;
    QString ReportName;
    QString EcModuleName;

private:
    int Run();
    // Filter k of filters from the condition of the k-th row of sorted, which it sorts first.
    void ConfigureFilters(TMatrixFilterList& filters, DataSet& sorted);
    void LoadStates();
    void BuildOutputMatrix();
    int Fetch();
    void FillOutput();

    IMatrix m_matrix;
    std::optional<XmlDocument> m_document;
    std::optional<TXMLEcReport> m_definition;
    IOutputMatrix m_outputMatrix;
    TRunKind m_runKind = rkNone;
    TIntegerArr m_sessionIDs;
    int m_ecModuleID = 0;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    TEcReportSelection m_selection;
    QStringList m_includeStates;
    QStringList m_excludeStates;
    int m_printDefinitionID = 0;
    std::unique_ptr<DataSet> m_sortedRowConditions;
    std::unique_ptr<DataSet> m_sortedColConditions;
    FacadeSession m_facade;
};

} // namespace qor
