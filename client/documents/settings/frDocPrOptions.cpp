/*
 * Lets the user narrow a document list to a range of days and choose its order, working directly
 * on the bound dataset. SetDataSet sorts the rows, takes the range from them and installs a
 * filter; later changes of a date filter again, and the radio buttons sort again. Until a dataset
 * is bound, the handlers do nothing.
 */
#include "frDocPrOptions.h"

#include "Clock.h"
#include "DataSet.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kDataDate = QStringLiteral("DataDate");

} // namespace

TfrDocPrOptions::TfrDocPrOptions(QWidget* owner)
    : QFrame(owner),
      m_dtpFrom(new QDateEdit(this)),
      m_dtpTo(new QDateEdit(this)),
      m_ascending(new QRadioButton(tr("Date ascending"), this)),
      m_descending(new QRadioButton(tr("Date descending"), this))
{
    m_dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    m_dtpTo->setObjectName(QStringLiteral("dtpTo"));
    m_ascending->setObjectName(QStringLiteral("rbAscending"));
    m_descending->setObjectName(QStringLiteral("rbDescending"));
    for (QDateEdit* date : {m_dtpFrom, m_dtpTo}) {
        date->setCalendarPopup(true);
        date->setDate(Today());
    }
    auto* group = new QGroupBox(tr("Document specific"), this);
    auto* form = new QFormLayout(group);
    form->addRow(tr("From:"), m_dtpFrom);
    form->addRow(tr("To:"), m_dtpTo);
    form->addRow(m_ascending);
    form->addRow(m_descending);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    EnableControls(false);

    // Switching the order toggles both radio buttons, one on and one off. Reacting only to the one
    // going on sorts once per switch.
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
            if (!m_documents)
                return;
            m_documents->SetFiltered(false); // filtered again with the new dates
            m_documents->SetFiltered(true);
        });
}

void TfrDocPrOptions::SetDataSet(DataSet* documents)
{
    m_documents = documents;
    if (!documents)
        return;
    documents->SetSort(QStringLiteral("DataDate DESC"));
    if (!documents->IsEmpty()) {
        // Relies on the descending sort above: the last row is the oldest and the first the
        // newest. Rows for days 12, 9 and 3 give From 3 and To 12.
        documents->Last();
        m_dtpFrom->setDate(documents->FieldByName(kDataDate).AsDateTime().date());
        documents->First();
        m_dtpTo->setDate(documents->FieldByName(kDataDate).AsDateTime().date());
    }
    documents->SetFilter([this](const Record& row) {
        // The time of day is dropped, so a document from 23:30 on the To day still passes. The
        // limits are read from the date fields at each test, which is why filtering again is
        // enough after a change.
        const QDate day = row[kDataDate].AsDateTime().date();
        return day >= m_dtpFrom->date() && day <= m_dtpTo->date();
    });
    documents->SetFiltered(true);
    EnableControls(true);
    // Checking the button sorts through its toggled signal, but only if it was not checked
    // already; the sort set at the start covers the other case.
    m_descending->setChecked(true);
}

void TfrDocPrOptions::SortBy(bool descending)
{
    if (!m_documents)
        return;
    m_documents->SetSort(descending ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    // Returns to the top, so that reading starts with the first row of the new order.
    m_documents->First();
}

void TfrDocPrOptions::EnableControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_dtpFrom, m_dtpTo, m_ascending, m_descending})
        control->setEnabled(enabled);
}

} // namespace qor
