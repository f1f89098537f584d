#pragma once

#include "QorAdminUtils.h"
#include "ZVDialogForms.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qor {

// "Plugin report": the name and description ("General") and the settings ("Settings") of one
// plug-in report.
class TZVEditReportPlugin : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditReportPlugin(QWidget* owner = nullptr);

    QTabWidget* PageControl = nullptr;
    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QPlainTextEdit* MemoSettings = nullptr;
};

// "Add plugin report": names offered in the order given, several to choose; each item keeps the
// number it was offered under.
class TFormAddPluginReport : public TZVResizeForm {
    Q_OBJECT

public:
    explicit TFormAddPluginReport(QWidget* owner = nullptr);

    void AddItem(const QString& name, int number);
    // The numbers of the selected items, from the top.
    QList<int> SelectedNumbers() const;

    QListWidget* lbPluginReport = nullptr;
    QPushButton* ButtonOK = nullptr;
};

// A plug-in report of the list: its name, its description on one line, its id.
class TPluginReportItem : public TZVResultItem {
public:
    TPluginReportItem(TResultItems& collection, const QString& pluginReportId, const QString& name, const QString& description);

    const QString& PluginReportID() const { return m_pluginReportId; }

private:
    QString m_pluginReportId;
};

// "Reports" below the server node: every plug-in report of the server, edited by its properties,
// deleted after a question and brought in by "Import" of a register file. Below an access level
// (a non-zero id): the plug-in reports of the level, "Add plugin report" on its menu; deleting a
// row removes the report from the level. A row's "Export" writes the report to a register file.
class TPluginReportRootItem : public TZVScopeItem {
public:
    explicit TPluginReportRootItem(TScopeItems& collection, int accessLevelId = 0);
    ~TPluginReportRootItem() override;

    int AccessLevelID() const { return m_accessLevelId; }
    void Populate() override;
    // The dialog on the stored plug-in report; OK saves it and refreshes the node. Failures are shown.
    void Edit(const TPluginReportItem& row);
    // The plug-in reports the level lacks offered in a picker; the chosen ones are added in order
    // and the node is refreshed. Failures are shown.
    void AddToAccessLevel();
    // Deletes the report, or removes it from the level, after a question; the node is refreshed.
    // Failures are shown and the row stays.
    void DeleteRow(const TPluginReportItem& row);

    QAction* ActionAdd() const { return m_add; }

private:
    void SaveEdited(const QString& pluginReportId);
    void DeleteReport(const QString& pluginReportId);

    int m_accessLevelId;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_add = nullptr;
    QAction* m_import = nullptr;
    QAction* m_export = nullptr;
};

} // namespace qor
