#pragma once

#include "SickListCertificateFields.h"

#include <QString>

#include <optional>

namespace qor {

class DataSet;

// What the editor writes into the certificate row beside the party's fields.
struct TCertificateRowContent {
    TSickListCertificateFields fields;
    QString xmlData;
    QString comment;
    // The caption of the SmL box: the row's diagnosis when SmL stands alone.
    QString smlCaption;
    bool extension = false;
    // The signer's data id when Sign was pressed.
    std::optional<int> signedBy;
};

// Writes XMLData, Type ("F" for an extension, else "I"), CertificateVersion "2007_1", the eight
// period dates (whole days of checked degrees, null otherwise), Diagnosis, DiagnosisCode, Comment
// and SignedBy into the row being edited; other fields keep their values.
void WriteCertificateRow(DataSet& row, const TCertificateRowContent& content);

// The print record's own fields after the journal-row fields.
void AddCertificatePrintFields(DataSet& print);
// Fills the certificate's print fields of the current record.
void FillCertificatePrintFields(DataSet& print, const TSickListCertificateFields& fields);

} // namespace qor
