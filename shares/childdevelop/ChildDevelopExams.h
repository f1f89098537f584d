#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The nine check-up examinations and the eight groups of their items.
namespace qor::ChildDevelop {

inline constexpr int kExamTypeCount = 9;
inline constexpr int kGroupCount = 8;

// Numbered as the module numbers them (1 to 8), in the order writers add their items.
enum class CheckupGroup {
    ThickMovement = 1,
    FineMovement,
    CommunicationAndPlay,
    SenceDevelopment,
    Language,
    Audio,
    Vision,
    RU,
};

QList<CheckupGroup> AllGroups();

// "4 veckor" to "5-6 år" for 1 to 9; empty for any other number.
QString ExamTypeName(int examType);
// "Grovmotorik" to "R/U" for 1 to 8; empty for any other number.
QString GroupCaption(int group);
QString GroupCaption(CheckupGroup group);
// The caption with a colon, over the group's rows on the check-up pages.
QString GroupHeading(CheckupGroup group);
// The element name of the group's items in the document ("ThickMovement", ...).
QString GroupElementName(CheckupGroup group);
// The choices of a row of the group, the blank code first.
QStringList GroupResultCodes(CheckupGroup group);
// The code a reader takes for a stored value: the letter "O" is the digit "0" where "0" is a
// choice; anything else as stored.
QString ReadResultCode(CheckupGroup group, const QString& value);

// The items one examination holds of one group, by name, in row order.
struct ExamGroupItems {
    CheckupGroup group;
    QStringList names;
};

// The groups the examination checks, in row order, each with its items; empty outside 1 to 9.
QList<ExamGroupItems> ExamItems(int examType);
// The number of items (table rows) of the examination; 0 outside 1 to 9.
int ExamItemCount(int examType);
// Whether the examination's writer gives the item a Name element: "4 veckor" writes none for
// its Language and R/U items.
bool WritesItemName(int examType, CheckupGroup group);

} // namespace qor::ChildDevelop
