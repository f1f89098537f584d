#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace qor {

// A sample row of the quick result grid.
struct TSampleResultRec {
    QString Specimen;
    QString Location;
    QString GroupComment;
    int GroupId = -1;       // -1 a new sample, 0 one built from an order, else the stored group
    QDate SampleDate;       // null: none
    QTime SampleTime;       // null: none
    QDateTime ReportedTime; // null: none
};

// An analysis row of the quick result grid. ResultText, ResultImage, ResultExtId and Status come
// from a stored result and go back unchanged.
struct TAnaResultRec {
    enum TPathological { No = 0, Yes = 1, NotStated = 2 };
    QString Analysis;
    QString AnalysisComment;
    QString ExternalCode;
    QString Result;
    QString Unit;
    QString ResultText;
    QString Status;
    QString Range;
    QByteArray ResultImage;
    int ResultExtId = 0;
    // The unit or the pathological mark was set, so picking an analysis no longer fills the unit.
    bool Touched = false;
    int Pathological = No;
};

// The grid's rows as its cell editors reach them.
class IResultRows {
public:
    virtual ~IResultRows() = default;
    // nullptr unless the row is a sample row, or an analysis row.
    virtual TSampleResultRec* SampleAt(int row) = 0;
    virtual TAnaResultRec* AnalysisAt(int row) = 0;
    // An edit changed a row; the owner counts it only while idle.
    virtual void RowEdited() = 0;
};

} // namespace qor
