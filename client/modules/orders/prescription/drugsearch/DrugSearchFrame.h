#pragma once

#include "AtcCodeButton.h"
#include "DrugRowCells.h"
#include "DrugSearchBar.h"
#include "SilRichStyles.h"

#include <QFrame>

#include <functional>

class QAbstractButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TRegItem;
class Timer;
class TZVPreViewSlide;

// What the drug searches of the editions share: the search bar, the tree of drugs with their
// packages, the summary below it that follows the focused row after a delay and keeps its
// minimized or open state in the settings, and the editor's "See&k" and "Prescribe" buttons. The
// edition makes the parts in the order its tab order wants and gives the searches and the summary.
class TZVDrugSearchFrame : public QFrame {
    Q_OBJECT

public:
    // The columns of the tree; those from ColDrugID on are hidden.
    enum Column : int {
        ColName,
        ColRecommended,
        ColStrength,
        ColForm,
        ColSubstance,
        colPrice,
        ColInterchangeable,
        ColDrugID,
        ColInterch,
        ColNplID,
        ColNplPackID,
        kDrugColumnCount
    };
    // The summary waits this long after the focused row changes.
    static constexpr int kSummaryDelayMs = 500;
    // The item data role of a row's yes/no cells (interchangeable, recommended, folder).
    static constexpr int kFlagRole = Qt::UserRole + 1;

    // The editor's "See&k" and "Prescribe" buttons; kept, not owned.
    void SetButtons(QAbstractButton* seek, QAbstractButton* prescribe);
    // "ATC..." is offered only with a chooser (the ATC register has codes).
    void SetAtcChooser(TAtcCodeButton::Chooser chooser);
    QString FocusedDrugID() const;

protected:
    explicit TZVDrugSearchFrame(QWidget* parent);

    virtual void Search() = 0;
    virtual void SearchInterchangeable() = 0;
    virtual void ExpandRow(QTreeWidgetItem* item) = 0;
    virtual void ChooseFocused() = 0;
    virtual void ShowSummary() = 0;
    virtual void UpdateButtons() = 0;

    // The bar, its text and buttons wired to the searches.
    void MakeSearchBar();
    // The tree on parent with columnCount columns, sorted by name; focus, expanding and choosing wired.
    void MakeDrugTree(QWidget* parent, int columnCount);
    // The slide below the tree and its text view.
    void SetSummary(TZVPreViewSlide* slide, QTextBrowser* summary);

    // The state below path of the settings tree, item "SearchPreview": "-1" minimized, "0" open;
    // none when the tree holds none. SaveSummaryState writes the summary's state back there, false
    // without a place to write it.
    std::optional<bool> LoadSummaryState(TRegItem* settingsTree, const QString& path);
    bool SaveSummaryState();
    void ForgetSummaryState();

    // A new row below parent, else at the top, with the shared cells written.
    QTreeWidgetItem* AddDrugRow(const TDrugRowCells& row, QTreeWidgetItem* parent);
    // The package rows below item made by fill, without starting the summary; a row that got
    // none loses its expand mark.
    void FillPackages(QTreeWidgetItem* item, const std::function<void()>& fill);
    QString FocusedCell(int column) const;
    void FocusChanged();

    void hideEvent(QHideEvent* event) override;

    SilRichStyles m_styles;
    std::optional<TDrugSearchBar> m_bar;
    QTreeWidget* m_tree = nullptr;
    TZVPreViewSlide* m_preview = nullptr;
    QTextBrowser* m_summary = nullptr;
    Timer* m_timer;
    QAbstractButton* m_seek = nullptr;
    QAbstractButton* m_prescribe = nullptr;
    bool m_filling = false;

private:
    TRegItem* m_stateTree = nullptr;
    QString m_statePath;
};

} // namespace qor
