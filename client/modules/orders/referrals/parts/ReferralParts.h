#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

namespace qor {

class DataSet;
class TZVParty;

namespace Referrals {

// The colours of the bars of the radiology and the referral parts.
inline const QColor kRadiologyBarColour(80, 166, 70);
inline const QColor kReferralBarColour(244, 250, 152);

// The bar along the left edge of a referral or radiology part.
QWidget* NewColourBar(const QString& name, const QColor& colour, QWidget* parent);

// The part's layout: the bar along its left edge (named "Panel1") and, beside it, the column
// the part fills.
QVBoxLayout* NewBarredColumn(QWidget* part, const QColor& colour);
// A memo whose Tab moves the focus on.
QPlainTextEdit* NewMemo(const QString& name, QWidget* parent);
// The title, followed by ", " and the receiver text when that is not blank.
QString TitleWithSuffix(const QString& title, const QString& text);

// A date in the workstation's short date form as it is shown or typed; none for any other text.
std::optional<QDate> ShortDate(const QString& text);
// The date of the text in the short date form; the empty text for anything that is no date.
QString NormalizedShortDate(const QString& text);

// A stored text as a memo shows it: line breaks as in NormalizeLineBreaks, one LF each.
QString MemoText(const QString& stored);

// The text of a stored element's child that is there; empty otherwise. Reading a child that
// is not there would add it.
template <class Node>
QString Present(Node& node, const char* name, QString (Node::*read)())
{
    return node.HasChild(QString::fromLatin1(name)) ? (node.*read)() : QString();
}

// A dataset handed to the report under its name.
struct NamedPrintSet {
    DataSet* data;
    QString name;
};

// Prints through the report manager: the main dataset and the extra ones in order, the
// document's "DocumentInfo" record last when there is one, the receiver's address codes for an
// address id above 0.
void PrintReport(const TZVParty* party, const QString& reportName, int addressId, const NamedPrintSet& main,
                 const QList<NamedPrintSet>& extras, DataSet* documentInfo);

} // namespace Referrals

} // namespace qor
