#include "uFrDiaPrOptions.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "ZVDateEdit.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const auto kDataDate = QStringLiteral("DataDate");

} // namespace

TfrDiaPrOptions::TfrDiaPrOptions(QWidget* owner)
    : QWidget(owner), m_dtpFrom(Named(new TZVDateEdit(Now().date()), QStringLiteral("dtpFrom"))),
      m_dtpTo(Named(new TZVDateEdit(Now().date()), QStringLiteral("dtpTo"))),
      m_rbDateDesc(Named(new QRadioButton(tr("Date descending")), QStringLiteral("rbDateDesc"))),
      m_rbDateAsc(Named(new QRadioButton(tr("Date ascending")), QStringLiteral("rbDateAsc")))
{
    setObjectName(QStringLiteral("frDiaPrOptions"));
    resize(493, 95);
    auto* group = Named(new QGroupBox(tr("Diagnoses specific"), this), QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("From:")), 0, 0);
    grid->addWidget(m_dtpFrom, 0, 1);
    grid->addWidget(new QLabel(tr("To:")), 0, 2);
    grid->addWidget(m_dtpTo, 0, 3);
    grid->addWidget(m_rbDateDesc, 0, 4);
    grid->addWidget(m_rbDateAsc, 1, 4);
    (new QVBoxLayout(this))->addWidget(group);
    for (QWidget* control : std::initializer_list<QWidget*>{m_dtpFrom, m_dtpTo, m_rbDateDesc, m_rbDateAsc})
        control->setEnabled(false);
    for (QDateEdit* picker : {m_dtpFrom, m_dtpTo})
        picker->setCalendarPopup(true);
    for (QDateEdit* picker : {m_dtpFrom, m_dtpTo})
        connect(picker, &QDateEdit::dateChanged, this, &TfrDiaPrOptions::ApplyRange);
    connect(m_rbDateAsc, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SortBy(QStringLiteral("DataDate ASC"));
    });
    connect(m_rbDateDesc, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SortBy(QStringLiteral("DataDate Desc"));
    });
}

void TfrDiaPrOptions::SetDataSet(DataSet* dataSet)
{
    m_dataSet = dataSet;
    if (!dataSet)
        return;
    dataSet->SetSort(QStringLiteral("DataDate Asc"));
    dataSet->Last();
    m_dtpTo->setDate(dataSet->FieldByName(kDataDate).AsDateTime().date());
    dataSet->First();
    m_dtpFrom->setDate(dataSet->FieldByName(kDataDate).AsDateTime().date());
    ApplyRange();
    dataSet->SetFiltered(true);
    for (QWidget* control : std::initializer_list<QWidget*>{m_dtpFrom, m_dtpTo, m_rbDateDesc, m_rbDateAsc})
        control->setEnabled(true);
    if (m_rbDateAsc->isChecked())
        SortBy(QStringLiteral("DataDate ASC"));
    m_rbDateAsc->setChecked(true);
}

bool TfrDiaPrOptions::Accepts(const QDateTime& dataDate) const
{
    const QDate day = dataDate.date();
    return m_dtpFrom->date() <= day && day <= m_dtpTo->date();
}

void TfrDiaPrOptions::ApplyRange()
{
    if (m_dataSet && m_dataSet->State() == DataSetState::Browse)
        m_dataSet->SetFilter([this](const Record& record) { return Accepts(record[kDataDate].AsDateTime()); });
}

void TfrDiaPrOptions::SortBy(const QString& dateOrder)
{
    if (!m_dataSet)
        return;
    m_dataSet->SetSort(m_sortPrefix.isEmpty() ? dateOrder : m_sortPrefix + QStringLiteral(", ") + dateOrder);
    m_dataSet->First();
}

} // namespace qor
