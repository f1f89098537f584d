#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// One plug-in report as a "RegPluginReport" element: its record, library, signature, query
// lines and layouts.
class TPluginReportExport : public TRegisterExport {
public:
    explicit TPluginReportExport(const QString& pluginReportId) : m_pluginReportId(pluginReportId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    QString m_pluginReportId;
};

// "Plugin report:" and the report's name, marked when the server has a report of its id.
QString PluginReportCaption(TFormRegImport& form, const TRegisterItem& item);

// The report is stored in place of the one of its id, or added, with its queries and layouts.
void ImportRegPluginReport(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
