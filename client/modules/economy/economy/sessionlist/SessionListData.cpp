/*
 * Turns the transactions and article lines delivered for a list into the datasets its two views
 * show, and narrows them to chosen articles. The constructor fixes the fields, SetPaymentItems
 * supplies the item names and has to come before a Load that is to show them, and Load refills the
 * lists. Transactions are filled before lines, because a line looks up its transaction to borrow
 * values from it. Both line datasets get one row per delivered line, in the same order. Load
 * leaves the lists unfiltered, so FilterShownView must follow it for ArticleFilter to take effect.
 */
#include "SessionListData.h"

#include "DataSetField.h"
#include "DataSetRecord.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "SessionListChoices.h"

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

const QString kPaymentItem = QStringLiteral("PaymentItem");
const QString kPaymentTypeName = QStringLiteral("PaymentTypeName");
const QString kClaim = QStringLiteral("Claim");
const QString kSubComp = QStringLiteral("SubComp");
const QString kCanceledRefundStatus = QStringLiteral("CanceledRefundStatus");
const QString kCanceledRefundedStatus = QStringLiteral("CanceledRefundedStatus");

FieldDef Int(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Integer};
}
FieldDef Text(const char* name, int size = 0)
{
    return {QString::fromLatin1(name), FieldType::String, size};
}
FieldDef Money(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Currency};
}
FieldDef When(const char* name)
{
    return {QString::fromLatin1(name), FieldType::DateTime};
}

void Define(DataSet& data, const QList<FieldDef>& fields)
{
    for (const FieldDef& def : fields)
        data.AddFieldDef(def);
}

// One definition serves both line datasets, so FillLines can treat them alike. CreatedByName,
// OwnedByName, UnitName and Claim are worked out there; the other fields get a value only when the
// delivered lines have a field of that name. SubTax is not among them, as only the extended lines
// have it.
const QList<FieldDef>& LineFields()
{
    static const QList<FieldDef> fields = {Int("TrArticleID"),
                                           Int("TrMainID"),
                                           When("Created"),
                                           Int("EcArticleID"),
                                           When("ArticleDate"),
                                           Int("PatientID"),
                                           Int("OwnedBy"),
                                           Int("CreatedBy"),
                                           Int("EcUnitID"),
                                           Int("UnitID"),
                                           Text("Account"),
                                           Int("AddressID"),
                                           Text("EcUnitName"),
                                           Text("ArticleName"),
                                           Money("Subfee"),
                                           Money("SubComp"),
                                           Text("EcArticleCode", 15),
                                           Text("StatusItemName", 50),
                                           Text("CreatedByName", 50),
                                           Text("OwnedByName", 50),
                                           Text("UnitName", 50),
                                           Money("Claim")};
    return fields;
}

// The extended lines' values taken from their transaction: the line's field name and the
// transaction's.
const QList<std::pair<QString, QString>>& TransactionValuesOfLines()
{
    // The pairs drive both the field definitions in the constructor and the copying in FillLines,
    // so a new pair needs no other change as long as m_trMainList defines its second name. The
    // transaction's CreatedByName becomes Cashier because a line has a CreatedByName of its own.
    // The four cancellation and refund links keep their names, which lets StatusOf read a line
    // just as it reads a transaction.
    static const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("PatientZipCode"), QStringLiteral("PatientZipCode")},
        {QStringLiteral("PatientCity"), QStringLiteral("PatientCity")},
        {QStringLiteral("PatientState"), QStringLiteral("PatientState")},
        {QStringLiteral("PatientName"), QStringLiteral("PatientName")},
        {QStringLiteral("CodeNumber"), QStringLiteral("CodeNUmber")},
        {QStringLiteral("PhoneNumber"), QStringLiteral("PhoneNumber")},
        {QStringLiteral("Address1"), QStringLiteral("Address1")},
        {QStringLiteral("Address2"), QStringLiteral("Address2")},
        {QStringLiteral("Country"), QStringLiteral("Country")},
        {QStringLiteral("BirthDate"), QStringLiteral("BirthDate")},
        {QStringLiteral("CareOf"), QStringLiteral("CareOf")},
        {QStringLiteral("Number"), QStringLiteral("Number")},
        {QStringLiteral("TrSessionID"), QStringLiteral("TrSessionID")},
        {QStringLiteral("TrDate"), QStringLiteral("TrDate")},
        {QStringLiteral("TrDateFloor"), QStringLiteral("TrDateFloor")},
        {QStringLiteral("Cashier"), QStringLiteral("CreatedByName")},
        {QStringLiteral("CashierInitial"), QStringLiteral("Initial")},
        {QStringLiteral("AddressName"), QStringLiteral("AddressName")},
        {QStringLiteral("PaymentTypeName"), QStringLiteral("PaymentTypeName")},
        {QStringLiteral("PaymentItem"), QStringLiteral("PaymentItem")},
        {QStringLiteral("CashRegName"), QStringLiteral("CashRegName")},
        {QStringLiteral("RelativeName"), QStringLiteral("RelativeName")},
        {QStringLiteral("RefundTypeID_Refunded"), QStringLiteral("RefundTypeID_Refunded")},
        {QStringLiteral("RefundTypeID_RefundedBy"), QStringLiteral("RefundTypeID_RefundedBy")},
        {QStringLiteral("CancellationTypeID_Canceled"), QStringLiteral("CancellationTypeID_Canceled")},
        {QStringLiteral("CancellationTypeID_CanceledBy"), QStringLiteral("CancellationTypeID_CanceledBy")},
        {QStringLiteral("State"), QStringLiteral("State")},
        {QStringLiteral("StateCode"), QStringLiteral("StateCode")},
        {QStringLiteral("DistrictCode"), QStringLiteral("DistrictCode")},
        {QStringLiteral("CityCode"), QStringLiteral("CityCode")},
        {QStringLiteral("District"), QStringLiteral("District")},
        {QStringLiteral("City"), QStringLiteral("city")},
    };
    return values;
}

