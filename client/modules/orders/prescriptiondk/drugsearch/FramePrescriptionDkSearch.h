#pragma once

#include "DkSearchRows.h"
#include "DrugDbDenmark.h"
#include "DrugSearchFrame.h"

namespace qor {

// The Danish editor's drug search: by trade name, by ATC code or for interchangeable drugs of
// the focused one, as drugs with their packages or as packages, with a summary of the focused
// drug. Choosing a row hands its drug and package to the editor.
class TZVPrescriptionDkSearch : public TZVDrugSearchFrame {
    Q_OBJECT

public:
    using DrugChosen = std::function<void(const QString& drugId, const QString& articleNo)>;

    explicit TZVPrescriptionDkSearch(QWidget* parent = nullptr);
    ~TZVPrescriptionDkSearch() override;

    void SetOnDrugChosen(DrugChosen handler) { m_onDrugChosen = std::move(handler); }
    void SetDrugDatabase(vex::DrugDatabase database) { m_database = std::move(database); }
    // The summary's state below prefix of the settings tree, key "SearchPreview": "-1"
    // minimized, "0" open; written back when the frame goes.
    void SetSettingsPrefix(TRegItem* settingsTree, const QString& prefix);
    // The module setting ShowArticles.
    void SetShowArticles(bool showArticles);

    void Search() override;
    QString FocusedArticleNo() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildTop();
    void FindRows(const QString& text);
    void FillRows(const QList<TDkSearchRow>& rows, QTreeWidgetItem* parent);
    void ExpandRow(QTreeWidgetItem* item) override;
    void ChooseFocused() override;
    void SearchInterchangeable() override;
    void ShowSummary() override;
    void UpdateButtons() override;
    const vex::Drug* KeptDrug(const QString& drugId) const;

    vex::DrugDatabase m_database;
    vex::ArrayOfDrug m_drugs;
    QString m_pendingDrugId;
    DrugChosen m_onDrugChosen;
};

} // namespace qor
