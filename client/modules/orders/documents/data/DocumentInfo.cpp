/*
 * Defines and fills the one-record data set that describes a document for printing.
 * DefineDocumentInfoFields must run first, as it creates the fields and the single record that
 * FillDocumentInfo then edits. The filling turns codes into captions and stores blank comments as
 * null. DocRub, Printing and the journal-row fields are not written by it.
 */
#include "DocumentInfo.h"

#include "DataSet.h"
#include "DocumentCodes.h"
#include "JournalRowFields.h"

#include <QCoreApplication>

namespace qor {

void DefineDocumentInfoFields(DataSet& dataSet)
{
    AddJournalRowFields(dataSet);
    struct Def {
        const char* name;
        FieldType type;
        int size;
    };
    static constexpr Def kFields[] = {
        {"DocName", FieldType::String, 50},
        {"DocRub", FieldType::String, 50},
        {"comm", FieldType::Memo, 0},
        {"Dir", FieldType::String, 10},
        {"DocWatch", FieldType::String, 80},
        {"PName", FieldType::String, 50},
        {"PTitle", FieldType::String, 50},
        {"AddrName", FieldType::String, 50},
        {"Address1", FieldType::String, 50},
        {"Address2", FieldType::String, 50},
        {"ZipCode", FieldType::String, 10},
        {"City", FieldType::String, 50},
        {"Printing", FieldType::Boolean, 0},
        {"AddressId", FieldType::Integer, 0},
        {"Evaluated", FieldType::String, 20},
        {"EvalPrio", FieldType::String, 20},
        {"EvalComment", FieldType::Memo, 0},
        {"Confirmed", FieldType::Boolean, 0},
        {"Answered", FieldType::Boolean, 0},
        {"ToBeEvaluated", FieldType::Boolean, 0},
        {"ToBeAnswered", FieldType::Boolean, 0},
        {"ToBeConfirmed", FieldType::Boolean, 0},
    };
    for (const Def& field : kFields)
        dataSet.AddFieldDef({QString::fromLatin1(field.name), field.type, field.size});
    // Leaves one posted record in place, so that FillDocumentInfo can call Edit without appending.
    dataSet.Append();
    dataSet.Post();
}

namespace {

QString ReceiverCaption(const QString& direction)
{
    if (direction == QLatin1String("I"))
        return QCoreApplication::translate("DocumentInfo", "From:");
    if (direction == QLatin1String("O"))
        return QCoreApplication::translate("DocumentInfo", "To:");
    return QCoreApplication::translate("DocumentInfo", "Address:");
}

// An empty recordset yields an empty text, so a document without an address or a person needs no
// special case.
QString TextOf(const DataSet& rows, const char* field)
{
    return rows.IsEmpty() ? QString() : rows.FieldByName(QString::fromLatin1(field)).AsString();
}

} // namespace

void FillDocumentInfo(DataSet& info, const DataSet& document, const DataSet& address, const DataSet& person,
                      const QString& watchText)
{
    const auto set = [&info](const char* field, const QVariant& value) {
        info.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    info.Edit();
    set("DocName", TextOf(document, "DocName"));
    set("Dir", ReceiverCaption(TextOf(document, "Direction")));
    set("PName", TextOf(person, "Name").trimmed());
    set("PTitle", TextOf(person, "Title"));
    // A missing row, a null id and a negative id all end up as 0, which means no address.
    const int addressId = address.IsEmpty() || address.FieldByName(QStringLiteral("AddressId")).IsNull()
                              ? 0
                              : address.FieldByName(QStringLiteral("AddressId")).AsInteger();
    set("AddressId", addressId > 0 ? addressId : 0);
    for (const char* field : {"Address1", "Address2", "ZipCode", "City"})
        set(field, TextOf(address, field));
    set("AddrName", TextOf(address, "Name"));
    // A comment of spaces only is stored as null, while one with text keeps its outer spaces. The
    // evaluation comment further down becomes null only when it is entirely empty.
    const QString comment = TextOf(document, "Comment");
    set("comm", comment.trimmed().isEmpty() ? QVariant() : QVariant(comment));
    set("DocWatch", watchText.left(info.FieldByName(QStringLiteral("DocWatch")).Size()));
    const QString validated = TextOf(document, "Validated");
    // With "U" neither Evaluated nor EvalPrio is written. With "A" both are, and with other codes
    // only Evaluated.
    if (validated != QLatin1String("U")) {
        set("Evaluated", ValidatedCaption(validated));
        if (validated == QLatin1String("A"))
            set("EvalPrio", PriorityCaption(TextOf(document, "VPrio")));
    }
    const QString evaluation = TextOf(document, "VComm");
    set("EvalComment", evaluation.isEmpty() ? QVariant() : QVariant(evaluation));
    // Without a document row each flag is false. The source names differ from the target names:
    // TBValidated fills ToBeEvaluated, for instance.
    const auto flag = [&document](const char* field) {
        return !document.IsEmpty() && document.FieldByName(QString::fromLatin1(field)).AsBoolean();
    };
    set("Confirmed", flag("Confirmed"));
    set("Answered", flag("Answered"));
    set("ToBeEvaluated", flag("TBValidated"));
    set("ToBeConfirmed", flag("TBConfirmed"));
    set("ToBeAnswered", flag("TBAnswered"));
    info.Post();
}

} // namespace qor
