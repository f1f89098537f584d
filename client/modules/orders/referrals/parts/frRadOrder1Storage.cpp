/*
 * Carries a radiology order between the editor's widgets, its stored XML form and the printed
 * report. OrderFromFields gathers the widgets into a RadiologyOrder that SaveToStream writes out;
 * LoadFromStream parses a stored one and hands it to FieldsFromOrder, which fills the same
 * widgets, so a field added in one direction needs its counterpart in the other. Print reads the
 * widgets directly, so it shows edits not yet saved. The catalogue ids behind the combo box have
 * to be in place before an order is loaded, as the stored id is looked up among them.
 */
#include "frRadOrder1.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "RadiologyLocation.h"
#include "RadiologyOrderPrint.h"
#include "RadiologyOrderXML.h"
#include "ReferralDiagnoses.h"
#include "ReferralParts.h"
#include "ZVDropDownMonthCalendar.h"
#include "uZVTimePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIODevice>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace qor {

using namespace Referrals;

namespace {

// The list has exactly the requested number of cells, since QTreeWidgetItem gives an empty string
// for a column without text; a caller asking for 4 can index 0 to 3 without checking the size.
QStringList Row(const QTreeWidgetItem* row, int columns)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << row->text(column);
    return cells;
}

// The wanted date with the time when both are valid; null without a valid date.
QDateTime WantedMoment(const QString& dateText, const QString& timeText)
{
    const std::optional<QDate> date = ShortDate(dateText);
    if (!date)
        return {};
    QDateTime moment(*date, QTime(0, 0));
    // The time is a fraction of a day: 14:30 is 14.5 / 24 = 0.604166..., which times 86400000
    // rounds to 52200000 ms. Rounding instead of truncating keeps a fraction slightly below the
    // true value from landing a millisecond early. Without a readable time the moment stays at
    // midnight.
    if (const std::optional<double> time = TextToTimeOfDay(timeText))
        moment = moment.addMSecs(qint64(std::llround(*time * 86400000.0)));
    return moment;
}

// Gives midnight of the day, or a null QDateTime when ShortDate finds no date in the text.
QDateTime DateOfText(const QString& text)
{
    const std::optional<QDate> date = ShortDate(text);
    return date ? QDateTime(*date, QTime(0, 0)) : QDateTime();
}

} // namespace

RadiologyOrder TZVRadiologyOrder1::OrderFromFields() const
{
    RadiologyOrder order;
    // Entry 0 of the box is "[None]", so box index 3 means m_catalogueIds[2]. "[None]" gives -1
    // and an empty selection -2; both fail the range check and leave catId unset.
    if (const int entry = m_comboLists->currentIndex() - 1; entry >= 0 && entry < m_catalogueIds.size())
        order.catId = m_catalogueIds[entry];
    order.anamnesis = m_anamnesis->toPlainText();
    order.previousExamination = m_previousExam->toPlainText();
    order.questionAtIssue = m_question->toPlainText();
    order.referralComment = m_referral->toPlainText();
    order.urgent = m_urgent->isChecked();
    order.images = m_images->isChecked();
    order.preliminaryAnswer = m_preliminary->isChecked();
    order.patientInfo.pregnant = m_pregnant->isChecked();
    order.patientInfo.lastMenstruation = m_lastMenstruation->text();
    // Zero in the spin box counts as not filled in: the optional stays unset, and FieldsFromOrder
    // skips an unset one. The weight works the same way.
    if (m_length->value() > 0)
        order.patientInfo.length = float(m_length->value());
    if (m_weight->value() > 0)
        order.patientInfo.weight = float(m_weight->value());
    order.patientInfo.creatinine.value = m_creatininValue->text();
    order.patientInfo.creatinine.date = m_creatininDate->text();
    for (const SelectedExamination& examination : SelectedExaminations()) {
        if (examination.name.isEmpty())
            continue;
        // The order keeps the location's code, not the caption shown in the list; FieldsFromOrder
        // turns it back with LocationCaption. The cost is not part of the order, and loading sets
        // none.
        order.examinations << RequestedExamination{examination.name,
                                                   examination.code,
                                                   LocationCode(examination.locationCaption),
                                                   examination.locationRequired,
                                                   examination.creatininRequired,
                                                   examination.measureRequired,
                                                   examination.creatininDays};
    }
    order.diagnoses = m_diagnoses->Diagnoses();
    for (int index = 0; index < m_medication->topLevelItemCount(); ++index) {
        const QStringList cells = Row(m_medication->topLevelItem(index), 4);
        if (!cells[0].isEmpty())
            order.medications << RadiologyMedication{cells[0], cells[1], cells[2], cells[3]};
    }
    // OLE dates count days from 30 December 1899, so the comparison with 0 leaves out midnight of
    // that day and everything earlier.
    if (const QDateTime wanted = WantedMoment(m_wantedDate->text(), m_wantedTime->text());
        wanted.isValid() && DateTimeToOleDate(wanted) > 0)
        order.requestedExaminationDate = wanted;
    return order;
}

void TZVRadiologyOrder1::SaveToStream(QIODevice& stream)
{
    stream.write(WriteRadiologyOrder(OrderFromFields()));
}

