#pragma once

#include "AtcCodeButton.h"
#include "DkSearchRows.h"
#include "DrugSearchBar.h"
#include "DrugDbDenmark.h"
#include "SilRichStyles.h"

#include <QFrame>

#include <functional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TRegItem;
class Timer;
class TZVPreViewSlide;

// The Danish editor's drug search: by trade name, by ATC code or for interchangeable drugs of
// the focused one, as drugs with their packages or as packages, with a summary of the focused
// drug. Choosing a row hands its drug and package to the editor.
class TZVPrescriptionDkSearch : public QFrame {
    Q_OBJECT

public:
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
        ColumnCount
    };
    // The summary waits this long after the focused row changes.
    static constexpr int kSummaryDelayMs = 500;

    using DrugChosen = std::function<void(const QString& drugId, const QString& articleNo)>;

    explicit TZVPrescriptionDkSearch(QWidget* parent = nullptr);
    ~TZVPrescriptionDkSearch() override;

    // The editor's "See&k" and "Prescribe" buttons; kept, not owned.
    void SetButtons(QAbstractButton* seek, QAbstractButton* prescribe);
    void SetOnDrugChosen(DrugChosen handler) { m_onDrugChosen = std::move(handler); }
    void SetDrugDatabase(vex::DrugDatabase database) { m_database = std::move(database); }
    // "ATC..." is offered only with a chooser (the ATC register has codes).
    void SetAtcChooser(TAtcCodeButton::Chooser chooser);
    // The summary's state below prefix of the settings tree, key "SearchPreview": "-1"
    // minimized, "0" open; written back when the frame goes.
    void SetSettingsPrefix(TRegItem* settingsTree, const QString& prefix);
    // The module setting ShowArticles.
    void SetShowArticles(bool showArticles);

    void Search();
    QString FocusedDrugID() const;
    QString FocusedArticleNo() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildTop();
    void FindRows(const QString& text);
    void FillRows(const QList<TDkSearchRow>& rows, QTreeWidgetItem* parent);
    void ExpandRow(QTreeWidgetItem* item);
    void ChooseFocused();
    void SearchInterchangeable();
    void FocusChanged();
    void ShowSummary();
    void UpdateButtons();
    QString FocusedCell(Column column) const;
    const vex::Drug* KeptDrug(const QString& drugId) const;

    SilRichStyles m_styles;
    vex::DrugDatabase m_database;
    vex::ArrayOfDrug m_drugs;
    QString m_pendingDrugId;
    TRegItem* m_settingsTree = nullptr;
    QString m_settingsPrefix;
    QAbstractButton* m_seek = nullptr;
    QAbstractButton* m_prescribe = nullptr;
    DrugChosen m_onDrugChosen;
    bool m_filling = false;

    TDrugSearchBar m_bar;
    QTreeWidget* m_tree;
    TZVPreViewSlide* m_preview;
    QTextBrowser* m_summary;
    Timer* m_timer;
};

} // namespace qor
