#pragma once

#include "QorData.h"
#include "RegImport.h"

#include <QList>
#include <QString>

namespace qor {

// The terms of the dialog's server by usage, read once, and the import of terms and keywords
// against them: a term is matched by its exact name within its usage and updated, or added.
class TTermImporter {
public:
    explicit TTermImporter(TFormRegImport& form) : m_form(form) {}

    // Reads the active and inactive terms of every usage, unless read already.
    void LoadTermCache();
    // The stored term of the element's name in the usage, made active with the element's
    // description (kept when the file has none) and type; its id.
    int ImportTerm(TXMLTerm term, int termUsageId);
    // The keyword's term in the keyword usage and its values in the value usage; its input
    // definition and values become exactly those of the element. Its id.
    int ImportKeyword(TXMLKeyword keyword, int keywordUsageId, int valueUsageId);

private:
    struct TCachedTerm {
        int termId;
        QString termName;
        int termUsageId;
    };
    int Cached(const QString& name, int termUsageId) const;

    TFormRegImport& m_form;
    QList<TCachedTerm> m_terms;
};

// "RegTerm": the terms of the file's usage.
void ImportRegTerm(TFormRegImport& form, const TRegisterItem& item);
// "Term:" and the name of the file's term usage; a usage the console does not know fails.
QString TermRegisterCaption(TFormRegImport& form, const TRegisterItem& item);
// "RegKeyword": keywords; each also offered by the dialog's casebook type when it has one.
void ImportRegKeyword(TFormRegImport& form, const TRegisterItem& item);
// The keyword-type registers of a usage pair: measurements, user, unit, address and patient code
// systems.
void ImportRegMeasurement(TFormRegImport& form, const TRegisterItem& item);
void ImportRegUserCodeSys(TFormRegImport& form, const TRegisterItem& item);
void ImportRegUnitCodeSys(TFormRegImport& form, const TRegisterItem& item);
void ImportRegAddressCodeSys(TFormRegImport& form, const TRegisterItem& item);
void ImportRegPatientCodeSys(TFormRegImport& form, const TRegisterItem& item);
// "RegStatusCheckTemplate": the template of the section term gets exactly the file's items, in
// file order, with their default and remark values.
void ImportRegStatusCheckTemplate(TFormRegImport& form, const TRegisterItem& item);
// "Status-check Template:" and the section term's name, marked when the server has a template of
// that name.
QString StatusCheckTemplateCaption(TFormRegImport& form, const TRegisterItem& item);
// "RegVaccine": vaccines matched by name and updated, or added, with their administration and
// location terms; each made active.
void ImportRegVaccine(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
