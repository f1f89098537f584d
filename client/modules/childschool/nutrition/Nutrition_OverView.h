#pragma once

#include "NutritionSettings.h"
#include "ZVDataRowOverview.h"

namespace qor {

class TNutritionGraph;

// The patient's nutrition periods: the interval graph of all of them above the list (one line
// per row, "Date descending" or "Date ascending" as the slide panel says), the selected row's
// preview below. The selected row's bars show the focused colour, all others the editable one.
// Rows can be checked: Print, Delete and Sign act on the checked rows, else on the selected one.
// A row of another casebook type is listed disabled; its interval is still drawn.
class TfrmNutritionOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 30001;
    static constexpr int kGraphPanelHeight = 180;
    enum Column {
        colDataDate,
        colVersion,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colFrom,
        colTo,
        colOccasion,
        colBreastMilk,
        colMothersMilkSubstitute,
        colNormalDiet,
        colSpecialDiet,
        colADVitamines,
        colOther,
        colOtherText,
        colInit,
        colSign,
        colComment,
        kColumnCount
    };

    explicit TfrmNutritionOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TNutritionGraph* Graph() const { return m_graph; }

    void InitializeFrame() override;
    // Without checked rows all rows as one list ("Nutrition_List1"); else each checked row as a
    // card ("Nutrition_Card1"), the first through the print dialog, the others directly, stopping
    // at the first that is not printed.
    void Print() override;
    // The colours read again.
    void DoModuleNotify(int value) override;
    // A link per checked row, else one for the selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    // The end date shows whole, its year too (the first column, the start, widens itself), and so
    // do the kinds' captions; the list scrolls sideways when they do not fit.
    void LinesAdded() override;
    // The selected row's bars are focused once the list reports the row: 200 ms after the
    // selection came to rest while the preview is open, at once while it is collapsed.
    void RowSelected() override;

private:
    void PlaceGraph();
    void MarkSelection();

    TNutritionGraph* m_graph = nullptr;
    QWidget* m_graphPanel;
    TNutritionColors m_colors;
};

} // namespace qor
