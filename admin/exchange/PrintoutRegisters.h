#pragma once

#include "QorData.h"
#include "RegExport.h"
#include "RegImport.h"

namespace qor {

class DataSet;

// "RegReportDef": "Report definition:" shown, then ImportReportDef (ReportDefRegister.h).
void ImportRegReportDef(TFormRegImport& form, const TRegisterItem& item);
// "Report definition:" and the definition's name, marked when its item holds one of that name.
QString ReportDefCaption(TFormRegImport& form, const TRegisterItem& item);

// The form's name and layout; a form id that reads no row writes both empty.
void WriteDocForm(TXMLRegDocForm element, const DataSet& row);
void WriteDocForm(const TFormRegExport& form, TXMLRegDocForm element, int docFormId);

// The document form of the element's name, updated in place or added, made active with the
// file's form; its id.
int ImportDocForm(TFormRegImport& form, TXMLRegDocForm element);
void ImportRegDocForm(TFormRegImport& form, const TRegisterItem& item);
// "Form:" and the form's name, marked when a form of that name exists.
QString DocFormCaption(TFormRegImport& form, const TRegisterItem& item);

// The printout of the file installed anew with its library and signature; the one stored printout
// of its Guid, when there is exactly one, is removed first. Its new id.
int ImportExternalPrintout(TFormRegImport& form, TXMLRegExternalPrintout element);
// "RegExternalPrintout": "External printouts:" shown, then ImportExternalPrintout.
void ImportRegExternalPrintout(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
