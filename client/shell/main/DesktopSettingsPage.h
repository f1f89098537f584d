#pragma once

#include <QMap>
#include "DesktopPanel.h"
#include "SettingsPage.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace qor {

class TRegItem;

// The settings dialog's page of the user's desktops: which one is built at login, new ones (a
// copy of the active one), deleting one of several, and the short cuts of the chosen one for the
// actions named and the entries and Tags of its tool bars. Nothing is written before SavePage.
class TfrmDesktopSettings : public QWidget, public ISettingsPage {
    Q_OBJECT

public:
    // settingsRoot is the root of the session's settings tree (kept, not owned).
    TfrmDesktopSettings(TRegItem* settingsRoot, QStringList actionNames, QWidget* parent = nullptr);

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
    void ShowDesktop(const QString& desktop);
    void ShowShortCuts(const QString& desktop);
    void TakeShortCut(QTableWidgetItem* cell);
    void ShowToolbars(const QString& desktop);
    void TakeToolbarEntries(QTableWidgetItem* cell);
    QString ChosenDesktop() const;
    void UpdateToolbarButtons();
    void AddToolbar();
    void RemoveToolbar();

    TRegItem* m_settingsRoot;
    QStringList m_loadedNames;
    QString m_loadedActive;
    QListWidget* m_list;
    QLineEdit* m_name;
    QPushButton* m_add;
    QPushButton* m_delete;
    QTableWidget* m_shortCuts;
    QStringList m_actionNames;
    // Per desktop, the short cuts as edited: action name to key text.
    QMap<QString, QMap<QString, QString>> m_editedShortCuts;
    QTableWidget* m_toolbars;
    QLineEdit* m_toolbarName;
    QPushButton* m_addToolbar;
    QPushButton* m_removeToolbar;
    // Per desktop, the tool bars as edited.
    QMap<QString, QList<TToolbarLayout>> m_editedToolbars;
    QString m_shownDesktop;
    bool m_loaded = false;
    bool m_modified = false;
};

} // namespace qor
