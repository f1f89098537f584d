/*
 * Shows currency rates in an editable grid and writes the edits back into the data set they came
 * from. Load comes before the dialog is shown: it collects the currency names, fetches today's
 * rates, appends a zero rate for each listed currency without one and fills the grid. The grid is
 * sorted by name and the data set is not, so each row carries its record number, by which
 * StoredRates finds the record again. Nothing is saved to the server here; the caller takes the
 * data set and sends its delta.
 */
#include "EditCurrency.h"

#include "AdminTermFacade.h"
#include "Clock.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "GridColumnFit.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "ZVDateEdit.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

enum Column { kCurrencyColumn, kDescriptionColumn, kRateColumn, kStartColumn };

// Shared by formatting and parsing, so that a rate shown can be read back. The default options
// keep group separators in both directions: in US English 1234.5 is shown as 1,234.5000 and that
// text parses to 1234.5 again.
QLocale RateLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

// Clears just the editable flag, so the cell can still be selected. The item has no owner until
// setItem hands it to the table.
QTableWidgetItem* ReadOnly(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Makes the record of that 1-based number current.
void GoToRecord(DataSet& rows, int recNo)
{
    // Starts from the first record each time, so the position before the call does not matter:
    // record 3 is First and then two steps on.
    rows.First();
    rows.MoveBy(recNo - 1);
}

} // namespace

QString FormattedRate(double rate)
{
    return RateLocale().toString(rate, 'f', 4);
}

TZVEditCurrency::TZVEditCurrency(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditCurrency"))
{
    setWindowTitle(tr("Currency"));
    cxGrid1 = new QTableWidget(0, 4, this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setHorizontalHeaderLabels({tr("Currency"), tr("Description"), QStringLiteral("Rate"), tr("Effective date")});
    cxGrid1->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxGrid1);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditCurrency::Load(const QString& ticket, const QString& serverName)
{
    const QDateTime today = Today().startOfDay();
    const TRemoteFacade terms = CoAdminTerm::CreateRemote(serverName);
    QList<int> listed;
    FacadeDataSet currencies = terms.Call(ticket, AdminTermFacade::GetTermList, facade::kCurrencyTermList);
    for (currencies->First(); !currencies->Eof(); currencies->Next()) {
        const int termId = currencies->FieldByName(QStringLiteral("TermID")).AsInteger();
        // The description is not taken from the term list but from the single term, which costs
        // one server call per currency.
        FacadeDataSet term = terms.Call(ticket, AdminTermFacade::GetTerm, termId);
        m_currencies.insert(termId, {currencies->FieldByName(QStringLiteral("TermName")).AsString(),
                                     term->FieldByName(QStringLiteral("Description")).AsString()});
        listed.append(termId);
    }
    rsCurrencyHistory = CoInventoryAdmin::CreateRemote(serverName).Call(ticket, facade::GetCurrencyRates, today);
    for (const int termId : listed) {
        // A currency that has a rate keeps it; the rest get a record with rate 0 from today, so
        // that the grid has a line for them. Such a record is part of the delta even if the user
        // leaves it alone.
        if (rsCurrencyHistory->Locate(QStringLiteral("TermID"), termId))
            continue;
        rsCurrencyHistory->Append();
        rsCurrencyHistory->FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
        rsCurrencyHistory->FieldByName(QStringLiteral("DateStart")).SetAsDateTime(today);
        rsCurrencyHistory->FieldByName(QStringLiteral("Rate")).SetAsCurrency(0);
        rsCurrencyHistory->Post();
    }
    FillGrid();
}

// One grid row per rate, by currency name descending whatever its case; each row keeps its rate's
// record number.
void TZVEditCurrency::FillGrid()
{
    QList<std::pair<QString, int>> order;
    for (rsCurrencyHistory->First(); !rsCurrencyHistory->Eof(); rsCurrencyHistory->Next())
        order.append({m_currencies.value(rsCurrencyHistory->FieldByName(QStringLiteral("TermID")).AsInteger()).name,
                      rsCurrencyHistory->RecNo()});
    // Comparing with > 0 gives the descending order: EUR, usd, SEK becomes usd, SEK, EUR. Equal
    // names keep the order of their records. A rate whose term is not among the currencies gets an
    // empty name and so comes last.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) > 0; });
    cxGrid1->setRowCount(static_cast<int>(order.size()));
    for (int row = 0; row < order.size(); ++row) {
        GoToRecord(*rsCurrencyHistory, order[row].second);
        const Currency currency = m_currencies.value(rsCurrencyHistory->FieldByName(QStringLiteral("TermID")).AsInteger());
        auto* name = ReadOnly(currency.name);
        // StoredRates reads this number from the currency cell; without it an edit could not be
        // matched to its record, since row and record order differ.
        name->setData(Qt::UserRole, order[row].second);
        cxGrid1->setItem(row, kCurrencyColumn, name);
        cxGrid1->setItem(row, kDescriptionColumn, ReadOnly(currency.description));
        cxGrid1->setItem(row, kRateColumn,
                         new QTableWidgetItem(
                             FormattedRate(rsCurrencyHistory->FieldByName(QStringLiteral("Rate")).AsCurrency())));
        // The date is edited in a widget laid over the cell, not in an item, so StoredRates has to
        // ask the cell's widget for it.
        auto* start = new TZVDateEdit(rsCurrencyHistory->FieldByName(QStringLiteral("DateStart")).AsDateTime().date(), cxGrid1);
        start->setCalendarPopup(true);
        cxGrid1->setCellWidget(row, kStartColumn, start);
    }
    FitColumnsToContents(*cxGrid1);
}

// Writes every grid row into its record and returns the set, which the dialog still owns, so the
// reference is good only as long as the dialog. The cursor is left on the last row's record; a
// caller that walks the set has to start with First.
DataSet& TZVEditCurrency::StoredRates()
{
    const QLocale locale = RateLocale();
    for (int row = 0; row < cxGrid1->rowCount(); ++row) {
        GoToRecord(*rsCurrencyHistory, cxGrid1->item(row, kCurrencyColumn)->data(Qt::UserRole).toInt());
        bool number = false;
        const double rate = locale.toDouble(cxGrid1->item(row, kRateColumn)->text(), &number);
        // The cast is unchecked and relies on FillGrid having put a date edit into this column of
        // every row.
        const QDate start = static_cast<QDateEdit*>(cxGrid1->cellWidget(row, kStartColumn))->date();
        rsCurrencyHistory->Edit();
        // Text that is no number in this locale, an empty cell included, leaves the record's rate
        // as it was, while the date of the row is still stored.
        if (number)
            rsCurrencyHistory->FieldByName(QStringLiteral("Rate")).SetAsCurrency(rate);
        rsCurrencyHistory->FieldByName(QStringLiteral("DateStart")).SetAsDateTime(start.startOfDay());
        rsCurrencyHistory->Post();
    }
    return *rsCurrencyHistory;
}

} // namespace qor
