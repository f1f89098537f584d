#pragma once

#include "DialogService.h"
#include "ModuleIds.h"

#include <QDialog>
#include <vector>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class ISettingsPage;

// The modal settings dialog. It owns the pages added to it and lists them under "General" (the
// pages of no module) and "Module specific", each page's further sub-pages below it. OK saves
// every page, Cancel cancels every page.
class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget* parent = nullptr);

    void AddPage(ISettingsPage* page);
    int PageCount() const { return int(m_pages.size()); }

    // Shows the first page of startModule, or the first page when startModule is miNone or
    // has no page.
    void SelectStartPage(TModuleID startModule);
    ISettingsPage* CurrentPage() const { return m_current; }

    // Runs the dialog modally from SelectStartPage(startModule); mrOk or mrCancel.
    ModalResult Execute(TModuleID startModule = TModuleID::miNone);

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct PageEntry {
        ISettingsPage* page;
        QTreeWidgetItem* firstItem;
    };

    static QTreeWidgetItem* AddEntry(QTreeWidgetItem* parent, ISettingsPage* page, int subPage, const QString& caption);
    void ShowItem(QTreeWidgetItem* item);
    void FitTreeToCaptions();

    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    QTreeWidgetItem* m_generalGroup;
    QTreeWidgetItem* m_moduleGroup;
    std::vector<PageEntry> m_pages;
    ISettingsPage* m_current = nullptr;
};

} // namespace qor
