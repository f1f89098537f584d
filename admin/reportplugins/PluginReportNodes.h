#pragma once

#include "QorAdminUtils.h"
#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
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

// A plug-in report of the list: its name, its description on one line, its id.
class TPluginReportItem : public TZVResultItem {
public:
    TPluginReportItem(TResultItems& collection, const QString& pluginReportId, const QString& name,
                      const QString& description);

    const QString& PluginReportID() const { return m_pluginReportId; }

private:
    QString m_pluginReportId;
};

// "Reports" below the server node: every plug-in report of the server, edited by its properties.
class TPluginReportRootItem : public TZVScopeItem {
public:
    explicit TPluginReportRootItem(TScopeItems& collection);

    void Populate() override;
    // The dialog on the stored plug-in report; OK saves it and refreshes the node. Failures are shown.
    void Edit(const TPluginReportItem& row);

private:
    void SaveEdited(const QString& pluginReportId);
};

} // namespace qor
