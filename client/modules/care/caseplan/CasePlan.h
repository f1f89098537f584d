#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace qor {

class DataSet;

// One activity of an occasion; SortOrderOcc is its occasion's SortOrder.
struct TActivity {
    int SortOrderOcc = 0;
    int SortOrder = 0;
    QString Name;
    QString Module; // the module command that carries it out; empty for none
    int Status = 0;
    bool Deviation = false;
    QDate Date; // null for none
    QString Comment;
};

// One occasion of a case plan with its activities, both kept in SortOrder.
struct TOccasion {
    int SortOrder = 0;
    QString Name;
    int Status = 0;
    bool Deviation = false;
    QDate Date;
    QString Comment;
    QList<TActivity> Activities;
};

// The plan of a case: occasions numbered 0, 1, 2 ... in order, each with activities numbered the
// same way; every change keeps the numbers without gaps and the activities' SortOrderOcc with
// their occasion. No widgets.
class TCasePlan {
public:
    const QList<TOccasion>& Occasions() const { return m_occasions; }
    int OccasionCount() const { return int(m_occasions.size()); }
    bool IsEmpty() const { return m_occasions.isEmpty(); }
    // Null for no occasion of that sort order.
    const TOccasion* Occasion(int sortOrder) const;
    const TActivity* Activity(int occasionSortOrder, int sortOrder) const;

    void Clear() { m_occasions.clear(); }
    // Appended last; its sort order.
    int AddOccasion(TOccasion occasion);
    // Name, status, deviation, date and comment of the occasion take the given ones.
    void ReplaceOccasion(int sortOrder, const TOccasion& values);
    // The later occasions and their activities move up by one.
    void DeleteOccasion(int sortOrder);
    // Trades places with the neighbour before (delta -1) or after (+1); false at an end.
    bool MoveOccasion(int sortOrder, int delta);

    // Appended last to the occasion; its sort order, -1 without that occasion.
    int AddActivity(int occasionSortOrder, TActivity activity);
    void ReplaceActivity(int occasionSortOrder, int sortOrder, const TActivity& values);
    void DeleteActivity(int occasionSortOrder, int sortOrder);
    bool MoveActivity(int occasionSortOrder, int sortOrder, int delta);

    // The plan of stored occasion and activity rows (CaseID, Version, SortOrder, ...).
    static TCasePlan FromCase(DataSet& occasions, DataSet& activities);
    // A plan of template occasions and activities (Description becomes the comment); active,
    // without dates or deviations.
    static TCasePlan FromTemplate(DataSet& occasions, DataSet& activities);
    // Appends one row per occasion and per activity, in plan order.
    void WriteTo(DataSet& occasions, DataSet& activities) const;
    // The same into template rows: the comments become the descriptions.
    void WriteToTemplate(DataSet& occasions, DataSet& activities) const;

private:
    TOccasion* FindOccasion(int sortOrder);
    void Renumber();

    QList<TOccasion> m_occasions;
};

} // namespace qor
