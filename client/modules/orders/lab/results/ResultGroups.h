#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class DataSet;

// One result line (an analysis) of a result group.
struct TAnaOrderRec {
    // The pathological mark as the editor lists it.
    enum Pathological { kNo = 0, kYes = 1, kNotStated = 2 };

    QString analysis;
    QString analysisComment;
    QString externalCode;
    QString result;
    QString unit;
    QString resultText;
    QByteArray image;
    QString status;
    QString range;
    int resultExtId = 0;
    int pathological = kNo;
};

// One result group (a sample) with its lines.
struct TSampleOrderRec {
    QString specimen;
    QString location;
    int locationIndex = -1;
    QString groupComment;
    QDateTime sampleTime;
    QDateTime reportedTime;
    QList<TAnaOrderRec> lines;
};

using TResultGroups = QList<TSampleOrderRec>;

// The groups of a new result answering an order: the order's Items sorted by specimen, location
// and sample time (a line without one takes the working date), a group per run of equal ones;
// unitOf gives the catalogue's unit of an analysis.
TResultGroups GroupsFromOrder(DataSet& items, const QDateTime& workingDate,
                              const std::function<QString(const QString& analysis)>& unitOf);
// The groups of a stored result's Groups and Lines.
TResultGroups GroupsFromResult(DataSet& groups, DataSet& lines);
// Adds the line to the first group of the same specimen (trimmed), or to a new group at the
// end sampled at the working date; the group's index.
int AddLine(TResultGroups& groups, const TAnaOrderRec& line, const QString& specimen, const QDateTime& workingDate);
// Writes the groups and lines (GroupId 1 upwards in order) into the emptied recordsets;
// dataRowId and version are null for a new result. A line without text and image gets no
// attachment id.
void WriteGroups(const TResultGroups& groups, DataSet& groupRows, DataSet& lineRows, const QVariant& dataRowId,
                 const QVariant& version);

} // namespace qor
