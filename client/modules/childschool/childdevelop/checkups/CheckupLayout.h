#pragma once

#include "ChildDevelopExams.h"

#include <QList>
#include <QString>

namespace qor {

// One row of a check-up page: an item of the examination document. Its controls are named
// from the group's prefix and the item part: cmbGrovHop, memGrovHop and chkGrovRemarkHop, or
// chkGrovSymRemark when remarkAfterItem; the comment box takes commentPrefix instead when set.
struct TCheckupRow {
    ChildDevelop::CheckupGroup group;
    QString item;
    // What the page shows: "Språk" and "R/U" for those rows, else the item's name.
    QString caption;
    // The item's Name in the document.
    QString documentName;
    // The item's place among the document's items of its group, from 0.
    int position = 0;
    bool remarkAfterItem = false;
    QString commentPrefix;

    QString ComboName() const;
    QString CommentName() const;
    QString RemarkName() const;
    // Whether the row takes an entry of the default values (every row but the R/U row).
    bool HasDefault() const { return group != ChildDevelop::CheckupGroup::RU; }
};

// The check-up of one age: its type (1 to 9), name, settings key of the default values and rows
// in the document's writing order.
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

// The item index every row takes without stored default values: "+" or "0".
inline constexpr int kBuiltInDefaultIndex = 1;

} // namespace qor
