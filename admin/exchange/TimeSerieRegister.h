#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// A time-series template as one "RegTimeSerie" element: its name and description, and its rows
// in their order with what each shows.
class TTimeSerieTemplateExport : public TRegisterExport {
public:
    explicit TTimeSerieTemplateExport(int groupId) : m_groupId(groupId) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    int m_groupId;
};

// The GroupID of the template of that name; -1 when there is none.
int FindTimeSerieGroup(TFormRegImport& form, const QString& name);
// "Time serie" and the template's name, marked when the server has a template of that name.
QString TimeSerieCaption(TFormRegImport& form, const TRegisterItem& item);

// "RegTimeSerie": the template of the file's name, or a new one, gets exactly the file's rows in
// file order; a row of the same name anywhere is reused and its items replaced by the file's.
void ImportRegTimeSerie(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
