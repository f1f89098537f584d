/*
 * Builds the texts that present a vaccination record: the journal entry, the captioned rows of the
 * preview and the rows of the print dataset. All three read fields by name from the record's
 * current row and share the small helpers at the top, so a dose of 0 shows as "-" in each of them.
 * For printing, AddPrintFields has to define the fields before AppendPrintRow can fill them, and
 * both go through the same table.
 */
#include "VaccinationTexts.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "JournalRowFields.h"
#include "VaccinationFacade.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor::VaccinationTexts {

namespace {

using namespace VaccinationFacade::Fields;

// Ends the lines of the texts built here and is also what separates the diseases within their
// field.
const auto kLineBreak = QStringLiteral("\r\n");

// The context name is part of the lookup key for translations; with another one the texts would
// come back untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVVaccinationData", text);
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

bool IsTrue(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return !value.IsNull() && value.AsBoolean();
}

bool HasContraindication(const DataSet& row)
{
    return Text(row, kCounterIndication) == VaccinationFacade::kCounterIndicationYes;
}

QString ShortDate(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

// A preview caption: the name followed by ":".
QString PreviewCaption(const char* name)
{
    return Tr(name) + u':';
}

// Both callers check first that the reported date is not null.
QString Reaction(const DataSet& row)
{
    return Tr("Reported") + u' ' + ShortDate(row.FieldByName(kSideEffectReported)) + u' ' + Text(row, kSideEffectComment);
}

// The print dataset's own fields after the journal row fields, each with its source field.
struct PrintField {
    const char* name;
    // A reference to the field-name constant, not a copy, so what it is bound to must outlive the
    // table.
    const QString& source;
    bool memo;
};

// The order here is the order of the fields in the print dataset. The names are used as field
// names as they stand, without translation.
const PrintField kPrintFields[] = {
    {"Vaccine", kName, false},
    {"against", kDisease, true},
    {"Quantity", kQuantity, false},
    {"Dose no", kIteration, false},
    {"Administration", kAdministration, false},
    {"Location", kLocation, false},
    {"Manufacturer", kManufacturer, false},
    {"Lot number", kBatchNr, false},
    {"Contraindication", kCounterIndication, false},
    {"Comment", kComment, true},
    {"NotTaken", kNotTaken, false},
    {"Adverse reaction date", kSideEffectReported, false},
    {"Adverse reaction comment", kSideEffectComment, false},
};

// Applies to the plain text fields; those marked as memo get no size.
constexpr int kPrintTextSize = 50;

} // namespace

QString DoseText(const DataSet& row)
{
    const Field& iteration = row.FieldByName(kIteration);
    if (iteration.IsNull())
        return QString();
    // A stored 0 gives "-" and 3 gives "3", the same reading as in EntriesOf.
    return iteration.AsInteger() == 0 ? QStringLiteral("-") : QString::number(iteration.AsInteger());
}

QString Diseases(const DataSet& row, const QString& separator)
{
    return Text(row, kDisease).replace(kLineBreak, separator);
}

// Name "V", diseases A and B, quantity "1 ml", administration "im", location "arm" and dose 2 give
// "V against A, B, 1 ml given im arm, Dose no 2", followed by a line for each remark that applies
// and then the comment.
QString JournalText(const DataSet& row)
{
    QString text = Text(row, kName);
    if (!row.FieldByName(kDisease).IsNull())
        text += u' ' + Tr("against") + u' ' + Diseases(row, QStringLiteral(", "));
    if (!Text(row, kQuantity).isEmpty())
        text += QStringLiteral(", ") + Text(row, kQuantity) + u' ' + Tr("given");
    for (const QString& field : {kAdministration, kLocation})
        if (!Text(row, field).isEmpty())
            text += u' ' + Text(row, field);
    if (!row.FieldByName(kIteration).IsNull())
        text += QStringLiteral(", ") + Tr("Dose no") + u' ' + DoseText(row);
    // Added even when nothing follows, so a record without remarks or comment ends in a line
    // break.
    text += kLineBreak;
    if (IsTrue(row, kNotTaken))
        text += Tr("Dose not taken") + kLineBreak;
    if (HasContraindication(row))
        text += Tr("Contraindication") + kLineBreak;
    if (!row.FieldByName(kSideEffectReported).IsNull())
        text += Tr("Adverse reaction") + QStringLiteral(". ") + Reaction(row) + kLineBreak;
    if (!row.FieldByName(kComment).IsNull())
        text += Text(row, kComment);
    return text;
}

QList<PreviewRow> PreviewRows(const DataSet& row)
{
    QList<PreviewRow> rows{{PreviewCaption("Vaccine"), Text(row, kName)}};
    // Leaves out a row whose text is empty. The vaccine row above does not go through it and is
    // there even without a name.
    const auto addGiven = [&rows](const char* caption, const QString& text) {
        if (!text.isEmpty())
            rows << PreviewRow{PreviewCaption(caption), text};
    };
    addGiven("against", Text(row, kDisease));
    if (!row.FieldByName(kIteration).IsNull())
        rows << PreviewRow{PreviewCaption("Dose no"), DoseText(row)};
    QString administration = Text(row, kQuantity);
    const QString route = Text(row, kAdministration);
    // Here "given" comes with the route, whereas JournalText writes it after the quantity: a
    // quantity alone shows as "1 ml", with a route as "1 ml given im".
    if (!route.isEmpty())
        administration += (administration.isEmpty() ? QString() : QStringLiteral(" ")) + Tr("given") + u' ' + route;
    if (!Text(row, kLocation).isEmpty())
        administration += u' ' + Text(row, kLocation);
    // With only a location the text starts with the blank put before it, which is removed here.
    administration = administration.trimmed();
    // Each mark gets a line of its own below the administration. With no quantity, route or
    // location the marks alone fill the row, so they still show.
    for (const auto& [marked, caption] :
         {std::pair{IsTrue(row, kNotTaken), "Dose not taken"}, std::pair{HasContraindication(row), "Contraindication"}})
        if (marked)
            administration += (administration.isEmpty() ? QString() : kLineBreak) + Tr(caption);
    addGiven("Administration", administration);
    if (!row.FieldByName(kSideEffectReported).IsNull())
        rows << PreviewRow{PreviewCaption("Adverse reaction"), Reaction(row)};
    if (!row.FieldByName(kComment).IsNull())
        rows << PreviewRow{PreviewCaption("Comment"), Text(row, kComment)};
    addGiven("Lot number", Text(row, kBatchNr));
    return rows;
}

void AddPrintFields(DataSet& print)
{
    // Called first so that the fields from the table come after the journal row fields.
    AddJournalRowFields(print);
    for (const PrintField& field : kPrintFields)
        print.AddFieldDef(field.memo ? FieldDefBuilders::Memo(QString::fromLatin1(field.name))
                                     : FieldDefBuilders::Text(QString::fromLatin1(field.name), kPrintTextSize));
}

void AppendPrintRow(DataSet& print, const DataSet& source)
{
    print.Append();
    for (const PrintField& field : kPrintFields) {
        // The dose goes through DoseText so that 0 prints as "-"; the other fields print their
        // stored text, so the contraindication appears as its stored mark.
        const QString value = field.source == kIteration ? DoseText(source) : Text(source, field.source);
        print.FieldByName(QString::fromLatin1(field.name)).SetAsString(value);
    }
    print.Post();
    FillJournalRowFields(print, source);
}

} // namespace qor::VaccinationTexts
