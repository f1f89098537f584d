/*
 * Creates, stores, reloads and prints one payment transaction with its article lines. A new
 * receipt copies its data from the session and borrows the lines; Save sends those of one paying
 * part to the server, reads back the number and the line ids, and then prints. Load fills the same
 * members from the server's rows and owns the lines it makes, so the other methods work on either
 * kind through m_articles. Print builds its datasets with the EconomyPrintData functions and picks
 * the report by payment type.
 */
#include "Receipt.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "PrintData.h"
#include "ThisEcSession.h"
#include "UserCache.h"
#include "ZVReportManager.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;
using namespace EconomyPrintData;

namespace {

// The function ids that have a printed text in GetItemFuncText; with another id the details stay
// empty.
constexpr int kValidityDate = 1;
constexpr int kDistance = 5;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Economy", text);
}

// Copy(S, Pos(A) + Length(A), Pos(B) - Pos(A) - Length(A)) with 1-based positions, 0 for a mark
// not found; empty for a count below 1.
QString Between(const QString& text, const QString& start, const QString& end)
{
    // Adding 1 to indexOf turns a missing mark into position 0. In "N:CardTY:2025" the marks "N:"
    // and "TY:" stand at 1 and 7, so the count is 7 - 1 - 2 = 4 and the result is "Card". Without
    // the end mark the count falls below 1 and the result is empty.
    const qsizetype startPos = text.indexOf(start) + 1;
    const qsizetype endPos = text.indexOf(end) + 1;
    const qsizetype count = endPos - startPos - start.size();
    if (count < 1)
        return {};
    return text.mid(std::max<qsizetype>(startPos + start.size() - 1, 0), count);
}

// An empty result keeps text that is no number apart from a real 0. Blanks around the digits are
// accepted.
std::optional<int> NumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// "N:CardTY:2025TM:3TD:7" gives "Card", the translated "To:" and 7 March 2025 as a short date.
// Each part is read only when the one before it was a number, so a missing year also leaves month
// and day empty.
QString ValidityDateText(const QString& value)
{
    const QString name = Between(value, QStringLiteral("N:"), QStringLiteral("TY:"));
    const std::optional<int> year = NumberOf(Between(value, QStringLiteral("TY:"), QStringLiteral("TM:")));
    std::optional<int> month;
    std::optional<int> day;
    if (year)
        month = NumberOf(Between(value, QStringLiteral("TM:"), QStringLiteral("TD:")));
    if (month) {
        const qsizetype dayPos = value.indexOf(QStringLiteral("TD:"));
        // No mark follows the day, so at most two characters after "TD:" are taken. "7" is padded
        // to "07", and an empty day becomes "00", which the test for parts of 0 or less then turns
        // down.
        if (dayPos >= 0)
            day = NumberOf(value.mid(dayPos + 3, 2).trimmed().rightJustified(2, QLatin1Char('0')));
    }
    if (!year || !month || !day || *year <= 0 || *month <= 0 || *day <= 0)
        return name;
    const QDate date(*year, *month, *day);
    // A day that makes no date prints as the name alone.
    if (!date.isValid())
        return name;
    return name + QLatin1Char(' ') + Tr("To:") + QLatin1Char(' ') + DateToShortStr(date);
}

// Cash and card share one report item. An unknown payment type gives an empty name, which Print
// passes on as the report name.
QString ReportItemOf(int paymentType)
{
    switch (paymentType) {
    case kPaymentCash:
    case kPaymentCard:
        return QStringLiteral("Economy_card");
    case kPaymentInvoice:
        return QStringLiteral("Economy_Invoice");
    case kPaymentInvoiceBasis:
        return QStringLiteral("Economy_InvoiceBasis");
    default:
        return {};
    }
}

// The item types the printout has columns for, each with its name.
TEcItemTypeNameArr PrintedItemTypes(const TArticleArray& articles, bool loaded)
{
    // A new receipt has its types ready in the article array. A loaded one collects them from the
    // stored items of its lines, each type id once, in order of appearance and with the name from
    // its first row. PaymentArticles drops items of types not listed here.
    if (!loaded)
        return articles.ItemTypeNames;
    TEcItemTypeNameArr types;
    for (int i = 0; i < articles.Count(); ++i) {
        DataSet* items = articles.Line(i).StoredItems.get();
        if (!items)
            continue;
        for (items->First(); !items->Eof(); items->Next()) {
            const int typeId = items->FieldByName(kEcItemTypeID).AsInteger();
            if (std::none_of(types.begin(), types.end(), [typeId](const auto& type) { return type.EcItemTypeID == typeId; }))
                types.append({typeId, items->FieldByName(kEcItemTypeName).AsString()});
        }
    }
    return types;
}

} // namespace

