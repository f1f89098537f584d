#pragma once

#include "AtcCodeButton.h"
#include "DrugSearchBar.h"
#include "DrugSearchRows.h"
#include "SilRichStyles.h"
#include "TemplateSource.h"
#include "TemplateTree.h"

#include <QFrame>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTextTable;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TRegItem;
class Timer;
class TZVPreViewSlide;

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
class TZVPrescriptionSearch : public QFrame {
    Q_OBJECT

public:
    // Columns of the search tree; the last five are hidden.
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
        ColIsRecommended,
        ColumnCount
    };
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
    // The information strip waits this long after the focused row changes.
    static constexpr int kInfoDelayMs = 500;

    using DrugChosen = std::function<void(const QString& drugId, const QString& nplId, const QString& nplPackId)>;
    using TemplateChosen = std::function<void(int itemId)>;

    explicit TZVPrescriptionSearch(QWidget* parent = nullptr);
    ~TZVPrescriptionSearch() override;

    void SetProxy(std::shared_ptr<SilDB2> proxy) { m_proxy = std::move(proxy); }
    void SetHost(const TZVSearchHost* host) { m_host = host; }
    // The editor's "See&k" and "Prescribe" buttons; kept, not owned.
    void SetButtons(QAbstractButton* seek, QAbstractButton* prescribe);
    void SetOnDrugChosen(DrugChosen handler) { m_onDrugChosen = std::move(handler); }
    void SetOnTemplateChosen(TemplateChosen handler) { m_onTemplateChosen = std::move(handler); }
    // "ATC..." is shown with a chooser; the code picked becomes the search text.
    void SetAtcChooser(TAtcCodeButton::Chooser chooser);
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

    void SearchDrugs();
    QString FocusedDrugID() const;
    QString FocusedNplID() const;
    QString FocusedNplPackID() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildSearchTop(QWidget* page);
    void BuildTemplatePage(QWidget* page);
    void FillTemplateGroups();
    void LoadTemplateTree();
    void FillTemplateNodes(const QList<TZVTemplateNode>& nodes, QTreeWidgetItem* parent);
    void ChooseTemplates();
    void FindRows();
    void FillRows(const QList<TZVSearchRow>& rows, QTreeWidgetItem* parent);
    void ExpandRow(QTreeWidgetItem* item);
    void ChooseFocused();
    void SearchSameAtc();
    void SearchInterchangeable();
    void FocusChanged();
    void ShowInfo();
    void ShowDrugInfo();
    void ShowTemplateInfo();
    QTextTable* WriteInfoTable(QTextBrowser& view, const QList<std::pair<QString, QString>>& rows) const;
    // "Prescribe" follows the focused row of the tab shown: on the template tab only a template, not a folder.
    void UpdateButtons();
    bool FocusedTemplateIsChoosable() const;
    QString FocusedCell(Column column) const;
    SilDB2& Proxy() const;

    SilRichStyles m_styles;
    std::shared_ptr<SilDB2> m_proxy;
    const TZVSearchHost* m_host = nullptr;
    QAbstractButton* m_seek = nullptr;
    QAbstractButton* m_prescribe = nullptr;
    DrugChosen m_onDrugChosen;
    TemplateChosen m_onTemplateChosen;
    std::shared_ptr<TZVTemplateSource> m_templates;
    int m_userId = 0;
    bool m_templatesLoaded = false;
    int m_settingsLoadDepth = 0;
    TRegItem* m_settingsRoot = nullptr;
    TRegItem* m_settingsTree = nullptr;
    QString m_previewPath;
    QString m_interchangeableDrug;
    bool m_filling = false;

    QTabWidget* m_pages;
    TDrugSearchBar m_bar;
    QTreeWidget* m_tree;
    QCheckBox* m_showTemplateTree;
    QComboBox* m_templateLists;
    QTreeWidget* m_templateTree;
    TZVPreViewSlide* m_preview;
    QTextBrowser* m_info;
    TZVPreViewSlide* m_templatePreview;
    QTextBrowser* m_templateInfo;
    Timer* m_infoTimer;
};

} // namespace qor
