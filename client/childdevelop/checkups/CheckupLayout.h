#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// The sections of a check-up page, top to bottom; each keeps its rows as items of the document
// element of the same name.
enum class TCheckupSection {
    ThickMovement,
    FineMovement,
    CommunicationAndPlay,
    SenceDevelopment,
    Language,
    Audio,
    Vision,
    RU,
};

// The choices of a row's result combo: development "", "+", "-", "M"; screening "", "0", "X";
// the R/U row "", "R", "U".
enum class TCheckupResultKind { Development, Screening, ReturnVisit };

inline constexpr int kFirstExamType = 1;
inline constexpr int kLastExamType = 9;

// One row of a check-up page. Its controls are named from the section's prefix and the item
// part: cmbGrovHop, memGrovHop and chkGrovRemarkHop, or chkGrovSymRemark when remarkAfterItem.
struct TCheckupRow {
    TCheckupSection section;
    QString item;
    QString caption;
    bool remarkAfterItem = false;

    TCheckupResultKind Kind() const;
    QString ComboName() const;
    QString CommentName() const;
    QString RemarkName() const;
    // The caption the document keeps as the item's Name: a single space for "Språk" and "R/U".
    QString DocumentName() const;
    // Whether the row takes an entry of the default values (every row but the R/U row).
    bool HasDefault() const { return Kind() != TCheckupResultKind::ReturnVisit; }
};

// The check-up of one age: its type (1 to 9), name, settings key of the default values and rows,
// the development rows first, then the common tail of language, hearing, vision and R/U.
struct TCheckupExam {
    int examType;
    QString name;
    QString settingsKey;
    QList<TCheckupRow> rows;

    // The rows with a default value, in the order of the default-values list.
    QList<TCheckupRow> DefaultRows() const;
};

// The nine check-ups in type order.
const QList<TCheckupExam>& CheckupExams();
// The check-up of the type; nullptr outside 1 to 9.
const TCheckupExam* FindCheckupExam(int examType);
// "4 veckor" to "5-6 år"; empty outside 1 to 9.
QString ExamTypeName(int examType);

// "Grovmotorik:" to "R/U:".
QString SectionHeading(TCheckupSection section);
// The combo items of the kind; item 0 is the empty text.
QStringList ResultItems(TCheckupResultKind kind);
// The item index every row takes without stored default values: "+" or "0".
inline constexpr int kBuiltInDefaultIndex = 1;

} // namespace qor
