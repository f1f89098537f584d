/*
 * Describes the nine check-ups as data: which rows each has and how the controls of a row are
 * named. BuildExam pairs the document's items, group by group, with the name parts in kExamKeys
 * and kTailKeys, by running row number. CheckupExams builds the list once, and FindCheckupExam
 * hands out pointers into it. The name methods put a control's name together from its kind, the
 * group prefix and the item part.
 */
#include "CheckupLayout.h"

#include <QStringList>

namespace qor {

namespace {

using ChildDevelop::CheckupGroup;
using enum ChildDevelop::CheckupGroup;

QString GroupPrefix(CheckupGroup group)
{
    switch (group) {
    case ThickMovement:
        return QStringLiteral("Grov");
    case FineMovement:
        return QStringLiteral("Fin");
    case CommunicationAndPlay:
        return QStringLiteral("Kom");
    case SenceDevelopment:
        return QStringLiteral("Kog");
    case Language:
        return QStringLiteral("Spr");
    case Audio:
        return QStringLiteral("Hors");
    case Vision:
        return QStringLiteral("Syn");
    case RU:
        return QStringLiteral("Ru");
    }
    return QString();
}

// The control name parts of one examination's development rows, in row order, whether the
// first one's remark box is named chkGrov<Item>Remark, and whether the R/U comment box is memRU.
struct TExamKeys {
    const char* settingsKey;
    QStringList development;
    bool remarkAfterFirst;
    bool ruCommentInCapitals = false;
};

// The order is that of the exam types: type 1 stands at index 0. The eight-month check-up has no
// development rows, so its rows use the tail keys alone.
const TExamKeys kExamKeys[ChildDevelop::kExamTypeCount] = {
    {"FourWeekValues", {"Sym", "Fix", "Fol"}, true, true},
    {"SixEightWeekValues", {"Hall", "Opp", "Le", "Lju"}, true},
    {"SixMonthWeekValues", {"Van", "Dra", "Fly", "Tit", "Jol"}, true},
    {"EightMonthValues", {}, false},
    {"TenMonthValues", {"Res", "Pin", "For", "Lek", "Sla"}, false},
    {"EighteenMonthValues", {"Gar", "Byg", "Klo", "Tal", "For", "Gom", "Pek", "Ham"}, true},
    {"TwoThreeYearValues", {"Hop", "Spa", "Cir", "Tal", "Lys", "Enk", "Ben"}, false},
    {"FourYearValues", {"Gar", "Rit", "Tra", "Imi", "For", "Sam", "Kan", "Rak"}, true},
    {"FiveSixYearValues", {"Sta", "Hop", "Kli", "Kop", "Lys", "Ber", "Lek", "Rak", "Rit", "Van"}, false},
};

// Language, hearing right and left, vision right and left, R/U: the same on every page.
const QStringList kTailKeys{QString(), QStringLiteral("Ho"), QStringLiteral("Va"), QStringLiteral("Ho"), QStringLiteral("Va"),
                            QString()};

TCheckupExam BuildExam(int examType)
{
    const TExamKeys& keys = kExamKeys[examType - 1];
    // One key per row: type 1 has 3 + 6 = 9, at indexes 0 to 8. An item added to ExamItems needs
    // its key at the same place here, or the later rows get the wrong names and the last one reads
    // past the end.
    const QStringList items = keys.development + kTailKeys;
    TCheckupExam exam{examType, ChildDevelop::ExamTypeName(examType), QString::fromLatin1(keys.settingsKey), {}};
    for (const ChildDevelop::ExamGroupItems& group : ChildDevelop::ExamItems(examType)) {
        // These two groups show their group's caption; documentName still keeps the item's own
        // name.
        const bool namedByGroup = group.group == Language || group.group == RU;
        for (int position = 0; position < group.names.size(); ++position) {
            const QString& name = group.names[position];
            const QString caption = namedByGroup ? ChildDevelop::GroupCaption(group.group) : name;
            // True for the very first row of the check-up only, as exam.rows is empty just then.
            const bool remarkAfterItem = keys.remarkAfterFirst && exam.rows.isEmpty();
            const QString commentPrefix = keys.ruCommentInCapitals && group.group == RU ? QStringLiteral("RU") : QString();
            // position starts again at 0 in each group, while exam.rows.size() counts on across
            // the groups.
            exam.rows.append({group.group, items[exam.rows.size()], caption, name, position, remarkAfterItem, commentPrefix});
        }
    }
    return exam;
}

} // namespace

QString TCheckupRow::ComboName() const
{
    // An empty item leaves the bare prefix: the language row is cmbSpr, the first hearing row
    // cmbHorsHo.
    return QStringLiteral("cmb") + GroupPrefix(group) + item;
}

QString TCheckupRow::CommentName() const
{
    // For type 1 the R/U box is memRU, for the others memRu; the combo is cmbRu in both cases.
    return QStringLiteral("mem") + (commentPrefix.isEmpty() ? GroupPrefix(group) : commentPrefix) + item;
}

QString TCheckupRow::RemarkName() const
{
    const QString remark = QStringLiteral("Remark");
    return QStringLiteral("chk") + GroupPrefix(group) + (remarkAfterItem ? item + remark : remark + item);
}

QList<TCheckupRow> TCheckupExam::DefaultRows() const
{
    QList<TCheckupRow> defaults;
    for (const TCheckupRow& row : rows)
        if (row.HasDefault())
            defaults.append(row);
    return defaults;
}

const QList<TCheckupExam>& CheckupExams()
{
    // Built on the first call and constant from then on, so pointers into the list stay valid
    // until the program ends.
    static const QList<TCheckupExam> exams = [] {
        QList<TCheckupExam> all;
        for (int examType = 1; examType <= ChildDevelop::kExamTypeCount; ++examType)
            all.append(BuildExam(examType));
        return all;
    }();
    return exams;
}

const TCheckupExam* FindCheckupExam(int examType)
{
    // The check keeps the index within 0 to 8; type 0, which an empty selection gives, ends here
    // as nullptr.
    if (examType < 1 || examType > ChildDevelop::kExamTypeCount)
        return nullptr;
    return &CheckupExams()[examType - 1];
}

} // namespace qor
