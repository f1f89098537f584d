/*
 * Fills the database with one demo child's examinations, written as the "Child health" casebook's
 * author. Each examination becomes a document in which every result is first set as expected and
 * then overwritten where a deviation is listed. The document is stored as the first version of a
 * data row, together with the examination type and comment. Nothing is written if the author or
 * child is missing, or if the table already has rows.
 */
#include "ChildDevelopDemoData.h"

#include "ChildDevelopmentXSD.h"
#include "ChildDevelopments.h"
#include "Clock.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using ChildDevelop::CheckupGroup;

const auto kChildCodeNumber = QStringLiteral("201509014419");

struct DemoExam {
    int examType;
    QDate date;
    const char16_t* comment;
};

const DemoExam kExams[] = {
    {1, {2015, 9, 29}, u"Välmående pojke, ammas."},
    {2, {2015, 10, 20}, u""},
    {3, {2016, 3, 1}, u"Börjat med smakportioner."},
    {4, {2016, 5, 2}, u""},
    {5, {2016, 7, 1}, u"Kryper sedan två veckor."},
    {6, {2017, 3, 1}, u"Språket följs upp vid 2,5 år.\r\nFöräldrarna läser mycket för honom."},
    {7, {2018, 4, 3}, u"Språket har kommit i kapp."},
    {8, {2019, 9, 3}, u""},
    {9, {2021, 2, 2}, u"Inför skolstart: inga anmärkningar."},
};

// A result that differs from the expected one, with the examiner's remark.
struct DemoDeviation {
    int examType;
    CheckupGroup group;
    // Zero-based position within the group, which must exist in the document of that examination
    // type.
    int index;
    const char16_t* value;
    const char16_t* comment;
};

// For examination type 6, the first item of CommunicationAndPlay gets "-" and its comment, while
// the other items keep the expected code.
const DemoDeviation kDeviations[] = {
    {6, CheckupGroup::CommunicationAndPlay, 0, u"-", u"Säger ungefär fem ord."},
    {7, CheckupGroup::Audio, 1, u"X", u"Vaxpropp, åtgärdad."},
};

// Every item as expected: the first code after the blank one ("+", "0", "R").
void WriteExpectedResults(TXMLChildDevelopmentXSD& document)
{
    // Code 0 of each group is the blank one, hence value(1).
    for (CheckupGroup group : ChildDevelop::AllGroups()) {
        TXMLCheckupItemList& items = document.Group(group);
        for (int index = 0; index < items.Count(); ++index)
            items.Items(index).SetValue(ChildDevelop::GroupResultCodes(group).value(1));
    }
}

void WriteDeviations(TXMLChildDevelopmentXSD& document, int examType)
{
    for (const DemoDeviation& deviation : kDeviations)
        if (deviation.examType == examType) {
            TXMLCheckupItem item = document.Group(deviation.group).Items(deviation.index);
            item.SetValue(QString::fromUtf16(deviation.value));
            item.SetComment(QString::fromUtf16(deviation.comment));
            item.SetRemark(true);
        }
}

QByteArray DemoDocument(int examType)
{
    TXMLChildDevelopmentXSD document = NewExaminationDocument(examType);
    WriteExpectedResults(document);
    // Deviations go last, since the step before sets a value on every item and would overwrite
    // them.
    WriteDeviations(document, examType);
    return document.ToBytes();
}

} // namespace

void AddChildDevelopmentDemoData(Database& database)
{
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("Child health"));
    const QVariant childId = SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"))
                                 .Bind(QStringLiteral("code"), kChildCodeNumber)
                                 .ExecScalar();
    const DataRowTable table(ChildDevelopmentEngine().Module());
    // A single existing row is enough to stop here, so a second run adds no duplicates.
    if (!author.IsComplete() || childId.isNull() || HasRows(database, table))
        return;
    for (const DemoExam& exam : kExams) {
        // Examinations dated after today are left out, so the child has no results from the
        // future; one dated today is kept.
        if (exam.date > Now().date())
            continue;
        const QString comment = QString::fromUtf16(exam.comment);
        // Each examination is timed at 10:00 on its day. The values in braces are the row's own
        // fields in order: type, document, comment. An empty comment is stored as a null value,
        // not as an empty string.
        table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, childId.toInt(),
                                                                     QDateTime(exam.date, QTime(10, 0))),
                                                    {exam.examType, QString::fromUtf8(DemoDocument(exam.examType)),
                                                     comment.isEmpty() ? QVariant() : QVariant(comment)}));
    }
}

} // namespace qor
