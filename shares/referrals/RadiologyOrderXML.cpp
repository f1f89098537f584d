/*
 * Converts a radiology order between its struct and XML bytes. One writer and one reader handle
 * each nested part (medications, patient details, requested examinations), and WriteRadiologyOrder
 * and ReadOrder call them in between the plain fields. The two sides mirror each other: what a
 * writer may leave out, its reader has to accept as absent, so a change to one side usually needs
 * the matching change on the other.
 */
#include "RadiologyOrderXML.h"

#include "XmlValue.h"

namespace qor::Referrals {

namespace {

const QString kRootName = QStringLiteral("QorRadiologyOrder");

void WriteMedications(TXMLMedicationList list, const QList<RadiologyMedication>& medications)
{
    for (const RadiologyMedication& medication : medications) {
        // Each medication becomes a row with all four fields set, empty ones included.
        TXMLMedication item = list.Add();
        item.SetMedication(medication.medication);
        // ReadMedications uses this same spelling, "Doasage", in its check for repeats; the names
        // have to agree.
        item.SetDoasage(medication.dosage);
        item.SetStartDate(medication.startDate);
        item.SetEndDate(medication.endDate);
    }
}

void WritePatientInfo(TXMLPatientInfo node, const RadiologyPatientInfo& info)
{
    // Tests whether a length is present, not how large it is, so a length of 0 is still written.
    if (info.length)
        node.SetLength(*info.length);
    if (info.weight)
        node.SetWeight(*info.weight);
    node.SetPregnant(info.pregnant);
    if (!info.lastMenstruation.isEmpty())
        node.SetLastMenstruation(info.lastMenstruation);
    // The value decides for the whole group: a unit or date without a value is not written and is
    // lost when the order is read back.
    if (!info.creatinine.value.isEmpty()) {
        TXMLCreatinin creatinine = node.Creatinin();
        creatinine.SetValue(info.creatinine.value);
        creatinine.SetUnit(info.creatinine.unit);
        creatinine.SetDate(info.creatinine.date);
    }
}

void WriteExaminations(TXMLRequestedExaminationList list, const QList<RequestedExamination>& examinations)
{
    for (const RequestedExamination& examination : examinations) {
        TXMLRequestedExamination item = list.Add();
        item.SetName(examination.name);
        item.SetCode(examination.code);
        // Goes through the same check here as in ReadExaminations, so both directions apply one
        // rule to location codes.
        item.SetLocation(CheckedLocationCode(examination.location));
        item.SetRequestedLocation(examination.requestedLocation);
        item.SetRequestedCreatinin(examination.requestedCreatinin);
        item.SetRequestedMeasure(examination.requestedMeasure);
        item.SetMaxCreatininAge(examination.maxCreatininAge);
    }
}

QList<RadiologyMedication> ReadMedications(const TXMLMedicationList& list)
{
    QList<RadiologyMedication> medications;
    for (int i = 0; i < list.Count(); ++i) {
        TXMLMedication item = list.Items(i);
        // Checked row by row: two rows with one "StartDate" each are fine, one row with two is
        // refused.
        RefuseRepeated(item.Node(), {QStringLiteral("Medication"), QStringLiteral("Doasage"), QStringLiteral("StartDate"),
                                     QStringLiteral("EndDate")});
        medications.append({item.Medication(), item.Doasage(), item.StartDate(), item.EndDate()});
    }
    return medications;
}

RadiologyPatientInfo ReadPatientInfo(TXMLPatientInfo node)
{
    RefuseRepeated(node.Node(), {QStringLiteral("Length"), QStringLiteral("Weight"), QStringLiteral("Pregnant"),
                                 QStringLiteral("LastMenstruation"), QStringLiteral("Creatinin")});
    const auto has = [&node](const char* name) { return node.HasChild(QString::fromLatin1(name)); };
    RadiologyPatientInfo info;
    // Without the presence test an order that gives no length could not be told from one that
    // does; absent leaves the field as the struct starts it.
    if (has("Length"))
        info.length = node.Length();
    if (has("Weight"))
        info.weight = node.Weight();
    if (has("Pregnant"))
        info.pregnant = node.Pregnant();
    info.lastMenstruation = node.LastMenstruation();
    if (has("Creatinin")) {
        TXMLCreatinin creatinine = node.Creatinin();
        // The check above names the children of the patient element, so the fields inside
        // "Creatinin" need a check of their own.
        RefuseRepeated(creatinine.Node(), {QStringLiteral("Value"), QStringLiteral("Unit"), QStringLiteral("Date")});
        // Filled by position, so the order must stay value, unit, date as the struct declares
        // them.
        info.creatinine = {creatinine.Value(), creatinine.Unit(), creatinine.Date()};
    }
    return info;
}

QList<RequestedExamination> ReadExaminations(const TXMLRequestedExaminationList& list)
{
    QList<RequestedExamination> examinations;
    for (int i = 0; i < list.Count(); ++i) {
        TXMLRequestedExamination item = list.Items(i);
        RefuseRepeated(item.Node(), {QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Location"),
                                     QStringLiteral("RequestedLocation"), QStringLiteral("RequestedCreatinin"),
                                     QStringLiteral("RequestedMeasure"), QStringLiteral("MaxCreatininAge")});
        RequestedExamination examination;
        examination.name = item.Name();
        examination.code = item.Code();
        // An absent location keeps the struct's default and skips the code check; one that is
        // present must pass it.
        if (item.HasChild(QStringLiteral("Location")))
            examination.location = CheckedLocationCode(item.Location());
        examination.requestedLocation = item.RequestedLocation();
        // Read without a presence test, unlike the measure and the maximum age below, which keep
        // their defaults when absent. WriteExaminations sets all three for each row.
        examination.requestedCreatinin = item.RequestedCreatinin();
        if (item.HasChild(QStringLiteral("RequestedMeasure")))
            examination.requestedMeasure = item.RequestedMeasure();
        if (item.HasChild(QStringLiteral("MaxCreatininAge")))
            examination.maxCreatininAge = item.MaxCreatininAge();
        examinations.append(examination);
    }
    return examinations;
}

RadiologyOrder ReadOrder(TXMLRadiologyOrder root)
{
    // Diagnosis, Medication and RequestedExamination are missing from these names on purpose of
    // their kind: they are lists, and several of each are normal.
    RefuseRepeated(root.Node(), {QStringLiteral("CatID"), QStringLiteral("Anamnesis"), QStringLiteral("PreviousExamination"),
                                 QStringLiteral("QuestionAtIssue"), QStringLiteral("ReferralComment"), QStringLiteral("Urgent"),
                                 QStringLiteral("Images"), QStringLiteral("PreliminaryAnswer"), QStringLiteral("PatientInfo"),
                                 QStringLiteral("RequestedExaminationDate")});
    RadiologyOrder order;
    if (root.HasChild(QStringLiteral("CatID")))
        order.catId = root.CatID();
    order.anamnesis = root.Anamnesis();
    order.previousExamination = root.PreviousExamination();
    order.questionAtIssue = root.QuestionAtIssue();
    order.referralComment = root.ReferralComment();
    order.diagnoses = ReadDiagnoses(root.Diagnosis());
    order.medications = ReadMedications(root.Medication());
    // These three flags are read without a presence test, which is why WriteRadiologyOrder sets
    // them unconditionally, false included.
    order.urgent = root.Urgent();
    order.images = root.Images();
    order.preliminaryAnswer = root.PreliminaryAnswer();
    // An order without patient details keeps the default ones, and ReadPatientInfo is not called.
    if (root.HasChild(QStringLiteral("PatientInfo")))
        order.patientInfo = ReadPatientInfo(root.PatientInfo());
    // The test keeps an absent date from reaching the date parser, which would otherwise be asked
    // to read a text that is not there.
    if (root.HasChild(QStringLiteral("RequestedExaminationDate")))
        order.requestedExaminationDate = ReadExaminationDateTime(QStringLiteral("RequestedExaminationDate"),
                                                                 root.RequestedExaminationDate());
    order.examinations = ReadExaminations(root.RequestedExamination());
    return order;
}

} // namespace

TXMLRadiologyOrder NewQorRadiologyOrder()
{
    return ModuleRoot<TXMLRadiologyOrder>(NewModuleDocument(kRootName));
}

TXMLRadiologyOrder GetQorRadiologyOrder(XmlDocument document)
{
    return ModuleRoot<TXMLRadiologyOrder>(AdoptModuleDocument(std::move(document), kRootName));
}

QByteArray WriteRadiologyOrder(const RadiologyOrder& order)
{
    TXMLRadiologyOrder root = NewQorRadiologyOrder();
    // Written only when a category is set; ReadOrder leaves the field unset when the element is
    // absent.
    if (order.catId)
        root.SetCatID(*order.catId);
    SetTextWhenNotEmpty(root, &TXMLRadiologyOrder::SetAnamnesis, order.anamnesis);
    SetTextWhenNotEmpty(root, &TXMLRadiologyOrder::SetPreviousExamination, order.previousExamination);
    SetTextWhenNotEmpty(root, &TXMLRadiologyOrder::SetQuestionAtIssue, order.questionAtIssue);
    SetTextWhenNotEmpty(root, &TXMLRadiologyOrder::SetReferralComment, order.referralComment);
    WriteDiagnoses(root.Diagnosis(), order.diagnoses);
    WriteMedications(root.Medication(), order.medications);
    root.SetUrgent(order.urgent);
    root.SetImages(order.images);
    root.SetPreliminaryAnswer(order.preliminaryAnswer);
    // Called for each order, even one with no patient details filled in, because the Pregnant
    // value is written regardless.
    WritePatientInfo(root.PatientInfo(), order.patientInfo);
    // An invalid date stands for no requested date and writes no element.
    if (order.requestedExaminationDate.isValid())
        root.SetRequestedExaminationDate(DateTimeToXml(order.requestedExaminationDate));
    WriteExaminations(root.RequestedExamination(), order.examinations);
    // Saving comes last, since it takes the document as filled up to this point.
    return SaveReferralDocument(root.OwnerDocument());
}

RadiologyOrder ReadRadiologyOrder(const QByteArray& bytes)
{
    return ReadReferralDocument<RadiologyOrder>(bytes, kRootName, QStringLiteral("The radiology order"),
                                                [](ModuleXmlDocumentPtr document) {
                                                    // The document is moved into the typed root, so the
                                                    // callback must not use it afterwards.
                                                    return ReadOrder(ModuleRoot<TXMLRadiologyOrder>(std::move(document)));
                                                });
}

} // namespace qor::Referrals
