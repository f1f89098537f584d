/*
 * Shows a date range and a sort direction that act directly on a data set of rows with a DataDate
 * field. The controls stay disabled until rows are set, which sorts them, takes the range from the
 * first and last row and installs the filter. From then on a changed date filters again and a
 * changed direction sorts again.
 */
#include "DatePrintOptions.h"

#include "Clock.h"
#include "DataSet.h"
#include "ZVDateEdit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kDataDate = QStringLiteral("DataDate");

} // namespace

TZVDatePrintOptions::TZVDatePrintOptions(const QString& title, TPrintDateOrder initialOrder, QWidget* owner)
    : QFrame(owner), m_initialOrder(initialOrder), m_dtpFrom(new TZVDateEdit(this)), m_dtpTo(new TZVDateEdit(this)),
      m_ascending(new QRadioButton(tr("Date ascending"), this)), m_descending(new QRadioButton(tr("Date descending"), this))
{
    m_dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    m_dtpTo->setObjectName(QStringLiteral("dtpTo"));
    m_ascending->setObjectName(QStringLiteral("rbAscending"));
    m_descending->setObjectName(QStringLiteral("rbDescending"));
    for (QDateEdit* date : {m_dtpFrom, m_dtpTo}) {
        date->setCalendarPopup(true);
        date->setDate(Today());
    }
    auto* group = new QGroupBox(title, this);
    auto* form = new QFormLayout(group);
    form->addRow(tr("From:"), m_dtpFrom);
    form->addRow(tr("To:"), m_dtpTo);
    form->addRow(m_ascending);
    form->addRow(m_descending);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    EnableControls(false);

    // Switching direction toggles both buttons; only the one turned on sorts, so a switch sorts
    // once.
    connect(m_descending, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SortBy(true);
    });
    connect(m_ascending, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SortBy(false);
    });
    for (QDateEdit* date : {m_dtpFrom, m_dtpTo})
        connect(date, &QDateEdit::dateChanged, this, [this] {
            // Null until rows are set.
            if (!m_rows)
                return;
            m_rows->SetFiltered(false); // filtered again with the new dates
            m_rows->SetFiltered(true);
        });
}

void TZVDatePrintOptions::SetDataSet(DataSet* rows)
{
    m_rows = rows;
    if (!rows)
        return;
    const bool descending = m_initialOrder == TPrintDateOrder::Descending;
    rows->SetSort(descending ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    if (!rows->IsEmpty()) {
        // Relies on the sort above. For rows of 3, 9 and 20 March in descending order, the last
        // row gives From the 3rd and the first gives To the 20th. Without rows both dates keep
        // their values.
        rows->Last();
        (descending ? m_dtpFrom : m_dtpTo)->setDate(rows->FieldByName(kDataDate).AsDateTime().date());
        rows->First();
        (descending ? m_dtpTo : m_dtpFrom)->setDate(rows->FieldByName(kDataDate).AsDateTime().date());
    }
    // Reads the date edits at each call, so new dates need no new filter. Both ends are included,
    // and dropping the time keeps a row of 23:30 on the last day.
    rows->SetFilter([this](const Record& row) {
        const QDate day = row[kDataDate].AsDateTime().date();
        return day >= m_dtpFrom->date() && day <= m_dtpTo->date();
    });
    rows->SetFiltered(true);
    EnableControls(true);
    (descending ? m_descending : m_ascending)->setChecked(true);
}

void TZVDatePrintOptions::SortBy(bool descending)
{
    if (!m_rows)
        return;
    m_rows->SetSort(descending ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    // Puts the cursor on the first row of the new order.
    m_rows->First();
}

void TZVDatePrintOptions::EnableControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_dtpFrom, m_dtpTo, m_ascending, m_descending})
        control->setEnabled(enabled);
}

} // namespace qor
