/*
 * Copies the casebook's document and attachment lists into two fresh datasets that a printout can
 * relate by row id. One table of fields drives both the definition and the copying of the document
 * columns, while the journal-row helpers add and fill the rest. Both source cursors are moved and
 * end up past the last record.
 */
#include "DocumentListPrint.h"

#include "DataSet.h"
#include "DocumentCodes.h"
#include "JournalRowFields.h"

namespace qor {

namespace {

struct TCopiedField {
    const char* name;
    FieldType type;
    int size;
};

// Each name must exist in the source list too, because source and target are looked up by the same
// name. A field added here is defined and copied without further code.
constexpr TCopiedField kDocumentFields[] = {
    {"DocName", FieldType::String, 50},      {"Direction", FieldType::String, 1},    {"Comment", FieldType::Memo, 0},
    {"AddressName", FieldType::String, 100}, {"PersonName", FieldType::String, 100}, {"WatchFrom", FieldType::DateTime, 0},
    {"DoneBefore", FieldType::DateTime, 0},
};

} // namespace

void BuildDocumentListPrint(DataSet& documentList, DataSet& attachmentList, DataSet& documents, DataSet& attachments)
{
    AddJournalRowFields(documents);
    for (const TCopiedField& field : kDocumentFields)
        documents.AddFieldDef({QString::fromLatin1(field.name), field.type, field.size});
    for (documentList.First(); !documentList.Eof(); documentList.Next()) {
        documents.Append();
        for (const TCopiedField& field : kDocumentFields) {
            const QString name = QString::fromLatin1(field.name);
            documents.FieldByName(name).SetValue(documentList.FieldByName(name).Value());
        }
        FillJournalRowFields(documents, documentList);
    }
    // DataDate is not in kDocumentFields, so the sort relies on the journal-row fields added at
    // the start.
    documents.SetSort(QStringLiteral("DataDate DESC"));

    attachments.AddFieldDef({QStringLiteral("AttachmentName"), FieldType::String, 50});
    attachments.AddFieldDef({QStringLiteral("AttachmentType"), FieldType::String, 1});
    attachments.AddFieldDef({QStringLiteral("AttachmentTypeName"), FieldType::String, 25});
    attachments.AddFieldDef({QStringLiteral("DataRowId"), FieldType::Integer, 0});
    for (attachmentList.First(); !attachmentList.Eof(); attachmentList.Next()) {
        attachments.Append();
        const QString type = attachmentList.FieldByName(QStringLiteral("AttachmentType")).AsString();
        // Cut to the 50 characters the target field is defined with; a name of 60 loses its last
        // 10.
        attachments.FieldByName(QStringLiteral("AttachmentName"))
            .SetAsString(attachmentList.FieldByName(QStringLiteral("AttachmentName")).AsString().left(50));
        attachments.FieldByName(QStringLiteral("AttachmentType")).SetAsString(type);
        attachments.FieldByName(QStringLiteral("AttachmentTypeName")).SetAsString(AttachmentTypeCaption(type));
        attachments.FieldByName(QStringLiteral("DataRowId"))
            .SetAsInteger(attachmentList.FieldByName(QStringLiteral("DataRowID")).AsInteger());
        attachments.Post();
    }
}

} // namespace qor
