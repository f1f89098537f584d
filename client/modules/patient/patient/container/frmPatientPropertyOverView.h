#pragma once

#include "ZVSlideFrame.h"

#include <QStringList>

class QAction;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qor {

class TPatientCardView;

// Where the administrator's order of the patient card's parts is kept.
inline constexpr char kPatAttribBranch[] = "dbCommonPatAttrib";
inline constexpr char kViewSortingPath[] = "dbCommonPatAttrib\\ViewSorting";

// The read-only patient card of a casebook: one page made of the preview part of every module
// that keeps patient attributes, in the stored order. A system administrator sets that order for
// everybody in the slide panel. Links open a related patient's casebook or the mail program.
class TfrmPatientPropertyOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 126001;

    explicit TfrmPatientPropertyOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TPatientCardView& RichView1() const { return *m_richView; }
    QListWidget& lstSortedModules() const { return *m_sortedModules; }
    // The list was reordered since the last build of the card.
    bool OrderChanged() const { return m_orderChanged; }

    // Shows the sort list to system administrators only and "Casebook entries" only in a
    // casebook, then builds the card.
    void InitializeFrame() override;
    // Prints the patient card through the data module.
    void Print() override;
    // Builds the card again in the stored order.
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;

    // The module names in card order: the list's, else the stored order, else the container's
    // patient-attribute modules.
    QStringList GetSortOrder() const;
    // Clears the card and lets each patient-attribute module of the active container write its
    // part: first those GetSortOrder names, then the others in container order.
    void BuildOverview();
    // Stores the list's module names, each followed by ",", as the common order.
    void SaveSortOrder();

private:
    void BuildControls();
    QWidget* BuildSortPanel();
    void ApplyStyles();
    void UpdateButtons();
    void MoveSelected(int step);
    void ReloadClicked();
    void RichView1Jump(int tag, const QString& linkText);
    void RunModuleCommand(TModuleID moduleId, TModuleCommand kind, TViewState viewState);
    QStringList ListedModuleNames() const;

    TPatientCardView* m_richView;
    QAction* m_caseBookEntriesAction;
    QListWidget* m_sortedModules;
    QToolButton* m_btnMoveUp;
    QToolButton* m_btnMoveDown;
    QPushButton* m_btnReload;
    bool m_orderChanged = false;
};

} // namespace qor
