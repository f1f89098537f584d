#pragma once

#include "DrugSearchFrame.h"
#include "DrugSearchRows.h"
#include "TemplateSource.h"
#include "TemplateTree.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTextTable;

namespace qor {

// What the search frame asks of the editor that hosts it.
class TZVSearchHost {
public:
    virtual ~TZVSearchHost() = default;
    virtual QString LactationGroupText(const QString& code) const = 0;
    virtual QString PregnancyCategoryText(const QString& code) const = 0;
};

// The editor's page where the prescriber finds a drug in the drug database: by name, by ATC
// code or as an interchangeable drug of a chosen one, with package rows and an information
// strip about the focused drug. Choosing a row hands its ids to OnDrugChosen.
class TZVPrescriptionSearch : public TZVDrugSearchFrame {
    Q_OBJECT

public:
    // The hidden column after the shared ones.
    enum : int { ColIsRecommended = kDrugColumnCount, ColumnCount };
    enum TemplateColumn : int {
        ColTmplName,
        ColTmplRecommended,
        ColTmplDrugName,
        ColTmplStrength,
        ColTmplForm,
        ColTmplDosage,
        ColTmplAtcCode,
        ColTmplItemID,
        ColTmplFolder,
        ColTmplIsRecommended,
        ColTmplDrugID,
        TemplateColumnCount
    };
    // Images of the template lists: the user's own and the common ones.
    static constexpr int kOwnListImage = 18;
    static constexpr int kCommonListImage = 16;

    using DrugChosen = std::function<void(const QString& drugId, const QString& nplId, const QString& nplPackId)>;
    using TemplateChosen = std::function<void(int itemId)>;

    explicit TZVPrescriptionSearch(QWidget* parent = nullptr);
    ~TZVPrescriptionSearch() override;

    void SetProxy(std::shared_ptr<SilDB2> proxy) { m_proxy = std::move(proxy); }
    void SetHost(const TZVSearchHost* host) { m_host = host; }
    void SetOnDrugChosen(DrugChosen handler) { m_onDrugChosen = std::move(handler); }
    void SetOnTemplateChosen(TemplateChosen handler) { m_onTemplateChosen = std::move(handler); }
    // The template lists of the user; fills the list choice.
    void SetTemplateSource(std::shared_ptr<TZVTemplateSource> source, int userId);
    // "Show articles", "Show template groups", the chosen template list and tab from the
    // module's settings.
    void LoadSettings(TRegItem* settingsRoot);

    // The preview's state below path ("IniUser\Module\" and the module's name) of the settings
    // tree, item "SearchPreview": "-1" minimized, "0" open; written back when the frame goes,
    // with the template choices of the module's settings.
    void LoadPreviewState(TRegItem* settingsTree, const QString& path);
    void SavePreviewState();
    // Writes the preview state and forgets both settings items, before their owner drops them.
    void ReleaseSettings();

    // Fills the template's node again from the store, not recommended.
    void RefreshTemplateItem(int itemId);
    // The lists and the tree again, the same list chosen while there is one at its place.
    void ReloadTemplates();

    // Whether the "Drug templates" tab is the one shown.
    bool IsTemplateTabShown() const;
    int SelectedTemplateCount() const;
    // -1 beyond the count.
    int SelectedTemplateItemID(int index) const;
    // -1 without a focused template.
    int FocusedTemplateItemID() const;

    void Search() override;
    QString FocusedNplID() const;
    QString FocusedNplPackID() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildSearchTop(QWidget* page);
    void BuildTemplatePage(QWidget* page);
    void FillTemplateGroups();
    void LoadTemplateTree();
    void FillTemplateNodes(const QList<TZVTemplateNode>& nodes, QTreeWidgetItem* parent);
    void ChooseTemplates();
    void FindRows();
    void FillRows(const QList<TZVSearchRow>& rows, QTreeWidgetItem* parent);
    void ExpandRow(QTreeWidgetItem* item) override;
    void ChooseFocused() override;
    void SearchSameAtc();
    void SearchInterchangeable() override;
    void ShowSummary() override;
    void ShowDrugInfo();
    void ShowTemplateInfo();
    QTextTable* WriteInfoTable(QTextBrowser& view, const QList<std::pair<QString, QString>>& rows) const;
    // "Prescribe" follows the focused row of the tab shown: on the template tab only a template, not a folder.
    void UpdateButtons() override;
    bool FocusedTemplateIsChoosable() const;
    SilDB2& Proxy() const;

    std::shared_ptr<SilDB2> m_proxy;
    const TZVSearchHost* m_host = nullptr;
    DrugChosen m_onDrugChosen;
    TemplateChosen m_onTemplateChosen;
    std::shared_ptr<TZVTemplateSource> m_templates;
    int m_userId = 0;
    bool m_templatesLoaded = false;
    int m_settingsLoadDepth = 0;
    TRegItem* m_settingsRoot = nullptr;
    QString m_interchangeableDrug;

    QTabWidget* m_pages;
    QCheckBox* m_showTemplateTree;
    QComboBox* m_templateLists;
    QTreeWidget* m_templateTree;
    TZVPreViewSlide* m_templatePreview;
    QTextBrowser* m_templateInfo;
};

} // namespace qor
