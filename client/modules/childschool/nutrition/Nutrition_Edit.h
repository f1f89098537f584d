#pragma once

#include "NutritionRow.h"
#include "NutritionSettings.h"
#include "ZVNoteEditFrame.h"

#include <QDate>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TNutritionGraph;
class TZVDropDownMonthCalendar;
class TZVTreeList;

// The editor of nutrition periods, above them the graph with every stored interval of the
// patient (not editable). vsNew enters one or more new intervals ("&New", "&Delete"), each a
// new row, all saved in one call (1042); the first starts where the latest stored one ends (at
// birth without one, today when the birth date is unknown), each further one the day after the
// previous one; all end today. vsEdit edits the one stored
// row the parameters name (1038), with the note strip. The dates stay between the birth date
// and today and From never after To. Every change goes at once into the focused interval's row,
// its bars and its list line. "Si&gn" saves and signs the rows when anything changed (a new
// frame always), else signs the version loaded; the server signs as the session's user.
class TfrmNutritionEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 30002;
    enum Column { colID, colFrom, colTo };

    explicit TfrmNutritionEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmNutritionEdit() override;

    void InitializeFrame() override;
    void Print() override {}
    bool Save() override;
    // The colours read again.
    void DoModuleNotify(int value) override;

    TNutritionGraph* Graph() const { return m_graph; }
    TZVTreeList& IntervalList() const { return *m_list; }
    DataSet* Rows() const { return m_rows.get(); }

    void NewBtnClick();
    void DeleteBtnClick();

protected:
    std::optional<NoteStripInput> NoteStrip() const override;

private:
    class TLoading;

    QWidget* BuildIntervalBox();
    void ConnectControls();
    // The graph on the birth date with the user's colours; the dates bounded by birth and today.
    void PlaceGraph();
    // vsEdit: the stored row with the note strip.
    void OpenRow(int dataRowID);
    // vsNew: the facade's new row with its first interval.
    void StartNew();
    void LoadRow(int dataRowID, int version);
    void LoadStoredIntervals();
    void ResetIntervalControls();
    void AddGraphInterval();
    void AppendIntervalRow();
    void AddListNode(int id);
    void WriteIntervalRow(int recNo);
    // The controls into the current row, which is in edit state; posts it and ends on the last row.
    void WriteControls();
    void ShowIntervalRow(int recNo);
    void UpdateGraphInterval(int id);
    void IntervalChanged();
    void FocusedNodeChanged();
    void FromDateChanged();
    void ToDateChanged();
    void OtherClick();
    void SetIntervalControlsEnabled(bool enabled);
    void btnSignClick();
    // The focused list node's index; -1 for none.
    int FocusedNode() const;
    TNutritionFlags CheckedKinds() const;

    std::unique_ptr<DataSet> m_rows;
    TNutritionColors m_colors;
    TNutritionGraph* m_graph = nullptr;
    QWidget* m_graphPanel;
    TZVTreeList* m_list;
    QPushButton* m_newBtn;
    QPushButton* m_deleteBtn;
    TZVDropDownMonthCalendar* m_fromDate;
    TZVDropDownMonthCalendar* m_toDate;
    QComboBox* m_occasion;
    std::array<QCheckBox*, kNutritionKindCount> m_kinds{};
    QLineEdit* m_otherText;
    QPlainTextEdit* m_comments;
    TfrmNotatInfo* m_strip;
    QDate m_birthDate;
    int m_dataRowID = -1;
    int m_version = 0;
    int m_counter = 0;
    int m_loading = 0;
    bool m_firstRowPending = false;
    bool m_sign = false;
};

} // namespace qor
