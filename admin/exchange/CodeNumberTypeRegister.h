#pragma once

#include "RegExport.h"
#include "RegImport.h"

namespace qor {

// One code number type's definition as a "RegCodeNumbertype" element; a name that names no
// type writes no element.
class TCodeNumberTypeExport : public TRegisterExport {
public:
    explicit TCodeNumberTypeExport(QString name) : m_name(std::move(name)) {}
    void Write(TFormRegExport& form, TXMLData data) const override;

private:
    QString m_name;
};

// "Codenumber type:" and the type's name, marked when the server holds exactly one type of it.
QString CodeNumberTypeCaption(TFormRegImport& form, const TRegisterItem& item);

// The type of that name gets the file's definition, or is added, in one server call.
void ImportRegCodeNumbertype(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
