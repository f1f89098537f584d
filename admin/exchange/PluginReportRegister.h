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

// The plug-in report of the id into the element; the element stays empty for an id the server
// does not keep.
void WritePluginReport(const TFormRegExport& form, TXMLRegPluginReport element, const QString& pluginReportId);

// "Plugin report:" and the report's name, marked when the server has a report of its id.
QString PluginReportCaption(TFormRegImport& form, const TRegisterItem& item);

// The report is stored in place of the one of its id, or added, with its queries and layouts.
void ImportPluginReport(const TFormRegImport& form, TXMLRegPluginReport element);
// "Plugin report:", then the report imported.
void ImportRegPluginReport(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
