#pragma once

#include "QuickResultRows.h"
#include "ZVGridEditLink.h"

#include <QStringList>

#include <memory>

namespace qor {

// The cell editors of the quick result grid, on the grid pack's edit links: each loads the field
// of its cell's row record, chosen by the row's kind and the column, stores it back when editing
// ends, tells the rows' owner when the value changed and gives the cell its shown text. Sample
// columns: 1 Specimen, 2 Sample Date, 3 Time, 4 Location, 5 Reported Date, 7 Comment; analysis
// columns: 1 Analysis, 2 Result (3 merged into it), 4 Unit, 5 Range, 6 Pat., 7 Comment.
namespace QlabEditLinks {

enum TColumn { colSpecimen = 1, colSampleDate = 2, colTime = 3, colLocation = 4, colReported = 5, colPat = 6, colComment = 7 };
enum TAnalysisColumn { colAnalysis = 1, colResult = 2, colResultMerged = 3, colUnit = 4, colRange = 5 };

// An entry of the analysis list: the register's analysis with its code and unit.
struct TAnaCataRec {
    QString Analysis;
    QString ExternalCode;
    QString Unit;
};

// A link over the row records; the cell text it is given is not read.
class TRecordEditLink : public TZVEditLink {
public:
    explicit TRecordEditLink(IResultRows& rows) : m_rows(rows) {}

    // The cell editing starts in.
    void SetCell(int row, int column);
    void SetEditorValue(const QString& cellText) final;
    QString GetEditorValue() final;

protected:
    IResultRows& Rows() const { return m_rows; }
    int Row() const { return m_row; }
    int Column() const { return m_column; }
    TSampleResultRec* Sample() const { return m_rows.SampleAt(m_row); }
    TAnaResultRec* Analysis() const { return m_rows.AnalysisAt(m_row); }
    // The text field of the cell's record, nullptr for none.
    QString* TextField() const;

    virtual void Load() = 0;
    virtual void Store() = 0;
    // What the changed mark compares: the control's text, or its index.
    virtual QString State() const = 0;
    // The cell's text after a store.
    virtual QString ShownText() const { return State(); }

private:
    IResultRows& m_rows;
    int m_row = -1;
    int m_column = -1;
    QString m_loaded;
};

// Sample Date (no empty date offered for a date that is set) and Reported Date (may be emptied);
// an empty calendar leaves no date.
class TZVDateEditLink final : public TRecordEditLink {
public:
    static constexpr int kCalendarWidth = 81;
    using TRecordEditLink::TRecordEditLink;
    QWidget* CreateEditor(QWidget* grid) override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;
};

// The sample's time of day, "hh:mm"; empty or midnight is no time.
class TZVTimeEditLink final : public TRecordEditLink {
public:
    using TRecordEditLink::TRecordEditLink;
    QWidget* CreateEditor(QWidget* grid) override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;
};

// Free text of Specimen and Location, and of Result, Unit and Range; an analysis's name read
// only. Keeps Left, Right, Home and End, except Left at the start and Right at the end of the
// text, which move to the neighbouring cell.
class TZVMaskEditLink final : public TRecordEditLink {
public:
    using TRecordEditLink::TRecordEditLink;
    QWidget* CreateEditor(QWidget* grid) override;
    bool GridTakesKey(const QKeyEvent& event) const override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;
};

// A choice list that keeps Up and Down while open, Home, End and Return.
class TChoiceEditLink : public TRecordEditLink {
public:
    using TRecordEditLink::TRecordEditLink;
    bool GridTakesKey(const QKeyEvent& event) const override;
};

// Specimen and Location from their lists (any text may be typed), an analysis from the
// register's list; picking one fills an empty unit once, until the row is touched.
class TZVSingleSelLink final : public TChoiceEditLink {
public:
    using TChoiceEditLink::TChoiceEditLink;
    // The lists of the loaded register; the specimens and locations start with an empty entry.
    void SetLists(QStringList specimens, QStringList locations, QList<TAnaCataRec> analyses);
    QWidget* CreateEditor(QWidget* grid) override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;

private:
    QStringList m_specimens;
    QStringList m_locations;
    QList<TAnaCataRec> m_analyses;
};

// The sample's or the analysis's comment, with the session's auto-correction.
class TZVMemoEditLink final : public TRecordEditLink {
public:
    using TRecordEditLink::TRecordEditLink;
    QWidget* CreateEditor(QWidget* grid) override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;
};

// "No", "Yes" or "Not stated"; choosing touches the row. The list opens at once; the cell
// shows nothing, "*" or "N/S".
class TZVPathoSelLink final : public TChoiceEditLink {
public:
    static constexpr int kWidth = 20;
    using TChoiceEditLink::TChoiceEditLink;
    QWidget* CreateEditor(QWidget* grid) override;

protected:
    void Load() override;
    void Store() override;
    QString State() const override;
    QString ShownText() const override;
};

// The six links of the grid and the one of each cell (none for the node column and a sample's
// sixth column); in a laboratory without register the lists give way to free text and an
// analysis's name is read only.
class TResultCellLinks {
public:
    explicit TResultCellLinks(IResultRows& rows);
    ~TResultCellLinks();

    void SetLabFixed(bool fixed) { m_labFixed = fixed; }
    TZVSingleSelLink& SingleSel() const { return *m_singleSel; }
    // The cell's link, pointed at the cell; nullptr for none.
    TRecordEditLink* LinkFor(int row, int column) const;

private:
    TRecordEditLink* Choose(int row, int column) const;

    IResultRows& m_rows;
    bool m_labFixed = false;
    std::unique_ptr<TZVDateEditLink> m_date;
    std::unique_ptr<TZVTimeEditLink> m_time;
    std::unique_ptr<TZVMaskEditLink> m_mask;
    std::unique_ptr<TZVSingleSelLink> m_singleSel;
    std::unique_ptr<TZVMemoEditLink> m_memo;
    std::unique_ptr<TZVPathoSelLink> m_patho;
};

} // namespace QlabEditLinks

} // namespace qor
