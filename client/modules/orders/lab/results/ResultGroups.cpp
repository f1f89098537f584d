/*
 * Converts between the recordsets of an order or result and the nested groups and lines that an
 * editor works on. A new result starts from the order's items, a stored one from its own rows, and
 * lines picked later are added to a matching group. Writing turns the list back into rows and
 * numbers the groups afresh, so the position in the list decides a group's id and stored ids are
 * not kept. The functions share no state, but they move the cursors of the recordsets passed to
 * them.
 */
#include "ResultGroups.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"

#include <algorithm>

namespace qor {

namespace {

using namespace LabFacade::Fields;

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Keeps "nothing entered" as null instead of empty text.
void SetTextOrNull(DataSet& rows, const QString& field, const QString& text)
{
    if (text.isEmpty())
        rows.FieldByName(field).Clear();
    else
        rows.FieldByName(field).SetAsString(text);
}

// A default QDateTime is invalid, so a group that was given no reported time is stored with null.
void SetMomentOrNull(DataSet& rows, const QString& field, const QDateTime& moment)
{
    if (moment.isValid())
        rows.FieldByName(field).SetAsDateTime(moment);
    else
        rows.FieldByName(field).Clear();
}

// Group and line rows carry the same key pair; null variants leave both fields null for a new
// result.
void SetKey(DataSet& rows, const QVariant& dataRowId, const QVariant& version)
{
    rows.FieldByName(kDataRowID).SetValue(dataRowId);
    rows.FieldByName(kVersion).SetValue(version);
}

} // namespace

TResultGroups GroupsFromOrder(DataSet& items, const QDateTime& workingDate,
                              const std::function<QString(const QString& analysis)>& unitOf)
{
    // Carries the group's three values beside each line until the sort has brought equal ones
    // together.
    struct OrderLine {
        QString specimen;
        QString location;
        QDateTime sampleTime;
        TAnaOrderRec line;
    };
    QList<OrderLine> lines;
    for (items.First(); !items.Eof(); items.Next()) {
        // Items without a sample time all get the same moment, so those with equal specimen and
        // location share one group.
        const QDateTime sampled = items.FieldByName(kSampleTime).IsNull() ? workingDate
                                                                          : items.FieldByName(kSampleTime).AsDateTime();
        // Result, status and comment stay empty, and the pathological mark keeps its default kNo.
        TAnaOrderRec line;
        line.analysis = TextOf(items, kAnalysis);
        line.externalCode = TextOf(items, kExternalCode);
        line.unit = unitOf(line.analysis);
        lines << OrderLine{TextOf(items, kSpecimen), TextOf(items, kLocation), sampled, line};
    }
    // The loop below compares a line with the last group alone, so equal lines must be adjacent.
    // With Blood, Urine, Blood in the order, skipping the sort would give three groups instead of
    // two. The stable sort keeps the order's own sequence within a group.
    std::stable_sort(lines.begin(), lines.end(), [](const OrderLine& a, const OrderLine& b) {
        return std::tie(a.specimen, a.location, a.sampleTime) < std::tie(b.specimen, b.location, b.sampleTime);
    });
    TResultGroups groups;
    for (const OrderLine& line : lines) {
        // The test for an empty list comes first because last() needs an element. Texts are
        // compared exactly, so "Blood" and "Blood " form two groups here, unlike in AddLine.
        if (groups.isEmpty() || groups.last().specimen != line.specimen || groups.last().location != line.location ||
            groups.last().sampleTime != line.sampleTime)
            groups << TSampleOrderRec{line.specimen, line.location, -1, QString(), line.sampleTime, QDateTime(), {}};
        groups.last().lines << line.line;
    }
    return groups;
}

TResultGroups GroupsFromResult(DataSet& groupRows, DataSet& lineRows)
{
    TResultGroups groups;
    for (groupRows.First(); !groupRows.Eof(); groupRows.Next()) {
        TSampleOrderRec group{TextOf(groupRows, kSpecimen),
                              TextOf(groupRows, kLocation),
                              -1,
                              TextOf(groupRows, kGroupComment),
                              groupRows.FieldByName(kSampleTime).AsDateTime(),
                              groupRows.FieldByName(kReportedTime).AsDateTime(),
                              {}};
        const int groupId = groupRows.FieldByName(kGroupID).AsInteger();
        // The line cursor starts again for each group: 3 groups and 20 lines mean 60 rows read.
        // Lines may therefore be stored in any order, but one whose GroupID matches no group is
        // left out.
        for (lineRows.First(); !lineRows.Eof(); lineRows.Next()) {
            if (lineRows.FieldByName(kGroupID).AsInteger() != groupId)
                continue;
            TAnaOrderRec line;
            line.analysis = TextOf(lineRows, kAnalysis);
            line.result = TextOf(lineRows, kResult);
            line.unit = TextOf(lineRows, kUnit);
            line.range = TextOf(lineRows, kRange);
            line.externalCode = TextOf(lineRows, kExternalCode);
            // Null is a third state beside true and false; WriteGroups turns kNotStated back into
            // null.
            const Field& pathological = lineRows.FieldByName(kPathological);
            line.pathological = pathological.IsNull() ? TAnaOrderRec::kNotStated
                                                      : (pathological.AsBoolean() ? TAnaOrderRec::kYes : TAnaOrderRec::kNo);
            line.analysisComment = TextOf(lineRows, kAnalysisComment);
            // Kept so that WriteGroups can store the attachment under the same id; 0 counts as
            // none there.
            line.resultExtId = lineRows.FieldByName(kResultExtID).AsInteger();
            line.status = TextOf(lineRows, kStatus);
            line.resultText = TextOf(lineRows, kResultText);
            line.image = lineRows.FieldByName(kResultImage).AsBytes();
            group.lines << line;
        }
        groups << group;
    }
    return groups;
}

int AddLine(TResultGroups& groups, const TAnaOrderRec& line, const QString& specimen, const QDateTime& workingDate)
{
    // Location and sample time play no part in the match: with two Blood groups sampled at
    // different times, the line goes to the first. Case does count.
    for (int i = 0; i < int(groups.size()); ++i) {
        if (groups[i].specimen.trimmed() == specimen.trimmed()) {
            groups[i].lines << line;
            return i;
        }
    }
    // With three groups and no match, the new one gets index 3, which is the answer.
    groups << TSampleOrderRec{specimen, QString(), -1, QString(), workingDate, QDateTime(), {line}};
    return int(groups.size()) - 1;
}

void WriteGroups(const TResultGroups& groups, DataSet& groupRows, DataSet& lineRows, const QVariant& dataRowId,
                 const QVariant& version)
{
    int groupId = 0;
    for (const TSampleOrderRec& group : groups) {
        // Counted up before use, so numbering starts at 1; stored groups 2 and 5 are written as 1
        // and 2. The lines below take the same number, which is what ties them to their group.
        ++groupId;
        groupRows.Append();
        SetKey(groupRows, dataRowId, version);
        groupRows.FieldByName(kGroupID).SetAsInteger(groupId);
        SetMomentOrNull(groupRows, kReportedTime, group.reportedTime);
        SetMomentOrNull(groupRows, kSampleTime, group.sampleTime);
        // Specimen, location and analysis are written even when empty, unlike the fields that turn
        // into null.
        groupRows.FieldByName(kSpecimen).SetAsString(group.specimen);
        groupRows.FieldByName(kLocation).SetAsString(group.location);
        SetTextOrNull(groupRows, kGroupComment, group.groupComment);
        groupRows.Post();
        for (const TAnaOrderRec& line : group.lines) {
            lineRows.Append();
            SetKey(lineRows, dataRowId, version);
            lineRows.FieldByName(kGroupID).SetAsInteger(groupId);
            lineRows.FieldByName(kAnalysis).SetAsString(line.analysis);
            // Trimmed first, so a status of blanks becomes null; the other texts are stored as
            // entered.
            SetTextOrNull(lineRows, kStatus, line.status.trimmed());
            SetTextOrNull(lineRows, kAnalysisComment, line.analysisComment);
            if (line.pathological == TAnaOrderRec::kNotStated)
                lineRows.FieldByName(kPathological).Clear();
            else
                lineRows.FieldByName(kPathological).SetAsBoolean(line.pathological == TAnaOrderRec::kYes);
            SetTextOrNull(lineRows, kResult, line.result);
            SetTextOrNull(lineRows, kUnit, line.unit);
            SetTextOrNull(lineRows, kRange, line.range);
            SetTextOrNull(lineRows, kExternalCode, line.externalCode);
            SetTextOrNull(lineRows, kResultText, line.resultText);
            if (!line.image.isEmpty())
                lineRows.FieldByName(kResultImage).SetAsBytes(line.image);
            // A line loaded with id 12 whose text and image have both been removed is written
            // without the id; if either remains, 12 is written again.
            const bool attached = !line.image.isEmpty() || !line.resultText.isEmpty();
            if (attached && line.resultExtId != 0)
                lineRows.FieldByName(kResultExtID).SetAsInteger(line.resultExtId);
            lineRows.Post();
        }
    }
}

} // namespace qor
