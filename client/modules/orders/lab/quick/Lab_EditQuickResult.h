#pragma once

#include "LabResultEditFrame.h"
#include "QlabEditLinks.h"
#include "ResultGroups.h"

#include <variant>
#include <vector>

class QModelIndex;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace qor {

class TZVEditLinkDelegate;

// "New lab result" / "Edit lab result" in simple mode: one laboratory reply entered as a grid
// of samples, each followed by its analyses (result, unit, range, pathological mark,
// comment), with the laboratory, LID, comment, status and priority above it. It starts
// empty, from a stored result or from the order it answers (the parameter "DataRowId"), whose
// analyses become its samples. Saving without an analysis stores nothing and keeps the frame
// open.
class TfrmQuickResultEdit : public TLabResultEditFrame, private IResultRows {
    Q_OBJECT

public:
    enum TColumn { colNode = 0, kColumnCount = 8 };
    using TRow = std::variant<TSampleResultRec, TAnaResultRec>;

    explicit TfrmQuickResultEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmQuickResultEdit() override;

    void InitializeFrame() override;
    // False, storing nothing, when no analysis is left once the empty rows are pruned.
    bool Save() override;
    void Print() override {}
    // "Delete" is offered while the frame counts as changed.
    bool MarkModified() override;
    void ClearModified() override;

    QTableView* Grid() const { return m_grid; }
    const std::vector<TRow>& Rows() const { return m_rows; }
    bool LabFixed() const { return m_labFixed; }
    // A sample with one empty analysis at the end, the cursor on the analysis.
    void AddSample();
    // An empty analysis at the end of the current sample (a new sample on an empty grid).
    void AddAnalysis();
    // The current analysis, or the current sample with its analyses after asking.
    void DeleteCurrent();
    // Drops the analyses without a name, then the samples left without analyses.
    void PruneEmptyRows();
    // "Groups...": the register's result groups with their analyses; a chosen group adds every
    // analysis of it, a chosen analysis that one.
    void ChooseFromGroups();
    // The register's analysis at that position as a new analysis of the last sample of its
    // specimen, or of a new sample; a lone empty sample gives way to it.
    void AddCatalogAnalysis(int position);
    // Whether the sample's analyses are shown; Alt+Left on a sample hides them, Alt+Right shows
    // them again, and any change of rows shows every sample's.
    bool IsSampleExpanded(int sampleRow) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tab in the last cell and Shift+Tab in the first leave the grid; Alt+Left and Alt+Right
    // collapse and expand a sample; true when handled.
    bool GridKey(const class QKeyEvent& key);
    void SetSampleExpanded(int sampleRow, bool expanded);
    void ExpandAll();
    // The last row not hidden in a collapsed sample.
    int LastShownRow() const;
    TSampleResultRec* SampleAt(int row) override;
    TAnaResultRec* AnalysisAt(int row) override;
    // Marks the frame changed while idle.
    void RowEdited() override;

    void BuildHead();
    void BuildGrid();
    // The register of the catalogue (every analysis, result-only ones too) and the editors' lists.
    void LoadCatalog(int catId) override;
    // The register's unit of the analysis, empty when it lacks it.
    QString LookupUnit(const QString& analysis) const;
    void StartWithoutOrder() override;
    void ShowResult() override;
    void ShowOrder(LabFacade::OrderSet& order) override;
    // No register: the cell editors offer no lists and the analysis is typed.
    void ShowLabByName() override;
    void ShowGroups(const TResultGroups& groups);
    TResultGroups Groups() const;
    // The sample row of the row (the row itself for a sample), -1 for none.
    int SampleRowOf(int row) const;
    int EndOfSample(int sampleRow) const;
    void InsertRow(int at, TRow row);
    void RemoveRows(int from, int count);
    // An analysis's Result cell spans the two columns after its name.
    void MergeResultCells();
    void ShowRow(int row);
    void ShowHeader();
    // The sample and reported dates and their captions show whole.
    void WidenDateColumns();
    void SetCurrent(int row, int column);
    // The cursor never rests on the second column of an analysis's merged Result cell: coming
    // from the left or another row it goes on to Unit, from the right back to Result.
    void SkipMergedCell(const QModelIndex& current, const QModelIndex& previous);
    bool HasAnalyses() const;
    void CloseAfterSave();

    QToolButton* m_btnAddSample;
    QToolButton* m_btnAddAnalysis;
    QToolButton* m_btnDelete;
    QToolButton* m_btnGroups;
    QTableView* m_grid;
    QStandardItemModel* m_model;
    TZVEditLinkDelegate* m_delegate;
    QlabEditLinks::TResultCellLinks m_links;
    std::vector<TRow> m_rows;
    LabFacade::CatalogSet m_register;
    int m_referredBy = -1;
    bool m_labFixed = false;
};

// Installs the editor as the lab module's quick result frame; true once installed.
bool RegisterLabQuickResultFrames();

} // namespace qor
