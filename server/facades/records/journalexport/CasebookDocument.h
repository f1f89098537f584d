#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <utility>

namespace qor {

// Server codes of a casebook document that cannot be read.
inline constexpr int kCasebookMalformedCode = 1170;
inline constexpr int kCasebookVersionUnknownCode = 1171;

// The version of the casebook document this server writes and the only one it reads.
inline constexpr int kCasebookDocumentVersion = 1;

// One exported version of a data row: the module it belongs to (its co-class), who wrote and
// signed it at the sender, and its fields as text (a null field is left out).
struct CasebookRow {
    QString module;
    QString author;
    QString signedBy; // empty: unsigned
    QDateTime signedDate;
    QList<std::pair<QString, QString>> fields;

    bool operator==(const CasebookRow&) const = default;
};

// A patient's casebook as one installation sends it to another: an id of the sending, the
// patient's code number and the rows.
struct CasebookDocument {
    QUuid exportId;
    QString codeNumber;
    QList<CasebookRow> rows;

    bool operator==(const CasebookDocument&) const = default;
};

// The document's markup:
//   <Casebook version="1" exportId="{...}" codeNumber="...">
//     <Row module="DemoNote" author="..." signedBy="..." signedDate="2026-01-02T10:00:00.000">
//       <Field name="Text">...</Field>
//     </Row>
//   </Casebook>
QString WriteCasebookDocument(const CasebookDocument& document);
// FacadeError 1171 for another version, 1170 for anything else this writer would not write.
CasebookDocument ReadCasebookDocument(const QString& text);

} // namespace qor
