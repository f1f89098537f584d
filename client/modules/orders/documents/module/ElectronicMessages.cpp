/*
 * Turns the XML of an electronic document into the matching element of an outgoing message. The
 * file extension selects a kind, which names the expected root element and the function that
 * builds its copy rules. Copy then walks those rules recursively and appends the elements they
 * name to the message. Elements without a rule are left out, so the rule tables define what a
 * receiver gets.
 */
#include "ElectronicMessages.h"

#include "DocumentCodes.h"
#include "QorMessageBody.h"
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlValue.h"

#include <vector>

namespace qor {

namespace {

// How an element of the electronic document goes into the message body.
enum class TCopy {
    NonEmpty, // when present and its text is not empty
    Present,  // when present, also empty
    Always,   // its text, empty when absent
    Boolean,  // its value, false when absent
    Items,    // every element of the name, each by the child rules
    Element,  // when present, by the child rules
};

// One element to copy. The children are used by Items and Element only; the other ways of copying
// take just the text.
struct TCopyRule {
    QString source;
    QString target;
    TCopy copy;
    std::vector<TCopyRule> children = {};
};

// For the usual case in which the element keeps its name in the message.
TCopyRule Same(const char* name, TCopy copy, std::vector<TCopyRule> children = {})
{
    const QString text = QString::fromLatin1(name);
    return {text, text, copy, std::move(children)};
}

// Appends in the order of the rules, whatever the order in the source, so moving a rule moves its
// element in the message.
void Copy(const XmlNode& from, XmlNode to, const std::vector<TCopyRule>& rules)
{
    for (const TCopyRule& rule : rules) {
        // Finds the first element of the name only. If a document repeats an element, the later
        // ones are ignored unless the rule is Items, which does its own search.
        const XmlNode child = from.FirstChildElement(rule.source);
        switch (rule.copy) {
        case TCopy::NonEmpty:
            if (!child.IsNull() && !child.Text().isEmpty())
                to.AppendElement(rule.target).SetText(child.Text());
            break;
        case TCopy::Present:
            if (!child.IsNull())
                to.AppendElement(rule.target).SetText(child.Text());
            break;
        case TCopy::Always:
            to.AppendElement(rule.target).SetText(child.IsNull() ? QString() : child.Text());
            break;
        case TCopy::Boolean:
            // Blanks around the value are cut off before it is read. The element is written even
            // when the source has none, so a receiver finds an explicit false.
            to.AppendElement(rule.target).SetText(BoolToXml(!child.IsNull() && XmlToBool(child.Text().trimmed())));
            break;
        case TCopy::Items:
            // Each source element gets its own target element, even if none of its children is
            // copied. Two Diagnosis elements give two in the message, in the same order.
            for (const XmlNode& item : from.ChildElements(rule.source))
                Copy(item, to.AppendElement(rule.target), rule.children);
            break;
        case TCopy::Element:
            // The element is created before its children are looked at, so an empty one in the
            // source arrives as an empty one.
            if (!child.IsNull())
                Copy(child, to.AppendElement(rule.target), rule.children);
            break;
        }
    }
}

// Shared by the radiology order and the general referral; a change here alters both messages. A
// Diagnosis with an empty Code and no Name arrives with just an empty Name.
std::vector<TCopyRule> ReferralTexts()
{
    return {Same("Anamnesis", TCopy::NonEmpty), Same("PreviousExamination", TCopy::NonEmpty),
            Same("QuestionAtIssue", TCopy::NonEmpty), Same("ReferralComment", TCopy::NonEmpty),
            Same("Diagnosis", TCopy::Items, {Same("Code", TCopy::NonEmpty), Same("Name", TCopy::Always)})};
}

std::vector<TCopyRule> RadiologyOrderRules()
{
    std::vector<TCopyRule> rules = ReferralTexts();
    rules.push_back(Same("Medication", TCopy::Items,
                         {Same("Medication", TCopy::Always),
                          {QStringLiteral("Doasage"), QStringLiteral("Dosage"), TCopy::NonEmpty},
                          Same("StartDate", TCopy::NonEmpty),
                          Same("EndDate", TCopy::NonEmpty)}));
    // As Boolean rules, all three flags appear in each order, with false for those the document
    // lacks.
    for (const char* flag : {"Urgent", "Images", "PreliminaryAnswer"})
        rules.push_back(Same(flag, TCopy::Boolean));
    // Present keeps empty elements, so a field left blank in the document remains distinguishable
    // from one that is absent. Within Creatinin, Value is written in any case.
    rules.push_back(Same("PatientInfo", TCopy::Element,
                         {Same("Length", TCopy::Present), Same("Weight", TCopy::Present), Same("Pregnant", TCopy::Present),
                          Same("LastMenstruation", TCopy::Present),
                          Same("Creatinin", TCopy::Element,
                               {Same("Value", TCopy::Always), Same("Unit", TCopy::Present), Same("Date", TCopy::Present)})}));
    rules.push_back(Same("RequestedExaminationDate", TCopy::NonEmpty));
    rules.push_back(Same("RequestedExamination", TCopy::Items,
                         {Same("Name", TCopy::Always), Same("Code", TCopy::NonEmpty), Same("Location", TCopy::NonEmpty)}));
    return rules;
}

std::vector<TCopyRule> RadiologyResultRules()
{
    // Puts Name and Code in front of the given rules. The parameter is a copy, so its rules can be
    // moved out.
    const auto named = [](std::vector<TCopyRule> more) {
        std::vector<TCopyRule> rules{Same("Name", TCopy::Always), Same("Code", TCopy::NonEmpty)};
        for (TCopyRule& rule : more)
            rules.push_back(std::move(rule));
        return rules;
    };
    // Nests three levels: an examination holds methods, and a method holds findings. Each level
    // starts with Name and Code and may repeat.
    return {Same("Status", TCopy::NonEmpty),
            Same("PerformedExamination", TCopy::Items,
                 named({Same("Location", TCopy::NonEmpty), Same("Date", TCopy::NonEmpty), Same("Comment", TCopy::NonEmpty),
                        Same("ExamninationReference", TCopy::NonEmpty),
                        Same("Method", TCopy::Items, named({Same("Findings", TCopy::Items, named({}))}))})),
            Same("MedicalOpinion", TCopy::NonEmpty)};
}

std::vector<TCopyRule> GeneralReferralRules()
{
    std::vector<TCopyRule> rules = ReferralTexts();
    rules.push_back(Same("Urgent", TCopy::Boolean));
    return rules;
}

std::vector<TCopyRule> GeneralReferralAnswerRules()
{
    return {Same("QuestionAtIssue", TCopy::NonEmpty), Same("Status", TCopy::NonEmpty), Same("Answer", TCopy::NonEmpty)};
}

} // namespace

// Returns false for an extension outside the table and leaves the message untouched, so the caller
// can drop it. Content of the wrong kind throws instead.
bool FillElectronicMessage(QorMessage::TXMLQorMessage& message, const QString& extension, const QByteArray& content,
                           const QorMessage::DocumentMessage& document)
{
    struct TKind {
        const char* extension;
        const char* root;
        // A function rather than a finished list, so only the rules of the matching kind are
        // built.
        std::vector<TCopyRule> (*rules)();
    };
    static const TKind kinds[] = {
        {kRadiologyOrderExtension, "QorRadiologyOrder", RadiologyOrderRules},
        {kRadiologyResultExtension, "QorRadiologyResult", RadiologyResultRules},
        {kGeneralReferralExtension, "QorGeneralReferral", GeneralReferralRules},
        {kGeneralReferralAnswerExtension, "QorGeneralReferralAnswer", GeneralReferralAnswerRules},
    };
    for (const TKind& kind : kinds) {
        // Only blanks around the given extension are forgiven; upper and lower case must match the
        // table.
        if (extension.trimmed() != QLatin1String(kind.extension))
            continue;
        const QString root = QString::fromLatin1(kind.root);
        const XmlDocument source = XmlDocument::Parse(content);
        // Checked before the body is touched, so a document whose content doesn't fit its
        // extension leaves no half-filled message behind.
        if (source.Root().LocalName() != root)
            throw XmlError(QStringLiteral("The electronic document is no %1").arg(root));
        QorMessage::TXMLBody body = message.Body();
        // Only the chosen accessor runs, and its result is converted to the common document type,
        // so the two calls below serve all four kinds. The last branch takes whatever root is
        // left; a kind added to the table needs its own branch here, or its content would land in
        // QorGeneralReferralAnswer.
        const QorMessage::TXMLQorDocumentType element = root == QLatin1String("QorRadiologyOrder")
                                                            ? QorMessage::TXMLQorDocumentType(body.QorRadiologyOrder())
                                                        : root == QLatin1String("QorRadiologyResult")
                                                            ? QorMessage::TXMLQorDocumentType(body.QorRadiologyResult())
                                                        : root == QLatin1String("QorGeneralReferral")
                                                            ? QorMessage::TXMLQorDocumentType(body.QorGeneralReferral())
                                                            : QorMessage::TXMLQorDocumentType(body.QorGeneralReferralAnswer());
        // The common document fields go in first, and Copy appends the kind's own elements after
        // them.
        QorMessage::FillQorDocument(element, document);
        Copy(source.Root(), element.Node(), kind.rules());
        return true;
    }
    return false;
}

} // namespace qor