// A distance stored as " 12 " prints as "12 km"; the value is not checked to be a number.
QString GetItemFuncText(int funcId, const QString& funcValue)
{
    switch (funcId) {
    case kValidityDate:
        return ValidityDateText(funcValue);
    case kDistance:
        return QStringLiteral("%1 km").arg(funcValue.trimmed());
    default:
        return {};
    }
}

// m_articles stays null until Load, which is why the methods that walk the lines test it first.
TTrMain::TTrMain(IFrameDataServices& frameData, const TZVParty* party) : m_frameData(frameData), m_party(party) {}

// Session values are copied now, so later changes in the session do not reach the receipt. The
// articles array and the frame data are only referred to and must outlive this object.
TTrMain::TTrMain(TThisEcSession& session, const NewReceipt& receipt, TArticleArray* articles, const TZVParty* party)
    : TTrMain(session.FrameData(), party)
{
    TrSessionID = session.TrSessionID;
    EcModuleID = session.EcModuleID;
    EcCashRegID = session.EcCashRegID;
    EcCashRegName = session.EcCashRegName;
    PatientID = session.Patient.PatientID;
    AddressName = session.Company.Name;
    City = session.Patient.City;
    ZipCode = session.Patient.ZipCode;
    State = session.Patient.State;
    District = session.Patient.District;
    CityCode = session.Patient.CityCode;
    StateCode = session.Patient.StateCode;
    DistrictCode = session.Patient.DistrictCode;
    TrDate = CurrentClock().Now();
    UnitID = m_frameData.UnitID();
    CreatedBy = receipt.createdBy;
    AddressID = receipt.addressId;
    RelativeID = receipt.relativeId;
    EcPaymentTypeID = receipt.ecPaymentTypeId;
    EcPaymentType = receipt.ecPaymentType;
    PrintOption = receipt.printOption;
    PrinterName = receipt.printerName;
    PaymentItemText = receipt.paymentItemText;
    // The payer is looked up from AddressID and RelativeID, so both must be set before this line.
    Payer = GetPayingParty(session, AddressID, RelativeID);
    m_articles = articles;
}

TTrMain::~TTrMain() = default;

FacadeSession TTrMain::Facade() const
{
    return m_frameData.Facade();
}

// The marks are combined bit by bit: lines marked 1 and 2 give 3, and a receipt without lines
// gives 0.
int TTrMain::UndoMarks() const
{
    int marks = 0;
    for (int i = 0; m_articles && i < m_articles->Count(); ++i)
        marks |= m_articles->Line(i).CancelRefundStatus;
    return marks;
}

// The line returned still belongs to the article array, so the pointer is good only as long as
// that array keeps the line.
TTrArticle* TTrMain::FindArticle(int trArticleId) const
{
    if (!m_articles)
        return nullptr;
    for (int i = 0; i < m_articles->Count(); ++i)
        if (m_articles->Line(i).TrArticleID == trArticleId)
            return &m_articles->Line(i);
    return nullptr;
}

