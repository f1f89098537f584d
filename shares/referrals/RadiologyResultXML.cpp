/*
 * Converts a radiology result between plain values and XML bytes. Writing starts a new document,
 * descends from examinations through methods to findings while adding nodes, and serialises at the
 * end. Reading parses and checks the root first, then walks the same tree, refusing repeated
 * single elements at each level before taking values. A failure at any depth throws, so neither
 * direction hands back a partial result.
 */
#include "RadiologyResultXML.h"

#include "XmlValue.h"

namespace qor::Referrals {

namespace {

const QString kRootName = QStringLiteral("QorRadiologyResult");

// Name always, Code only when not empty: the shape of methods and findings.
template <class Node>
void WriteNameAndCode(Node& node, const QString& name, const QString& code)
{
    node.SetName(name);
    // Node is deduced from both the node and the setter pointer, so SetCode has to be declared by
    // the node class itself; one inherited from a base would not compile here.
    SetTextWhenNotEmpty(node, &Node::SetCode, code);
}

template <class Node>
void RefuseRepeatedNameAndCode(Node& node)
{
    // A method's Findings are left off the names because they may repeat.
    RefuseRepeated(node.Node(), {QStringLiteral("Name"), QStringLiteral("Code")});
}

void WriteMethods(TXMLMethodList list, const QList<RadiologyMethod>& methods)
{
    for (const RadiologyMethod& method : methods) {
        TXMLMethod item = list.Add();
        WriteNameAndCode(item, method.name, method.code);
        TXMLFindingsList findings = item.Findings();
        for (const RadiologyFinding& finding : method.findings) {
            TXMLFindings findingItem = findings.Add();
            WriteNameAndCode(findingItem, finding.name, finding.code);
        }
    }
}

void WriteExamination(TXMLPerformedExamination item, const PerformedExamination& examination)
{
    WriteNameAndCode(item, examination.name, examination.code);
    // The writer applies the reader's check, so a text such as "left" throws here and no bytes are
    // returned.
    item.SetLocation(CheckedLocationCode(examination.location));
    // A null date must leave the element out: the reader takes a missing Date as null but refuses
    // an empty one.
    if (examination.date.isValid())
        item.SetDate(DateTimeToXml(examination.date));
    SetTextWhenNotEmpty(item, &TXMLPerformedExamination::SetComment, examination.comment);
    SetTextWhenNotEmpty(item, &TXMLPerformedExamination::SetExamninationReference, examination.reference);
    WriteMethods(item.Method(), examination.methods);
}

QList<RadiologyMethod> ReadMethods(const TXMLMethodList& list)
{
    QList<RadiologyMethod> methods;
    for (int i = 0; i < list.Count(); ++i) {
        TXMLMethod item = list.Items(i);
        RefuseRepeatedNameAndCode(item);
        RadiologyMethod method{item.Name(), item.Code(), {}};
        const TXMLFindingsList findings = item.Findings();
        for (int j = 0; j < findings.Count(); ++j) {
            TXMLFindings finding = findings.Items(j);
            RefuseRepeatedNameAndCode(finding);
            method.findings.append({finding.Name(), finding.Code()});
        }
        methods.append(method);
    }
    return methods;
}

PerformedExamination ReadExamination(TXMLPerformedExamination item)
{
    RefuseRepeated(item.Node(), {QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Location"),
                                 QStringLiteral("Date"), QStringLiteral("Comment"), QStringLiteral("ExamninationReference")});
    PerformedExamination examination;
    examination.name = item.Name();
    examination.code = item.Code();
    // HasChild separates a missing element from an empty one: without Location the default "N"
    // stays, while an empty Location goes to the check and throws.
    if (item.HasChild(QStringLiteral("Location")))
        examination.location = CheckedLocationCode(item.Location());
    if (item.HasChild(QStringLiteral("Date")))
        examination.date = ReadExaminationDateTime(QStringLiteral("Date"), item.Date());
    examination.comment = item.Comment();
    examination.reference = item.ExamninationReference();
    examination.methods = ReadMethods(item.Method());
    return examination;
}

RadiologyResult ReadResult(TXMLQorRadiologyResultType root)
{
    RefuseRepeated(root.Node(), {QStringLiteral("Status"), QStringLiteral("MedicalOpinion")});
    RadiologyResult result;
    result.status = root.Status().trimmed();
    const TXMLPerformedExaminationList examinations = root.PerformedExamination();
    // Examinations without a name are kept here, although writing the same result again would drop
    // them.
    for (int i = 0; i < examinations.Count(); ++i)
        result.examinations.append(ReadExamination(examinations.Items(i)));
    result.medicalOpinion = root.MedicalOpinion();
    return result;
}

} // namespace

TXMLQorRadiologyResultType NewQorRadiologyResult()
{
    return ModuleRoot<TXMLQorRadiologyResultType>(NewModuleDocument(kRootName));
}

TXMLQorRadiologyResultType GetQorRadiologyResult(XmlDocument document)
{
    return ModuleRoot<TXMLQorRadiologyResultType>(AdoptModuleDocument(std::move(document), kRootName));
}

QByteArray WriteRadiologyResult(const RadiologyResult& result)
{
    TXMLQorRadiologyResultType root = NewQorRadiologyResult();
    // Trimming comes before the emptiness test, so a status of " " writes no element.
    SetTextWhenNotEmpty(root, &TXMLQorRadiologyResultType::SetStatus, result.status.trimmed());
    TXMLPerformedExaminationList examinations = root.PerformedExamination();
    for (const PerformedExamination& examination : result.examinations) {
        if (!examination.name.isEmpty())
            WriteExamination(examinations.Add(), examination);
    }
    SetTextWhenNotEmpty(root, &TXMLQorRadiologyResultType::SetMedicalOpinion, result.medicalOpinion);
    return SaveReferralDocument(root.OwnerDocument());
}

RadiologyResult ReadRadiologyResult(const QByteArray& bytes)
{
    // Parsing and the root check run inside this call, so their errors and those of ReadResult all
    // get the title in front.
    return ReadReferralDocument<RadiologyResult>(
        bytes, kRootName, QStringLiteral("The radiology result"),
        [](ModuleXmlDocumentPtr document) { return ReadResult(ModuleRoot<TXMLQorRadiologyResultType>(std::move(document))); });
}

} // namespace qor::Referrals
