#pragma once

#include "SettingsPage.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor {

class TRegItem;

// The settings dialog's page of the user's desktops: which one is built at login, new ones (a
// copy of the active one) and deleting one of several. Nothing is written before SavePage.
class TfrmDesktopSettings : public QWidget, public ISettingsPage {
    Q_OBJECT

public:
    // settingsRoot is the root of the session's settings tree (kept, not owned).
    explicit TfrmDesktopSettings(TRegItem* settingsRoot, QWidget* parent = nullptr);

    bool Modified() const { return m_modified; }

    // ISettingsPage
    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return TModuleID::miNone; }
    int SubPageCount() const override { return 1; }
    QString GetPageCaption(int) const override { return QStringLiteral("Desktops"); }
    void SelectSubPage(int) override {}
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    QStringList ListedNames() const;
    void UpdateButtons();
    void AddListed();
    void DeleteListed();

    TRegItem* m_settingsRoot;
    QStringList m_loadedNames;
    QString m_loadedActive;
    QListWidget* m_list;
    QLineEdit* m_name;
    QPushButton* m_add;
    QPushButton* m_delete;
    bool m_loaded = false;
    bool m_modified = false;
};

} // namespace qor