// Works in a fixed order: check the payer, fill the recordsets, store, take over id and totals,
// read the number, give the lines their ids, print. An error from a step after the store call
// leaves a receipt that is already stored and has its TrMainID.
int TTrMain::Save(int payingPart)
{
    const bool invoice = EcPaymentType == kPaymentInvoice || EcPaymentType == kPaymentInvoiceBasis;
    // Only the two invoice types need somebody to bill; cash and card receipts go through without
    // patient, company or relative.
    if (invoice && PatientID == 0 && AddressID == 0 && RelativeID == 0) {
        MessageDlgWithCaption(Tr("New invoice"), Tr("An  invoice or invoice basis must have a liable payer."),
                              MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return -1;
    }
    // Replaces the time set by the constructor, so the receipt carries the moment of saving.
    TrDate = CurrentClock().Now();
    auto [main, lines, items] = FacadeProxy::Call(Facade(), EcClientFacade::NewTransactionRecordsets);
    auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(Facade(), EcClientFacade::NewArticleDetailRecordsets);
    main->Append();
    main->FieldByName(kEcModuleID).SetValue(EcModuleID);
    main->FieldByName(kEcCashRegID).SetValue(EcCashRegID);
    main->FieldByName(kTrSessionID).SetValue(TrSessionID);
    main->FieldByName(kTrDate).SetAsDateTime(TrDate);
    main->FieldByName(kCreatedBy).SetValue(CreatedBy);
    // An id of 0 means none in this class and is sent as null, so that the server is not given a
    // reference to a record 0. The same holds for the ids below that are tested with > 0.
    main->FieldByName(kPatientID).SetValue(PatientID > 0 ? QVariant(PatientID) : QVariant());
    main->FieldByName(kAddressID).SetValue(AddressID > 0 ? QVariant(AddressID) : QVariant());
    main->FieldByName(kRelativeID).SetValue(RelativeID > 0 ? QVariant(RelativeID) : QVariant());
    main->FieldByName(kEcPaymentType).SetValue(EcPaymentType);
    main->FieldByName(kEcPaymentTypeID).SetValue(EcPaymentTypeID > 0 ? QVariant(EcPaymentTypeID) : QVariant());
    main->FieldByName(kZipCode).SetAsString(ZipCode);
    main->FieldByName(kCity).SetAsString(City);
    main->FieldByName(kState).SetAsString(State);
    main->FieldByName(kDistrict).SetAsString(District);
    main->FieldByName(kCityCode).SetAsString(CityCode);
    main->FieldByName(kStateCode).SetAsString(StateCode);
    main->FieldByName(kDistrictCode).SetAsString(DistrictCode);
    main->Post();

    // Totals are summed in locals and reach the members only after the server has stored the
    // receipt, so a refused save leaves SubFee and the others unchanged. Starting from a SubFee of
    // 0, lines of 100 and 50 for this paying part and 70 for another give a fee of 150.
    qint64 fee = SubFee, comp = SubComp, tax = 0;
    double units = SubUnits;
    if (m_articles) {
        TArticleRecordsets recordsets{*lines, *items, *itemCodes, *itemFuncs, *claims};
        m_articles->WriteLines(recordsets, payingPart, AddressID, false);
        for (int i = 0; i < m_articles->Count(); ++i) {
            const TTrArticle& line = m_articles->Line(i);
            if (line.PayingPart != payingPart)
                continue;
            fee += line.Fee;
            comp += line.Compensation;
            tax += line.Tax;
            units += line.Units;
        }
    }
    // Lines already stored as pending are handed over by their ids, beside the recordsets. Without
    // an article array the list is empty.
    const QList<int> pending = m_articles ? m_articles->StoredLineIds(payingPart) : QList<int>();
    auto [levels, trMainId] = FacadeProxy::Call(Facade(), EcClientFacade::SaveTransactionWithPendingArticles, *main, *lines,
                                                *items, *itemCodes, *itemFuncs, *claims, pending);
    AgreementLevels = std::move(levels);
    // Stored: from here on the receipt is the server's.
    TrMainID = trMainId;
    SubFee = fee;
    SubComp = comp;
    SubTax = tax;
    SubUnits = units;
    // The save call answers with only the agreement levels and the id, so the number has to be
    // read back, and before Print runs.
    const FacadeDataSet stored = FacadeProxy::Call(Facade(), EcClientFacade::GetTrMain, TrMainID);
    stored->First();
    Number = stored->FieldByName(kNumber).AsInteger();
    StoreLines(payingPart);
    if (PrintOption >= 0)
        Print();
    return TrMainID;
}

// Matches the server's rows to the lines in memory, which have no ids of their own until now. With
// pending id 12 and rows 12, 31 and 32, the two new lines get 31 and 32 in array order. This
// relies on the server returning new rows in the order the lines have in the array.
void TTrMain::StoreLines(int payingPart)
{
    if (!m_articles)
        return;
    const FacadeDataSet rows = FacadeProxy::Call(Facade(), EcClientFacade::GetTrMainArticles, TrMainID);
    // The pending lines taken over keep their ids; the new lines are the other rows, in order.
    const QList<int> pending = m_articles->StoredLineIds(payingPart);
    // Moves past rows of pending lines and stops at a new row or the end. It must run after each
    // First or Next of the matching pass, or a new line would be given a pending line's id.
    const auto nextNewRow = [&rows, &pending] {
        while (!rows->Eof() && pending.contains(rows->FieldByName(kTrArticleID).AsInteger()))
            rows->Next();
    };
    // The claims are gathered in a pass of their own because saved lines look theirs up by id,
    // whatever row the matching has reached. That pass ends at Eof, hence the second First below.
    QHash<int, int> claimOfLine;
    for (rows->First(); !rows->Eof(); rows->Next())
        claimOfLine.insert(rows->FieldByName(kTrArticleID).AsInteger(), rows->FieldByName(kTrArticleClaimID).AsInteger());
    rows->First();
    nextNewRow();
    for (int i = 0; i < m_articles->Count(); ++i) {
        TTrArticle& line = m_articles->Line(i);
        if (line.PayingPart != payingPart)
            continue;
        // A line saved earlier keeps its TrArticleID and uses up no row; it gets the receipt's id
        // and its claim. If the server lists no row for it, its claim id stays as it was.
        if (line.Saved) {
            line.TrMainID = TrMainID;
            line.TrArticleClaimID = claimOfLine.value(line.TrArticleID, line.TrArticleClaimID);
            continue;
        }
        // Without a row left there is no id to give, so matching ends here.
        if (rows->Eof())
            break;
        line.MarkStored(TrMainID, rows->FieldByName(kTrArticleID).AsInteger(), rows->FieldByName(kTrArticleClaimID).AsInteger());
        rows->Next();
        nextNewRow();
    }
}

// TrMainID and Settings are set before the server is asked, so they are changed even when the
// result is false.
bool TTrMain::Load(int trMainId, IXMLEcModuleCommonSettings settings)
{
    TrMainID = trMainId;
    Settings = std::move(settings);
    FacadeDataSet row;
    try {
        row = FacadeProxy::Call(Facade(), EcClientFacade::GetTrMain, trMainId);
    } catch (const EOleException& error) {
        // Only the server's answer that the transaction does not exist becomes false. Other errors
        // are thrown on, so that a failed call is not mistaken for a missing receipt.
        if (FacadeErrorCode(error.ErrorCode()) == EcClientFacade::kTransactionNotFoundCode)
            return false;
        throw;
    }
    if (row->RecordCount() != 1)
        return false;
    row->First();
    ReadStoredHead(*row);
    EcPaymentType = row->FieldByName(kEcPaymentType).AsInteger();
    EcPaymentTypeID = row->FieldByName(kEcPaymentTypeID).AsInteger();
    SubFee = row->FieldByName(kSubFee).AsCurrencyRaw();
    SubComp = row->FieldByName(kSubComp).AsCurrencyRaw();
    SubTax = row->FieldByName(kSubTax).AsCurrencyRaw();
    InvoiceStatus1 = row->FieldByName(kInvoiceStatus1).AsString();
    InvoiceStatus2 = row->FieldByName(kInvoiceStatus2).AsString();
    ZipCode = row->FieldByName(kZipCode).AsString();
    City = row->FieldByName(kCity).AsString();
    State = row->FieldByName(kState).AsString();
    // Negative ids are brought to 0, the value for none that the tests elsewhere in this class
    // expect.
    AddressID = std::max(row->FieldByName(kAddressID).AsInteger(), 0);
    RelativeID = std::max(row->FieldByName(kRelativeID).AsInteger(), 0);

    EcCashRegName = row->FieldByName(kEcCashRegName).AsString();

    // A loaded receipt owns its lines, and m_articles points at them so that the other methods
    // need not tell the two kinds apart. Loading again destroys the former array, and pointers got
    // from FindArticle with it.
    m_ownedArticles = std::make_unique<TArticleArray>();
    m_articles = m_ownedArticles.get();
    m_articles->PatientID = PatientID;
    m_articles->AddressID = AddressID;
    const FacadeDataSet lines = FacadeProxy::Call(Facade(), EcClientFacade::GetTrMainArticles, trMainId);
    for (lines->First(); !lines->Eof(); lines->Next()) {
        TTrArticle& line = m_articles->AddLine();
        line.PatientID = PatientID;
        line.Settings = Settings;
        line.LoadFromRow(Facade(), *lines);
        // Fee, compensation and tax come from the stored row, but no units total is read there, so
        // it is added up from the lines: 1 and 2.5 units add 3.5.
        SubUnits += line.Units;
    }
    Payer = GetPayingParty(m_frameData, PatientID, AddressID, RelativeID);
    return true;
}

// The row must already be appended, in a dataset with the columns of PrintedHeadFields and the
// four set here. The payment type is printed as its caption, not its number.
void TTrMain::FillPrintedHead(DataSet& row, const TZVPerson& creator) const
{
    FillPrintedHeadFields(row, creator);
    row.FieldByName(kZipCode).SetAsString(ZipCode);
    row.FieldByName(kCity).SetAsString(City);
    row.FieldByName(kState).SetAsString(State);
    row.FieldByName(kEcPaymentType).SetAsString(PaymentTypeCaption(EcPaymentType));
}

// The article rows are built first because that pass also fills span, from which the dates and the
// common owner are taken further down. The datasets are locals that stay alive until the manager
// has printed.
void TTrMain::Print()
{
    const FacadeSession facade = Facade();
    UserCache users(facade);
    TLineSpan span;
    // Stands in when there is no article array, so the rest can run unchanged and prints no
    // article rows.
    TArticleArray none;
    const TArticleArray& articles = m_articles ? *m_articles : none;
    auto paymentArticles = PaymentArticles(articles, PrintedItemTypes(articles, IsLoaded), users, &span);

    const TZVPerson& creator = users.ByDataID(CreatedBy);
    auto paymentMain = NewDataSet(
        PrintedHeadFields() + QList<FieldDef>{Text(kZipCode, 30), Text(kCity, 50), Text(kState, 50), Text(kEcPaymentType, 50),
                                              Text(QStringLiteral("EcPaymentItem"), 50), Text(QStringLiteral("AddressName"), 50),
                                              Memo(QStringLiteral("Comment")), Moment(QStringLiteral("FirstArticleDate")),
                                              Moment(QStringLiteral("LastArticleDate")),
                                              Text(QStringLiteral("VisitDateStr"), 50)});
    paymentMain->Append();
    FillPrintedHead(*paymentMain, creator);
    paymentMain->FieldByName(QStringLiteral("EcPaymentItem")).SetAsString(PaymentItemText);
    paymentMain->FieldByName(QStringLiteral("AddressName")).SetAsString(AddressName);
    paymentMain->FieldByName(QStringLiteral("FirstArticleDate")).SetAsDateTime(span.firstDate.startOfDay());
    // lastDate is valid only once a line has been added; without lines the column is left unset.
    if (span.lastDate.isValid())
        paymentMain->FieldByName(QStringLiteral("LastArticleDate")).SetAsDateTime(span.lastDate.startOfDay());
    // Lines of one date print that date. The flag has to be asked first, since visitDate still
    // holds the first line's date when the dates differ.
    paymentMain->FieldByName(QStringLiteral("VisitDateStr"))
        .SetAsString(span.visitDatesDiffer ? Tr("Visit date differs between articles")
                                           : DateToShortStr(span.visitDate.value_or(QDate())));
    paymentMain->Post();
    // The result replaces the member, so Payer may differ after printing from what the constructor
    // or Load put there.
    Payer = PrintedPayer(m_frameData, Payer, PatientID, AddressID, RelativeID);
    auto liable = LiableForPayment(Payer);

    TZVReportManager manager;
    manager.ReportName = ReportItemOf(EcPaymentType);
    manager.Party = m_party;
    manager.SetPatientID(PatientID);
    if (AddressID > 0)
        manager.SetAddressID(AddressID);
    // Set only when the lines that have an owner all share one; both 0 and -1 leave it alone.
    // OwnedBy is a data id, so the user's ID is looked up through the cache.
    if (span.commonOwner > 0)
        manager.CareliableID = users.ByDataID(span.commonOwner).ID();
    manager.UnitID = UnitID;
    manager.AddXDataset(*paymentMain, QStringLiteral("Payment_Main"));
    manager.AddXDataset(*liable, QStringLiteral("Liable_for_payment"));
    manager.AddMainDataSet(*paymentArticles, QStringLiteral("Payment_Articles"));
    manager.SetPrinterName(PrinterName);
    manager.SetDirectPrint(true);
    // PrintOption 12 prints definition 12, and anything below 1 lets the user choose. A loaded
    // receipt keeps the default of -1 unless it is changed, so printing it directly opens the
    // choice, although Save takes a negative option as no printout.
    if (PrintOption < 1)
        manager.SelectAndPrint();
    else
        manager.PrintReportDefinition(PrintOption, manager.ReportName);
}

} // namespace qor