// Copies the fields both rows have.
void CopyCommon(const DataSet& from, DataSet& to)
{
    // The target's definitions decide what is copied, so further fields of the source are ignored.
    // A field that is null or absent in the source is not touched, which leaves it as Append made
    // it. The target must be in an appended row that is not yet posted.
    for (const FieldDef& def : to.FieldDefs()) {
        const Field* source = from.FindField(def.name);
        if (source && !source->IsNull())
            to.FieldByName(def.name).SetValue(source->Value());
    }
}

// Works on a row of m_trMainList or of m_articleExtended, the two that have all four link fields.
// The links must have been copied into the row before the call.
QString StatusOf(const DataSet& row)
{
    const auto link = [&](const QString& name) { return row.FieldByName(name).AsInteger(); };
    return CanceledRefundStatusText(link(kCancellationTypeIDCanceled), link(kCancellationTypeIDCanceledBy),
                                    link(kRefundTypeIDRefunded), link(kRefundTypeIDRefundedBy));
}

// Subtracts raw currency integers, so nothing is rounded: a SubComp of 500'0000 and a fee of
// 300'0000 give 200'0000, shown as 200.00. The result is negative when the fee is the larger. The
// fee's name is a parameter because transactions spell it SubFee and lines Subfee.
qint64 ClaimOf(const DataSet& row, const QString& feeField)
{
    return row.FieldByName(kSubComp).AsCurrencyRaw() - row.FieldByName(feeField).AsCurrencyRaw();
}

} // namespace

