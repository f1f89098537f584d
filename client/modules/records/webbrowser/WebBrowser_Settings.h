#pragma once

#include "ZVSettingsFrame.h"

#include <memory>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace qor {

class DataSet;
class TZVWebBrowserSettings;

// The web browser settings page: "Preferences" (the system's browser for links, a new frame per
// link) and "Links" (the user's links: new, edit, delete). The links are stored when the dialog
// saves the page; then the module that made the page builds its link menus again.
class TZVWebBrowser_SettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    explicit TZVWebBrowser_SettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVWebBrowser_SettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    // The first time, the preferences and the links. Facade errors pass.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    TZVWebBrowserSettings Settings() const;
    void FillList();
    // The link of the list's selection, located in the page's links; false when none.
    bool LocateSelected();
    void NewLink();
    void EditLink();
    void DeleteLink();
    void LinksChanged();
    void UpdateButtons();

    QStackedWidget* m_pages;
    QCheckBox* m_chkDefaultBrowser;
    QCheckBox* m_chkNewTab;
    QListWidget* m_lstLincs;
    QPlainTextEdit* m_memDescription;
    QPushButton* m_btnNew;
    QPushButton* m_btnEdit;
    QPushButton* m_btnDelete;
    std::unique_ptr<DataSet> m_links;
    bool m_linksChanged = false;
};

} // namespace qor