void TZVRadiologyOrder1::FieldsFromOrder(const RadiologyOrder& order)
{
    // An id found at position 2 selects entry 3, after "[None]". An id that is not in the list
    // selects nothing (-1), which is distinct from "[None]" at 0. An order without catId leaves
    // the box as it stands.
    if (order.catId)
        m_comboLists->setCurrentIndex(m_catalogueIds.contains(*order.catId) ? int(m_catalogueIds.indexOf(*order.catId)) + 1 : -1);
    m_anamnesis->setPlainText(MemoText(order.anamnesis));
    m_previousExam->setPlainText(MemoText(order.previousExamination));
    m_question->setPlainText(MemoText(order.questionAtIssue));
    m_referral->setPlainText(MemoText(order.referralComment));
    m_urgent->setChecked(order.urgent);
    m_images->setChecked(order.images);
    m_preliminary->setChecked(order.preliminaryAnswer);
    for (const RequestedExamination& stored : order.examinations) {
        SelectedExamination examination;
        examination.name = stored.name;
        examination.code = stored.code;
        examination.locationCaption = LocationCaption(stored.location);
        examination.locationRequired = stored.requestedLocation;
        examination.creatininRequired = stored.requestedCreatinin;
        examination.creatininDays = stored.maxCreatininAge;
        examination.measureRequired = stored.requestedMeasure;
        AppendExamination(examination);
    }
    for (const RadiologyMedication& medication : order.medications)
        AppendMedication(medication.medication, medication.dosage, NormalizedShortDate(medication.startDate),
                         NormalizedShortDate(medication.endDate));
    for (const Diagnosis& diagnosis : order.diagnoses)
        m_diagnoses->Append(diagnosis);
    const RadiologyPatientInfo& patient = order.patientInfo;
    m_pregnant->setChecked(patient.pregnant);
    // Text that is not a date reaches the control as a null QDate here, while an unreadable
    // creatinine date further down stops the load with an XmlError.
    if (!patient.lastMenstruation.isEmpty())
        m_lastMenstruation->SetDate(DateOfText(patient.lastMenstruation).date());
    if (patient.length)
        m_length->setValue(*patient.length);
    if (patient.weight)
        m_weight->setValue(*patient.weight);
    m_creatininValue->setText(patient.creatinine.value);
    if (!patient.creatinine.date.isEmpty()) {
        const std::optional<QDate> date = ShortDate(patient.creatinine.date);
        if (!date)
            throw XmlError(QStringLiteral("The creatinine date '%1' is not a date").arg(patient.creatinine.date));
        m_creatininDate->SetDate(*date);
    }
    if (order.requestedExaminationDate.isValid()) {
        m_wantedDate->SetDate(order.requestedExaminationDate.date());
        // Reverses WantedMoment: 14:30 is 52200000 ms after midnight, and divided by 86400000 that
        // gives the day fraction 0.604166... again.
        m_wantedTime->SetTime(order.requestedExaminationDate.time().msecsSinceStartOfDay() / 86400000.0);
    }
    // Comes after the stored examinations have been appended; with none in the list the button is
    // disabled.
    m_examRemove->setEnabled(m_examinations->topLevelItemCount() > 0);
}

void TZVRadiologyOrder1::LoadFromStream(QIODevice& stream)
{
    m_loading = true;
    try {
        FieldsFromOrder(ReadRadiologyOrder(stream.readAll()));
    } catch (...) {
        // Without this a failed load would leave the editor in its loading state until a later
        // load succeeded. The exception still goes on to the caller.
        m_loading = false;
        throw;
    }
    // Has to follow the last field, so that filling the widgets does not count as an edit, and
    // runs while m_loading is still set.
    ResetModified();
    m_loading = false;
}

void TZVRadiologyOrder1::Print()
{
    OrderPrintValues values;
    values.anamnesis = m_anamnesis->toPlainText();
    values.previousExamination = m_previousExam->toPlainText();
    values.question = m_question->toPlainText();
    values.preliminaryResult = m_preliminary->isChecked();
    values.urgent = m_urgent->isChecked();
    values.imagesWanted = m_images->isChecked();
    values.wantedDate = WantedMoment(m_wantedDate->text(), m_wantedTime->text());
    values.referralComment = m_referral->toPlainText();
    values.length = RoundHalfEven(m_length->value());
    values.weight = RoundHalfEven(m_weight->value());
    values.lastMenstruation = DateOfText(m_lastMenstruation->text());
    values.pregnant = m_pregnant->isChecked();
    values.creatininValue = m_creatininValue->text();
    values.creatininUnit = kCreatininUnit;
    values.creatininDate = DateOfText(m_creatininDate->text());
    // Costs are whole ten-thousandths: 1255000 prints as 125.50, with the locale's decimal sign.
    // An examination without a cost gets an empty text, not 0.00.
    for (const SelectedExamination& examination : SelectedExaminations())
        values.examinations << OrderPrintValues::Examination{examination.name, examination.code, examination.locationCaption,
                                                             examination.cost
                                                                 ? QLocale().toString(double(*examination.cost) / 10000.0, 'f', 2)
                                                                 : QString()};
    for (int index = 0; index < m_medication->topLevelItemCount(); ++index) {
        const QStringList cells = Row(m_medication->topLevelItem(index), 4);
        values.medications << OrderPrintValues::Medication{cells[0], cells[1], DateOfText(cells[2]), DateOfText(cells[3])};
    }
    values.diagnoses = m_diagnoses->Diagnoses();
    const OrderPrintSets sets = BuildOrderPrintSets(values);
    // The report receives plain pointers into sets, which therefore has to live until PrintReport
    // returns. The order view prints the same report with the same set names, so a change here
    // concerns its Print as well.
    PrintReport(Party(), kRadiologyOrderReport, GetReceiverAddressID(), {sets.orderInfo.get(), QStringLiteral("OrderInfo")},
                {{sets.examinations.get(), QStringLiteral("Examinations")},
                 {sets.medication.get(), QStringLiteral("Medication")},
                 {sets.diagnoses.get(), QStringLiteral("Diagnoses")}},
                DocumentInfo());
}

} // namespace qor
