#pragma once

#include "AtcCodeButton.h"
#include "FacadeSession.h"
#include "PrescSearchRules.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVPreViewSlide;
class TZVPrescSettings;

// The search panel of the international prescription editor: "Search" finds drugs of a drug
// register by name or ATC code, "Drug templates" lists the templates of a template list, as a
// tree of groups or flat. A chosen register item or template goes to the editor's handlers; each
// page has a summary in a preview slide below its list, made 500 ms after the focus settles
// while the slide is open.
class TZVPrescSearch : public QWidget {
    Q_OBJECT

public:
    // The pictures of the user's own template lists and of the common ones.
    static constexpr int kOwnListImage = 18;
    static constexpr int kCommonListImage = 16;

    // userId: the logged-in user's, whose lists come first.
    TZVPrescSearch(FacadeSession session, int userId, QWidget* parent = nullptr);
    ~TZVPrescSearch() override;

    void SetOnRegisterItemChosen(std::function<void(int prescItemId)> handler) { m_onItemChosen = std::move(handler); }
    void SetOnTemplateChosen(std::function<void(int itemId)> handler) { m_onTemplateChosen = std::move(handler); }
    void SetOnLinkFollowed(std::function<void(const QString& link, const QString& caption)> handler)
    {
        m_onLinkFollowed = std::move(handler);
    }

    // The editor's "&Register-search" and "&Prescribe" buttons, which the panel enables as it is
    // shown or hidden (SetShown) and as the focus moves in its lists.
    void SetButtons(QAbstractButton* registerSearch, QAbstractButton* prescribe);
    // Shown: register search off, prescribe only with a focused result or template, the active
    // list takes the focus; hidden: register search on, prescribe off.
    void SetShown(bool shown);
    // Both summary slides minimised or open ("SearchPreview"); the search page's slide.
    void SetPreviewMinimized(bool minimized);
    bool SearchPreviewMinimized() const;

    // Replaces the ATC code dialog on the frame's session that "ATC..." runs.
    void SetAtcChooser(TAtcCodeButton::Chooser chooser);

    // "[No register selected]" and the server's registers; the first chosen.
    void FillRegisters();
    // Chooses the register and the template page as the settings say: the last register when
    // RememberRegister, else the preferred one; the template list, the groups switch, the
    // template page to start with, which also takes the chosen list as SelectedTemplateList.
    void ApplySettings(TZVPrescSettings& settings);
    // LastRegisterID, ShowTemplateGroups and SelectedTemplateList when a list is chosen.
    void StoreSettings(TZVPrescSettings& settings) const;

    // The register search of the text; nothing without a register or with 2 characters or less.
    void Search();
    // Whether the "Search" page is shown rather than the templates.
    bool RegisterPageShown() const;
    // The PrescItemID of the focused result, -1 without one.
    int FocusedRegisterItem() const;
    // The ItemIDs of the selected templates in selection order (the focused one when none is
    // selected); folders are never selected.
    QList<int> SelectedTemplates() const;
    // Reads the lists again, keeping the chosen position when it still exists.
    void ReloadTemplateLists();
    // Reads the template again when it is shown.
    void RefreshTemplate(int itemId);

private:
    // "Search" is the default button while the search text has the focus.
    void BuildSearchPage();
    void BuildTemplatePage();
    void FillTemplateLists();
    void LoadTemplates();
    void AddTemplateRows(QTreeWidgetItem* parent, const QList<TTemplateNode>& nodes);
    void RegisterChanged(int index);
    void PageChanged(int index);
    void UpdatePrescribeButton();
    bool CanPrescribe() const;
    // The ListID of the chosen template list, -1 without one.
    int ChosenTemplateList() const;
    TZVPreViewSlide* ActiveSlide() const;
    void RestartSummaryTimer();
    void RefreshSummary();
    QString SearchSummary() const;
    QString TemplateSummary() const;
    void ChooseTemplates();

    FacadeSession m_session;
    int m_userId;
    std::unique_ptr<DataSet> m_results;
    int m_registerId = 0;
    bool m_templatesLoaded = false;
    int m_updating = 0;
    bool m_shown = false;
    QAbstractButton* m_registerSearchButton = nullptr;
    QAbstractButton* m_prescribeButton = nullptr;
    std::function<void(int)> m_onItemChosen;
    std::function<void(int)> m_onTemplateChosen;
    std::function<void(const QString&, const QString&)> m_onLinkFollowed;

    QTabWidget* m_pageControl1;
    QLineEdit* m_searchText;
    QComboBox* m_cbRegister;
    QPushButton* m_btnSearch;
    TAtcCodeButton* m_atc;
    QPushButton* m_btnSameAtc;
    QTreeWidget* m_cxTreeList;
    QTextBrowser* m_richViewSearch;
    TZVPreViewSlide* m_previewSlide;
    QCheckBox* m_cbShowTemplateTree;
    QComboBox* m_cmbTemplateGroupCx;
    QTreeWidget* m_cxTreeListTemplate;
    QTextBrowser* m_richViewTemplate;
    TZVPreViewSlide* m_previewSlideTemplate;
    QTimer* m_timerNodeChange;
};

} // namespace qor
