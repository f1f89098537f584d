#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"
#include "XmlDocument.h"

#include <QString>
#include <QStringList>

namespace qor {

// The report data of the talons named in a talon list: talons, manipulations, patient groups,
// further diagnoses (each with its TalonID) and patients.
struct TalonReportData {
    FacadeDataSet talons;
    FacadeDataSet manipulations;
    FacadeDataSet patientGroups;
    FacadeDataSet diagnoses;
    FacadeDataSet patients;
};

// The report data of the talons the talon list names, from the talon facade.
TalonReportData FetchTalonReportData(const FacadeSession& session, const XmlDocument& talonList);

// A new accounting export: root "accounting_documents_list" in the agency's namespace, with the
// schema instance namespace and the schema location declared on it.
XmlDocument NewAccountingDocumentsList(const QString& namespaceUri, const QString& schemaLocation);
// One "accounting_document" per talon, in the talons' order, its elements in the agency's order;
// userCode and unitCode name the care provider in the report code systems.
void BuildAccountingDocuments(XmlDocument& documents, const TalonReportData& data, const QString& userCode,
                              const QString& unitCode);
// The export's faults against the agency's schema, each naming its element; none when valid.
QStringList ValidateAccountingExport(const XmlDocument& documents);
// Writes the export as UTF-8 to path once it is valid; an invalid export (qor::Exception naming the
// first faulty element) or a failed write leaves no file behind and an existing one unchanged.
void SaveAccountingExport(const XmlDocument& documents, const QString& path);

// A new talon list, root "Talons" without namespace.
XmlDocument NewTalons();
// Appends a "Talon" with its ID and Date ("yyyy-mm-dd").
void AddTalonToList(XmlDocument& talons, const QString& talonId, const QDate& date);
// Writes every listed talon's Status ("C" closed, "R" reported).
void SetTalonListStatus(XmlDocument& talons, const QString& status);

} // namespace qor