TSessionListData::TSessionListData(Lookup userName, Lookup unitName)
    : m_users(std::move(userName), TOccurringNames::Below1::EmptyName),
      m_units(std::move(unitName), TOccurringNames::Below1::LeftOut)
{
    Define(m_paymentItems, {Int("EcPaymentTypeID"),
                            Int("EcModuleID"),
                            Text("Name", 50),
                            Int("Type"),
                            {QStringLiteral("Active"), FieldType::Boolean},
                            Int("SortOrder")});
    Define(m_trMainList, {Int("TrMainID"),
                          Int("EcCashRegID"),
                          When("TrDate"),
                          Int("PatientID"),
                          Int("CreatedBy"),
                          Text("ZipCode", 10),
                          Text("State", 50),
                          Text("StateCode", 10),
                          Text("DistrictCode", 10),
                          Int("EcPaymentTypeID"),
                          Int("EcPaymentType"),
                          Text("InvoiceStatus1", 1),
                          Text("InvoiceStatus2", 1),
                          Int("AddressID"),
                          Int("Number"),
                          Int("TrSessionID"),
                          {QStringLiteral("Comment"), FieldType::Memo},
                          Money("SubFee"),
                          Money("SubComp"),
                          Text("CreatedByName", 100),
                          Text("Initial", 3),
                          Text("AddressName", 50),
                          Text("PatientName", 100),
                          Text("CodeNUmber", 38),
                          When("BirthDate"),
                          Text("PhoneNumber", 100),
                          Text("CareOf", 50),
                          Text("Address1", 50),
                          Text("Address2", 50),
                          Text("PatientZipCode", 10),
                          Text("PatientCity", 50),
                          Text("Country", 50),
                          Text("PatientState", 50),
                          Text("city", 50),
                          Text("CityCode", 10),
                          Int("CancellationTypeID_Canceled"),
                          Int("CancellationTypeID_CanceledBy"),
                          Int("RefundTypeID_Refunded"),
                          Int("RefundTypeID_RefundedBy"),
                          Text("CashRegName", 50),
                          Text("RelativeName", 50),
                          Money("SubTax"),
                          When("TrDateFloor"),
                          Text("District", 50),
                          Text("PaymentItem", 50),
                          Text("PaymentTypeName", 50),
                          Text("CanceledRefundStatus"),
                          Money("Claim")});
    Define(m_trArticleList, LineFields());
    Define(m_articleExtended, LineFields());
    // Must run after m_trMainList is defined: type and size are read from its fields, so a
    // borrowed value always fits the line's field, and a changed size there carries over by
    // itself.
    for (const auto& [lineField, transactionField] : TransactionValuesOfLines()) {
        const Field& source = m_trMainList.FieldByName(transactionField);
        m_articleExtended.AddFieldDef({lineField, source.DataType(), source.Size()});
    }
    Define(m_articleExtended, {Money("SubTax"), {kCanceledRefundedStatus, FieldType::String}});
}

void TSessionListData::SetPaymentItems(DataSet& items)
{
    // Items are added to those already held and nothing here clears them, so callers ask
    // HasPaymentItems first. A second call would list each item twice.
    for (items.First(); !items.Eof(); items.Next()) {
        m_paymentItems.Append();
        CopyCommon(items, m_paymentItems);
        m_paymentItems.Post();
    }
    // Transactions with payment type id 0 find this row and get an empty item name. It also makes
    // HasPaymentItems true after a delivery without items, so such a delivery counts as taken.
    m_paymentItems.Append();
    m_paymentItems.FieldByName(kEcPaymentTypeID).SetAsInteger(0);
    m_paymentItems.FieldByName(kName).SetAsString(QString());
    m_paymentItems.Post();
}

void TSessionListData::Load(DataSet& transactions, DataSet& lines)
{
    // The order matters. The links are prepared before FillTransactions copies them and builds the
    // status from the copies. The user and unit ids are gathered before FillLines asks for their
    // names. FillTransactions precedes FillLines, which searches the new transactions and would
    // otherwise meet those of the previous load.
    m_period = ListedPeriod(transactions, lines);
    ZeroNullLinks(transactions);
    m_users.AddFrom(lines, QStringLiteral("CreatedBy"));
    m_users.AddFrom(lines, kOwnedBy);
    m_units.AddFrom(lines, kUnitID);
    FillTransactions(transactions);
    FillLines(lines);
}

void TSessionListData::FillTransactions(DataSet& transactions)
{
    // The filter of the last shown view goes off first, so that the rows it hides are deleted too
    // and the new rows are not measured against the old article choice.
    m_trMainList.SetFiltered(false);
    while (!m_trMainList.IsEmpty()) {
        m_trMainList.First();
        m_trMainList.Delete();
    }
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
        m_trMainList.Append();
        CopyCommon(transactions, m_trMainList);
        // The day of the transaction at midnight, so that all transactions of one day share a
        // value: 09:00 and 10:00 on the same date both become 00:00.
        m_trMainList.FieldByName(QStringLiteral("TrDateFloor"))
            .SetAsDateTime(QDateTime(transactions.FieldByName(kTrDate).AsDateTime().date(), QTime(0, 0)));
        m_trMainList.FieldByName(kPaymentTypeName)
            .SetAsString(PaymentTypeCaption(transactions.FieldByName(kEcPaymentType).AsInteger()));
        // An id without an item leaves PaymentItem unset, and FillLines then leaves it unset in
        // the extended lines as well.
        if (m_paymentItems.Locate(kEcPaymentTypeID, transactions.FieldByName(kEcPaymentTypeID).AsInteger()))
            m_trMainList.FieldByName(kPaymentItem).SetAsString(m_paymentItems.FieldByName(kName).AsString());
        // Status and claim are read from the row being appended, so they have to follow CopyCommon
        // and come before Post.
        m_trMainList.FieldByName(kCanceledRefundStatus).SetAsString(StatusOf(m_trMainList));
        m_trMainList.FieldByName(kClaim).SetAsCurrencyRaw(ClaimOf(m_trMainList, QStringLiteral("SubFee")));
        m_trMainList.Post();
    }
}

