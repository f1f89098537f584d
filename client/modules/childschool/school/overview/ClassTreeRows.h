#pragma once

#include <QString>

namespace qor {

class TZVTreeList;
class TZVTreeListRow;

// The columns of the class overview's tree.
enum TClassTreeColumn {
    colClassText = 0, // class name; group caption; contact description; note date; code number
    colGrade = 1,
    colImage = 2,
    colName = 3,
    colInitial = 4,
    colVersion = 5,
    colKind = 6, // class rows: ClassId; group rows: the group kind
    colPatientId = 7,
    colSaid = 8,
    colNoteId = 9,
    colPersonId = 10,
    colClassId = 11, // on every row
    kClassTreeColumnCount
};

// The group kinds of column colKind.
inline const QString kContactsNode = QStringLiteral("Contacts_Node");
inline const QString kNotesNode = QStringLiteral("Notes_Node");
inline const QString kPupilsNode = QStringLiteral("Pupils_Node");

// The images of column colImage.
inline constexpr int kContactImage = 3;
inline constexpr int kNoteImage = 2;
inline constexpr int kGirlImage = 4;
inline constexpr int kBoyImage = 5;

// The row kinds the commands act on; every test is false without a row.
bool IsPupilRow(const TZVTreeListRow* row);      // a Said above 0
bool IsNoteRow(const TZVTreeListRow* row);       // a NoteId
bool IsNotesGroupRow(const TZVTreeListRow* row); // the "Notes" group
QString Cell(const TZVTreeListRow* row, int column);

} // namespace qor
