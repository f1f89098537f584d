/*
 * Flattens journal entries into a data set with one record per item, repeating the row's header
 * fields in each record. JournalPrintData defines the fields, walks the iterator from its start
 * and calls AddItemRecord, which converts the item's content to RTF in a document of its own.
 * Asking a row for its item count renders it when needed, so a failing renderer ends the whole
 * build.
 */
#include "JourPrint.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "JourRender.h"
#include "JournalRowFields.h"
#include "RichRtf.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "ZVPerson.h"

#include <QTextDocument>

namespace qor {

namespace {

// Serves both as the width of the Keyword field and as the length keywords are cut to, so the two
// must stay equal.
constexpr int kKeywordSize = 50;

// The item's content as RTF, as the report's rich text takes it.
QByteArray ContentRtf(const TZVDataRowItem& item)
{
    QTextDocument document;
    RichWriter writer(document, RichViewStyle().RVStyle());
    item.Content().WriteTo(writer);
    // characterCount includes the final paragraph separator that every QTextDocument has, so the
    // range ends one before it; an empty document gives 0 to 0.
    return WriteRtf(document, 0, document.characterCount() - 1);
}

void AddItemRecord(DataSet& data, TZVDataRow& row, const TZVDataRowItem& item, const TJournalPrintNames& names)
{
    const auto field = [&data](const char* name) -> Field& { return data.FieldByName(QLatin1String(name)); };
    data.Append();
    // Either name function may be unset: without caseBookName the text is empty, without user the
    // initials and the signer's name are not written.
    field("JournalTypeName").SetAsString(names.caseBookName ? names.caseBookName(row.JournalTypeID).left(50) : QString());
    field("DataRowId").SetAsInteger(row.DataRowID);
    field("Version").SetAsInteger(row.Version);
    field("UnitName").SetAsString(row.UnitName.left(50));
    field("UnitId").SetAsInteger(row.UnitID);
    field("OwnedByName").SetAsString(OwnerText(row.OwnedByName, row.OwnedByTitle).left(50));
    field("OwnedBy").SetAsInteger(row.OwnedBy);
    if (names.user)
        field("OwnedByInit").SetAsString(names.user(row.OwnedBy).Initial().trimmed().left(5));
    // For a row without a signer the signature fields are left unwritten.
    if (row.SignedBy > 0) {
        field("SignedBy").SetAsInteger(row.SignedBy);
        if (names.user) {
            const TZVPerson signer = names.user(row.SignedBy);
            field("SignedByName").SetAsString(OwnerText(signer.Name(), signer.Title().trimmed()).left(50));
            field("SignedByInit").SetAsString(signer.Initial().trimmed().left(5));
        }
        if (row.SignedDate.isValid())
            field("SignedDate").SetAsDateTime(row.SignedDate);
    }
    field("DataDate").SetAsDateTime(row.DataDate);
    field("UseTime").SetAsBoolean(row.UseTime);
    field("Private").SetAsBoolean(row.Private);
    field("Keyword").SetAsString(item.GetKeyword().left(kKeywordSize));
    field("DateTimeString").SetAsString(DateToShortStr(row.UseTime, row.DataDate).left(20));
    field("SubKeyword").SetAsBoolean(item.GetSubKeyword());
    field("Journal").SetAsBytes(ContentRtf(item));
    data.Post();
}

} // namespace

std::unique_ptr<DataSet> JournalPrintData(IJournalEntryIterator& entries, const TJournalPrintNames& names)
{
    auto data = std::make_unique<DataSet>();
    // The field definitions have to be complete before the first record, since AddItemRecord looks
    // its fields up by name.
    AddJournalRowFields(*data);
    data->AddFieldDef({QStringLiteral("UnitId"), FieldType::Integer});
    data->AddFieldDef({QStringLiteral("Keyword"), FieldType::String, kKeywordSize});
    data->AddFieldDef({QStringLiteral("SubKeyword"), FieldType::Boolean});
    data->AddFieldDef({QStringLiteral("Journal"), FieldType::Blob});
    for (entries.First(); !entries.Eof(); entries.Next()) {
        for (const TDataRowPtr& row : entries.GetEntry().Rows()) {
            // A row without items adds no record, so it does not appear in the data.
            for (int index = 0; index < row->ItemCount(); ++index)
                AddItemRecord(*data, *row, row->Item(index), names);
        }
    }
    // Appending leaves the data set at its last record; the reader is to start at the first.
    data->First();
    return data;
}

} // namespace qor
