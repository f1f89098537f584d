/*
 * Reads the waiting rows of the session's unit through the facade and turns them into groups of
 * display texts. LoadWatchGroups sorts the rows, starts a group whenever the key from GroupKey
 * changes, and has ItemOf build an item per row. ItemOf takes ids, heading and signing image from
 * the watch row, then AddLines makes one more facade call per row for its lines. The chosen order
 * governs the sort, the group key and both headings, and these must agree.
 */
#include "PrescWatchList.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "PrescSVWatchFacade.h"
#include "SignState.h"
#include "ZVPerson.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {

namespace {

namespace watch = PrescSVWatchFacade;
using namespace PrescSVFacade::Fields;
using PrescSVWatchFacade::Fields::kCodeNumber;
using PrescSVWatchFacade::Fields::kCodeNumberType;
using PrescSVWatchFacade::Fields::kBirthDate;
using PrescSVWatchFacade::Fields::kModuleID;
using PrescSVWatchFacade::Fields::kPharmacyName;
using PrescSVWatchFacade::Fields::kPharmacyPhone;

constexpr int kNeverSignedImage = 3;

QString NoPharmacyText()
{
    return QCoreApplication::translate("PrescWatchList", "No pharmacy choosen");
}

QString PhoneText(const QString& phone)
{
    return QCoreApplication::translate("PrescWatchList", ", Phone: ") + phone;
}

// The name, then the code number as TZVPerson displays it; number, number type and birth date are
// all set before the display form is asked for.
QString PatientCaption(const DataSet& row)
{
    TZVPerson person;
    person.SetCodeNumber(row.FieldByName(kCodeNumber).AsString());
    person.SetCodeNumberType(row.FieldByName(kCodeNumberType).AsString());
    person.SetBirthDate(row.FieldByName(kBirthDate).AsDateTime());
    return row.FieldByName(kName).AsString() + u' ' + person.GetDisplayCodeNumber();
}

// A comment of blanks only goes on as it is, without the separator.
QString WithComment(const QString& text, const QString& comment)
{
    return text + (comment.trimmed().isEmpty() ? QString() : QStringLiteral(", ")) + comment;
}

QString PharmacyText(const DataSet& row)
{
    const QString pharmacy = row.FieldByName(kPharmacyName).AsString();
    if (pharmacy.isEmpty())
        return NoPharmacyText();
    const QString phone = row.FieldByName(kPharmacyPhone).AsString();
    return pharmacy + (phone.isEmpty() ? QStringLiteral(" ") : PhoneText(phone));
}

// The item heading shows what the group heading leaves out: the pharmacy when grouped by patient,
// the patient when grouped by pharmacy.
QString ItemText(const DataSet& row, TWatchOrder order)
{
    const QString comment = row.FieldByName(kComment).AsString();
    return WithComment(order == TWatchOrder::Patient ? PharmacyText(row) : PatientCaption(row), comment);
}

QString DrugText(const DataSet& drug)
{
    const QString strength = drug.FieldByName(kStrength).AsString();
    const QString text = drug.FieldByName(kName).AsString() + QStringLiteral(", ") + drug.FieldByName(kForm).AsString();
    // A strength text wins; only when it is empty is one built from number and unit: name "A",
    // form "tablet", 2.5 and "mg" give "A, tablet, 2.5 mg".
    if (!strength.isEmpty())
        return text + QStringLiteral(", ") + strength;
    return text + QStringLiteral(", ") + QString::number(drug.FieldByName(kStrengthNum).AsFloat()) + u' ' +
           drug.FieldByName(kStrengthUnit).AsString();
}

QString ArticleText(const DataSet& article)
{
    return article.FieldByName(kName).AsString() + QStringLiteral(", ") +
           article.FieldByName(QStringLiteral("Characteristic")).AsString() + QStringLiteral(", ") +
           article.FieldByName(QStringLiteral("Size")).AsString();
}

// The lines of the entry and the header's date and owner.
void AddLines(const FacadeSession& session, TWatchItem& item, const UserInitials& initials)
{
    const bool prescription = item.entry.moduleId == PrescSVFacade::kPrescriptionModuleID;
    FacadeDataSet header;
    FacadeDataSet lines;
    if (prescription)
        std::tie(header, lines, std::ignore) = FacadeProxy::Call(session, watch::GetPrescriptionLines, item.entry.dataRowId);
    else
        std::tie(header, lines) = FacadeProxy::Call(session, watch::GetAidLines, item.entry.dataRowId);
    // Without a header the item keeps its heading and ids but gets no lines and no initials.
    if (header->IsEmpty())
        return;
    header->First();
    const QString date = DateToShortStr(false, header->FieldByName(kDataDate).AsDateTime());
    item.initials = initials(header->FieldByName(kOwnedBy).AsInteger());
    // Each line repeats the header's date; an article has no dosage, so that field stays empty.
    for (lines->First(); !lines->Eof(); lines->Next()) {
        item.lines.append({date, prescription ? DrugText(*lines) : ArticleText(*lines),
                           prescription ? lines->FieldByName(kShortDosage).AsString() : QString()});
    }
}

TWatchItem ItemOf(const FacadeSession& session, const DataSet& row, TWatchOrder order, const UserInitials& initials)
{
    TWatchItem item;
    item.text = ItemText(row, order);
    item.entry.dataRowId = row.FieldByName(kDataRowID).AsInteger();
    item.entry.version = row.FieldByName(kVersion).AsInteger();
    item.entry.moduleId = row.FieldByName(kModuleID).AsInteger();
    item.patientId = row.FieldByName(kPatientID).AsInteger();
    item.journalTypeId = row.FieldByName(kJournalTypeID).AsInteger();
    const int image = GetSignStateImageIndex(item.entry.version, row.FieldByName(kFirstSignedVersion).AsInteger(),
                                             row.FieldByName(kSignedBy).AsInteger(), false);
    // The image index is what tells a never signed row from the other states. The item then
    // carries -1 instead of the image, while the flag later makes MarkCalledIn sign the row.
    item.entry.neverSigned = image == kNeverSignedImage;
    item.signImage = item.entry.neverSigned ? -1 : image;
    AddLines(session, item, initials);
    return item;
}

// The patient id is part of the key, so two patients of the same name, say ids 12 and 7, get a
// group each; the line break keeps name and id apart.
QString GroupKey(const DataSet& row, TWatchOrder order)
{
    if (order == TWatchOrder::Pharmacy)
        return row.FieldByName(kPharmacyName).AsString();
    return row.FieldByName(kName).AsString() + u'\n' + row.FieldByName(kPatientID).AsString();
}

QString GroupText(const DataSet& row, TWatchOrder order)
{
    if (order == TWatchOrder::Patient)
        return PatientCaption(row);
    const QString pharmacy = row.FieldByName(kPharmacyName).AsString();
    return pharmacy.isEmpty() ? NoPharmacyText() : pharmacy + PhoneText(row.FieldByName(kPharmacyPhone).AsString());
}

} // namespace

QList<TWatchGroup> LoadWatchGroups(const FacadeSession& session, TWatchOrder order, const UserInitials& initials)
{
    FacadeDataSet rows = FacadeProxy::Call(session, watch::GetWatchList, session.unitId);
    // Groups are made from runs of equal keys, so rows with the same key must lie together: the
    // sort has to begin with the fields GroupKey uses.
    rows->SetSort(order == TWatchOrder::Patient ? QStringLiteral("Name ASC, PatientID DESC")
                                                : QStringLiteral("PharmacyName ASC, Name ASC"));
    QList<TWatchGroup> groups;
    QString previousKey;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString key = GroupKey(*rows, order);
        // The first row opens a group even if its key is empty, as it is for a row without a
        // pharmacy name. Compared with the empty previousKey alone it would open none, and last()
        // below needs a group to exist.
        if (groups.isEmpty() || key != previousKey) {
            previousKey = key;
            groups.append({GroupText(*rows, order), {}});
        }
        groups.last().items.append(ItemOf(session, *rows, order, initials));
    }
    return groups;
}

} // namespace qor
