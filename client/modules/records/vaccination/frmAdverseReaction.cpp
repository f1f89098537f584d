/*
 * Builds the adverse-reaction dialog and carries values between its controls and the caller;
 * nothing is saved here. The four dose labels start hidden and appear when their setter gets a
 * text. The report date starts as today and the comment empty, and unticking the box puts both
 * back to that state. The getters read the controls as they stand, so the caller has to ask
 * Active() as well as the two values.
 */
#include "frmAdverseReaction.h"

#include "Clock.h"
#include "DialogButtons.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 18007;

} // namespace

TfrmReaction::TfrmReaction(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmReaction")), m_lblDataVaccine(new QLabel(this)), m_lblDataLot(new QLabel(this)),
      m_lblDataManu(new QLabel(this)), m_lblDataInjNr(new QLabel(this)), m_calReportDate(new TZVDropDownMonthCalendar(this)),
      m_memReportComment(new QPlainTextEdit(this)), m_chkActive(new QCheckBox(tr("Active"), this))
{
    setWindowTitle(tr("Adverse reaction"));
    SetHelpContext(kHelpContext);
    auto* form = new QFormLayout;
    // QT_TR_NOOP only marks the captions for translation; tr(caption) in the loop translates them.
    // The first entry names std::tuple so that the type of the braced list can be deduced.
    for (const auto& [label, name, caption] : {std::tuple{m_lblDataVaccine, "lblDataVaccine", QT_TR_NOOP("Vaccine:")},
                                               {m_lblDataLot, "lblDataLot", QT_TR_NOOP("Lot number:")},
                                               {m_lblDataManu, "lblDataManu", QT_TR_NOOP("Manufacturer:")},
                                               {m_lblDataInjNr, "lblDataInjNr", QT_TR_NOOP("Injection number:")}}) {
        label->setObjectName(QString::fromLatin1(name));
        form->addRow(tr(caption), label);
        label->hide();
    }
    m_calReportDate->setObjectName(QStringLiteral("calReportDate"));
    m_calReportDate->SetDate(Today());
    m_memReportComment->setObjectName(QStringLiteral("memReportComment"));
    m_chkActive->setObjectName(QStringLiteral("chkActive"));
    m_chkActive->setChecked(true);
    form->addRow(tr("Report date:"), m_calReportDate);
    form->addRow(tr("C&omment:"), m_memReportComment);
    form->addRow(m_chkActive);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // clicked comes from the user's click and not from setChecked, so setting the box in code
    // leaves the date and the comment alone.
    connect(m_chkActive, &QCheckBox::clicked, this, &TfrmReaction::ActiveClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TfrmReaction::SetValue(QLabel* label, const QString& text)
{
    label->setText(text);
    // Works in both directions: a later empty text hides a label that was shown before.
    label->setVisible(!text.isEmpty());
}

void TfrmReaction::SetVaccine(const QString& text)
{
    SetValue(m_lblDataVaccine, text);
}

void TfrmReaction::SetLotNumber(const QString& text)
{
    SetValue(m_lblDataLot, text);
}

void TfrmReaction::SetManufacturer(const QString& text)
{
    SetValue(m_lblDataManu, text);
}

void TfrmReaction::SetInjectionNumber(const QString& text)
{
    SetValue(m_lblDataInjNr, text);
}

void TfrmReaction::SetReportDate(const QDate& date)
{
    // An invalid date is ignored, so this setter cannot empty the calendar.
    if (date.isValid())
        m_calReportDate->SetDate(date);
}

void TfrmReaction::SetComment(const QString& comment)
{
    // An empty text does not erase an earlier one: after "Rash", a call with "" still leaves
    // "Rash".
    if (!comment.isEmpty())
        m_memReportComment->setPlainText(comment);
}

bool TfrmReaction::Active() const
{
    return m_chkActive->isChecked();
}

QDate TfrmReaction::ReportDate() const
{
    // An emptied calendar is reported as a null date, which the caller can tell by isValid().
    return m_calReportDate->IsDateEmpty() ? QDate() : m_calReportDate->GetDate();
}

QString TfrmReaction::Comment() const
{
    return m_memReportComment->toPlainText();
}

void TfrmReaction::ActiveClicked()
{
    // Ticking the box again does not bring back what unticking removed.
    if (m_chkActive->isChecked())
        return;
    m_memReportComment->clear();
    // The date goes back to today and not to empty, so ReportDate() still gives a valid day for an
    // inactive report; Active() is what tells the two apart.
    m_calReportDate->SetDate(Today());
}

} // namespace qor
