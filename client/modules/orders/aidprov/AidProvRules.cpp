/*
 * Turns aid and provision sets into preview rows, journal lines and a print data set, and answers
 * two small yes/no questions, without a window or a facade call. The three list functions walk the
 * passed data set from its first row to Eof, so they move the caller's cursor and leave it at the
 * end. Previews and journal lines are built from field values read as text, while AidPrintList
 * fills a data set of its own. IsOlderThanAYear serves that printout twice, as a filter and as the
 * source of its Sort value.
 */
#include "AidProvRules.h"

#include "AidProvFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "JournalRowFields.h"

#include <QRegularExpression>

namespace qor {

namespace {

using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

const QString kSort = QStringLiteral("Sort");

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

QString QuantityText(const DataSet& item)
{
    const int quantity = item.FieldByName(kQuantity).AsInteger();
    // Quantity 3 with size "100 ml" gives "3 x 100 ml"; quantities 0 and 1 both give "100 ml".
    return quantity < 2 ? Text(item, kSize) : QStringLiteral("%1 x %2").arg(quantity).arg(Text(item, kSize));
}

} // namespace

bool IsOlderThanAYear(const QDateTime& dataDate, const QDate& today)
{
    // 365 days are 0 whole years and 366 days are 1, so a set turns old one day after its 365th.
    return WholeMeanYears(double(dataDate.date().daysTo(today))) >= 1;
}

QList<TAidPreviewRow> AidPreviewRows(DataSet& items)
{
    QList<TAidPreviewRow> rows;
    for (items.First(); !items.Eof(); items.Next()) {
        rows << TAidPreviewRow{QStringLiteral("Name:"), Text(items, kName)}
             << TAidPreviewRow{QStringLiteral("Characteristic:"), Text(items, kCharacteristic)}
             << TAidPreviewRow{QStringLiteral("Quantity:"), QuantityText(items)};
        if (!Text(items, kDD).isEmpty())
            rows << TAidPreviewRow{QStringLiteral("Consumption / 24 h:"), Text(items, kDD)};
        rows << TAidPreviewRow{QStringLiteral("Dispenses:"), Text(items, kDispenses)}
             << TAidPreviewRow{QStringLiteral("Article No:"), Text(items, kArticleNo)};
        if (!Text(items, kComment).isEmpty())
            rows << TAidPreviewRow{QStringLiteral("Comment:"), Text(items, kComment)};
        rows << TAidPreviewRow{};
    }
    return rows;
}

QList<TAidJournalLine> AidJournalLines(const QString& regType, DataSet& items)
{
    QList<TAidJournalLine> lines;
    const int count = items.RecordCount();
    int index = 0;
    const QString gap = QStringLiteral("  ");
    for (items.First(); !items.Eof(); items.Next(), ++index) {
        const QString text = Text(items, kName) + QStringLiteral(", ") + Text(items, kSize);
        if (index == 0)
            lines << TAidJournalLine{regType == AidProvFacade::kAidRegType ? QStringLiteral("Aid") : QStringLiteral("Provisions"),
                                     0, text};
        else
            lines << TAidJournalLine{QString(), 1, text};
        if (!Text(items, kDD).isEmpty())
            lines << TAidJournalLine{QString(), 1, QStringLiteral("Consumption / 24 h:") + gap + Text(items, kDD)};
        lines << TAidJournalLine{QString(), 1, QStringLiteral("Dispenses:") + gap + Text(items, kDispenses)};
        if (!Text(items, kComment).isEmpty())
            lines << TAidJournalLine{QString(), 1, QStringLiteral("Comment:") + gap + Text(items, kComment)};
        // With three articles the empty line follows index 0 and 1, never the last one.
        if (count > 1 && index < count - 1)
            lines << TAidJournalLine{QString(), 1, QString()};
    }
    return lines;
}

std::unique_ptr<DataSet> AidPrintList(DataSet& list, const QDate& today, bool currentOnly)
{
    using namespace FieldDefBuilders;
    auto print = std::make_unique<DataSet>();
    AddJournalRowFields(*print);
    // Called with a name and a length, Text is the field builder here; the row reader of the same
    // name takes a data set first. DataDate is not defined in this list although the sort order
    // below needs it, so it has to come from the journal-row fields.
    for (const FieldDef& def : {Text(kName, 100), Text(kArticleNo, 10), Text(kSize, 100), Text(kGroupCode, 7), Integer(kQuantity),
                                Integer(kInterval), Text(kIntervalPeriod, 1), Memo(kComment), Integer(kSort), Text(kRegType, 1)})
        print->AddFieldDef(def);
    // Sort is left out because it is worked out for each line below. A new field to print has to
    // be added both to the definitions above and to this list.
    const QStringList copied = {kName, kArticleNo, kSize, kGroupCode, kQuantity, kInterval, kIntervalPeriod, kComment, kRegType};
    for (list.First(); !list.Eof(); list.Next()) {
        const bool older = IsOlderThanAYear(list.FieldByName(kDataDate).AsDateTime(), today);
        if (currentOnly && older)
            continue;
        print->Append();
        for (const QString& field : copied)
            print->FieldByName(field).SetValue(list.FieldByName(field).Value());
        print->FieldByName(kSort).SetAsInteger(older ? 2 : 1);
        FillJournalRowFields(*print, list);
    }
    // Within one RegType the younger lines (Sort 1) come before the older ones (Sort 2), each
    // group with its newest date first.
    print->SetSort(QStringLiteral("RegType ASC, Sort ASC, DataDate DESC"));
    print->First();
    return print;
}

bool IsInPharmacyList(const QString& pharmacyList, int addressId)
{
    const QString address = QString::number(addressId);
    // Any run of CR and LF characters is one separator. The whole trimmed line has to equal the
    // number's digits, so id 12 matches " 12 " but neither "123" nor "012".
    for (const QString& line : pharmacyList.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (line.trimmed() == address)
            return true;
    return false;
}

} // namespace qor
