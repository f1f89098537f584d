#include "frmAppRepeats.h"

#include "ControlHelpers.h"
#include "DateUtils.h"
#include "GroupAppointmentPlan.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace qor {

namespace {

constexpr int kHelpContext = 133006;

} // namespace

TAppRepeats::TAppRepeats(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("AppRepeats")), m_cbType(Named(new QComboBox(this), QStringLiteral("cbType"))),
      m_spRepeats(Named(new QSpinBox(this), QStringLiteral("spRepeats"))),
      m_dpStartDate(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("dpStartDate"))),
      m_lbDates(Named(new QListWidget(this), QStringLiteral("lbDates"))),
      m_btnAdd(Named(new QPushButton(tr("Add dates"), this), QStringLiteral("btnAdd"))),
      m_btnDel(Named(new QPushButton(tr("Delete date"), this), QStringLiteral("btnDel"))),
      m_btnOK(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK")))
{
    setWindowTitle(tr("Repeats"));
    SetHelpContext(kHelpContext);
    m_cbType->addItems({tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly")});
    m_spRepeats->setRange(1, 99);
    m_spRepeats->setValue(1);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(m_btnAdd, &QPushButton::clicked, this, &TAppRepeats::AddDates);
    connect(m_btnDel, &QPushButton::clicked, this, &TAppRepeats::DeleteDate);
    connect(m_spRepeats, &QSpinBox::valueChanged, this, &TAppRepeats::UpdateButtons);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Interval:"), this), 0, 0);
    layout->addWidget(m_cbType, 0, 1);
    layout->addWidget(new QLabel(tr("Number of repeats:"), this), 1, 0);
    layout->addWidget(m_spRepeats, 1, 1);
    layout->addWidget(new QLabel(tr("Start date:"), this), 2, 0);
    layout->addWidget(m_dpStartDate, 2, 1);
    layout->addWidget(m_btnAdd, 3, 1);
    layout->addWidget(new QLabel(tr("Dates:"), this), 4, 0);
    layout->addWidget(m_lbDates, 5, 0, 1, 2);
    layout->addWidget(m_btnDel, 6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons, 7, 0, 1, 2);
    UpdateButtons();
}

void TAppRepeats::SetStartDate(const QDate& date)
{
    m_dpStartDate->SetDate(date);
}

QStringList TAppRepeats::Dates() const
{
    QStringList dates;
    for (int i = 0; i < m_lbDates->count(); ++i)
        dates << m_lbDates->item(i)->text();
    return dates;
}

QList<QDate> TAppRepeats::Days() const
{
    QList<QDate> days;
    for (int i = 0; i < m_lbDates->count(); ++i)
        days << m_lbDates->item(i)->data(Qt::UserRole).toDate();
    return days;
}

void TAppRepeats::AddDates()
{
    if (m_cbType->currentIndex() < 0 || m_dpStartDate->IsDateEmpty())
        return;
    const auto interval = static_cast<TRepeatInterval>(m_cbType->currentIndex());
    for (const QDate& day : RepeatDates(m_dpStartDate->GetDate(), interval, m_spRepeats->value()))
        if (const QString text = DateToShortStr(false, day.startOfDay()); !Dates().contains(text))
            (new QListWidgetItem(text, m_lbDates))->setData(Qt::UserRole, day);
    if (m_lbDates->count() > 0)
        m_lbDates->setCurrentRow(m_lbDates->count() - 1);
    UpdateButtons();
}

void TAppRepeats::DeleteDate()
{
    const int row = m_lbDates->currentRow();
    if (m_lbDates->count() == 0 || row < 0)
        return;
    delete m_lbDates->takeItem(row);
    if (m_lbDates->count() > 0)
        m_lbDates->setCurrentRow(std::max(row - 1, 0));
    m_lbDates->setFocus();
    UpdateButtons();
}

void TAppRepeats::UpdateButtons()
{
    m_btnAdd->setEnabled(m_spRepeats->value() > 0);
    m_btnDel->setEnabled(m_lbDates->count() > 0);
    m_btnOK->setEnabled(m_lbDates->count() > 0);
}

} // namespace qor