void TSessionListData::FillLines(DataSet& lines)
{
    for (DataSet* target : {&m_trArticleList, &m_articleExtended}) {
        target->SetFiltered(false);
        while (!target->IsEmpty()) {
            target->First();
            target->Delete();
        }
    }
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Besides answering whether the transaction is listed, this makes it the current row of
        // m_trMainList, from which the borrowed values are read further down. Nothing in between
        // may move that row.
        const bool listed = LocateTransaction(lines.FieldByName(kTrMainID).AsInteger());
        for (DataSet* target : {&m_trArticleList, &m_articleExtended}) {
            target->Append();
            CopyCommon(lines, *target);
            target->FieldByName(kCreatedByName)
                .SetAsString(m_users.Name(lines.FieldByName(QStringLiteral("CreatedBy")).AsInteger()));
            target->FieldByName(QStringLiteral("OwnedByName")).SetAsString(m_users.Name(lines.FieldByName(kOwnedBy).AsInteger()));
            target->FieldByName(QStringLiteral("UnitName")).SetAsString(m_units.Name(lines.FieldByName(kUnitID).AsInteger()));
            // Uses the target's own SubComp and Subfee, just copied from the line, so this is the
            // claim of the single line and not that of its transaction.
            target->FieldByName(kClaim).SetAsCurrencyRaw(ClaimOf(*target, QStringLiteral("Subfee")));
        }
        // A line whose transaction is not listed still gets its row in both datasets, but without
        // borrowed values and without a status text.
        if (listed) {
            for (const auto& [lineField, transactionField] : TransactionValuesOfLines()) {
                const Field& value = m_trMainList.FieldByName(transactionField);
                if (!value.IsNull())
                    m_articleExtended.FieldByName(lineField).SetValue(value.Value());
            }
            m_articleExtended.FieldByName(kCanceledRefundedStatus).SetAsString(StatusOf(m_articleExtended));
        }
        // Posted only here because the extended row takes the transaction's values while it is
        // still being appended.
        m_trArticleList.Post();
        m_articleExtended.Post();
    }
}

void TSessionListData::FilterShownView(bool articleView)
{
    // Both filters are dropped even though only one view is shown, so a view left earlier does not
    // keep an outdated filter. With an empty ArticleFilter that is all there is to do.
    m_trMainList.SetFiltered(false);
    m_articleExtended.SetFiltered(false);
    if (ArticleFilter.isEmpty())
        return;
    // The sets are members because the filters read them through this whenever rows are tested,
    // long after the method has returned. The object must therefore stay where it is while a
    // filter is on, and a change to ArticleFilter counts only from the next call.
    m_acceptedArticles = QSet<int>(ArticleFilter.begin(), ArticleFilter.end());
    if (articleView) {
        m_articleExtended.SetFilter(
            [this](const Record& line) { return m_acceptedArticles.contains(line[kEcArticleID].AsInteger()); });
        m_articleExtended.SetFiltered(true);
        return;
    }
    // A transaction has no article of its own, so its lines are searched for the accepted ones.
    // With article 12 chosen, a receipt of articles 11 and 12 is accepted through its second line,
    // while a receipt of 13 is not. m_trArticleList itself is not filtered here, which is why the
    // accepted receipt still shows both lines.
    m_acceptedTransactions.clear();
    for (m_trArticleList.First(); !m_trArticleList.Eof(); m_trArticleList.Next()) {
        if (m_acceptedArticles.contains(m_trArticleList.FieldByName(kEcArticleID).AsInteger()))
            m_acceptedTransactions.insert(m_trArticleList.FieldByName(kTrMainID).AsInteger());
    }
    m_trMainList.SetFilter([this](const Record& row) { return m_acceptedTransactions.contains(row[kTrMainID].AsInteger()); });
    m_trMainList.SetFiltered(true);
}

bool TSessionListData::LocateTransaction(int trMainId)
{
    return m_trMainList.Locate(kTrMainID, trMainId);
}

} // namespace qor
