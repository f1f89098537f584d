/*
 * Writes the economy section of a patient card, reading everything through facade calls made with
 * the caller's session. WriteEconomyPatientPreview fetches the user's modules, the patient's
 * statuses and the default payer before it asks the view for a writer, so a patient with nothing
 * to show leaves the card untouched. The writer is then handed to WriteStatuses and WritePayers,
 * which append one table each in that order. No state outlives a call.
 */
#include "EconomyPatientPreview.h"

#include "AddressFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EconomyItems.h"
#include "FacadeProxy.h"
#include "PatientCardView.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextTable>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;
using namespace PatientCardStyles;

namespace {

constexpr int kStatusTableWidth = 150;
constexpr int kPayerTableWidth = 200;

QString Text(const char* text)
{
    return QCoreApplication::translate("EconomyPatientPreview", text);
}

void SetPreferredWidth(QTextTable& table, int width)
{
    // format() returns a copy, so the changed width takes effect only through setFormat.
    QTextTableFormat format = table.format();
    format.setWidth(QTextLength(QTextLength::FixedLength, width));
    table.setFormat(format);
}

void AddSubheading(RichWriter& writer, const QString& text)
{
    writer.AddParagraph(text, kHeadingText, kNormalPara);
}

// One row per status: its item, how long it holds, and its module when the statuses are of
// several modules.
void WriteStatuses(RichWriter& writer, DataSet& statuses)
{
    AddSubheading(writer, Text("Discount/status"));
    statuses.First();
    // Only the first and last rows are compared, which tells several modules apart as long as the
    // rows of one module lie together. Modules 1, 1, 2 give 1 against 2 and fill the third column.
    const int firstModule = statuses.FieldByName(kEcModuleID).AsInteger();
    statuses.Last();
    const bool severalModules = statuses.FieldByName(kEcModuleID).AsInteger() != firstModule;
    QTextTable& table = *writer.AddTable(statuses.RecordCount(), 3, kNormalPara);
    SetPreferredWidth(table, kStatusTableWidth);
    // The format is read back after SetPreferredWidth so that the fixed table width is kept. A
    // default QTextLength leaves the first two columns variable.
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints({QTextLength(), QTextLength(), QTextLength(QTextLength::FixedLength, kStatusTableWidth)});
    table.setFormat(format);
    int row = 0;
    // First() rewinds the cursor that the module check left on the last row. The table was sized
    // by RecordCount, so row stays within it.
    for (statuses.First(); !statuses.Eof(); statuses.Next(), ++row) {
        const Field& validTo = statuses.FieldByName(kValidTo);
        writer.Cell(table, row, 0).Append(statuses.FieldByName(kEcItemName).AsString(), kNormalText);
        writer.Cell(table, row, 1)
            .Append(validTo.IsNull() ? Text("Not limited")
                                     : Text("Valid to") + QStringLiteral(": ") + DateToShortStr(false, validTo.AsDateTime()),
                    kNormalText);
        // The table has three columns either way; with a single module the last one stays empty.
        if (severalModules)
            writer.Cell(table, row, 2).Append(statuses.FieldByName(kEcModuleName).AsString(), kNormalText);
    }
}

QString CompanyName(const FacadeSession& session, int addressId)
{
    const FacadeDataSet address = FacadeProxy::Call(session, AddressFacade::GetAddress, addressId);
    address->First();
    return address->IsEmpty() ? QString() : address->FieldByName(QString(AddressFacade::Fields::kName)).AsString();
}

// The facade returns all relatives of the patient, and the wanted one is located by id. A relative
// no longer in that list gives an empty name, so the payer row still appears with its label.
QString RelativeName(const FacadeSession& session, int patientId, int relativeId)
{
    const FacadeDataSet relatives = FacadeProxy::Call(session, GetPatientRelatives, patientId);
    return relatives->Locate(kRelativeID, relativeId) ? relatives->FieldByName(kName).AsString() : QString();
}

// The company first, then the relative, each as a label and a name.
void WritePayers(RichWriter& writer, const FacadeSession& session, int patientId, int addressId, int relativeId)
{
    writer.AddParagraph(QString(), kNormalText, kNormalPara);
    AddSubheading(writer, Text("Optional payer"));
    // The rows are collected first because the table needs its row count when it is created.
    // Address 12 with relative 0 gives one row; the caller makes sure that at least one id is
    // above 0.
    QList<std::pair<QString, QString>> payers;
    if (addressId > 0)
        payers.append({Text("Company") + QStringLiteral(": "), CompanyName(session, addressId)});
    if (relativeId > 0)
        payers.append({Text("Relative") + QStringLiteral(": "), RelativeName(session, patientId, relativeId)});
    QTextTable& table = *writer.AddTable(int(payers.size()), 2, kNormalPara);
    SetPreferredWidth(table, kPayerTableWidth);
    for (int row = 0; row < payers.size(); ++row) {
        writer.Cell(table, row, 0).Append(payers.at(row).first, kNormalText);
        writer.Cell(table, row, 1).Append(payers.at(row).second, kNormalText);
    }
}

} // namespace

void WriteEconomyPatientPreview(const FacadeSession& session, TPatientCardView& view, int patientId)
{
    // A user of no economy module may read none of the patient's economy.
    const FacadeDataSet modules = FacadeProxy::Call(session, GetEcModules);
    if (modules->IsEmpty())
        return;
    const std::unique_ptr<DataSet> statuses = LoadPatientEcItems(session, *modules, patientId);
    const FacadeDataSet payer = FacadeProxy::Call(session, GetPatientDefaultPayer, patientId);
    // Without statuses, exactly one payer record is needed to go on. With statuses, the payer
    // record count does not matter here.
    if (statuses->IsEmpty() && payer->RecordCount() != 1)
        return;
    RichWriter writer = view.Writer();
    writer.AddParagraph(Text("Economy"), kHeadingText, kHeadingPara);
    if (!statuses->IsEmpty())
        WriteStatuses(writer, *statuses);
    payer->First();
    // No payer record is treated like a record with both ids 0, and the payer part is then left
    // out.
    const int addressId = payer->IsEmpty() ? 0 : payer->FieldByName(kAddressID).AsInteger();
    const int relativeId = payer->IsEmpty() ? 0 : payer->FieldByName(kRelativeID).AsInteger();
    if (addressId > 0 || relativeId > 0)
        WritePayers(writer, session, patientId, addressId, relativeId);
}

} // namespace qor
