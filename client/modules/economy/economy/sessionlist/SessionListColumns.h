#pragma once

#include <QList>
#include <QString>

namespace qor {

// A column of the transaction list: its caption and the field it shows. A caption of
// kUnitCaption is the module's cash register unit caption.
struct TSessionListColumn {
    QString caption;
    QString field;
    bool operator==(const TSessionListColumn&) const = default;
};

inline const QString kUnitCaption = QStringLiteral("<unit>");

// A box of the options panel: its saved name, caption (kUnitCaption for the module's cash
// register unit caption) and the columns it shows in the transaction and in the article view.
struct TSessionListBox {
    QString name;
    QString caption;
    QList<TSessionListColumn> paymentColumns;
    QList<TSessionListColumn> articleColumns;
    // Enabled only in the article view.
    bool articleOnly = false;
};

// The boxes in the panel's order, the list options and the view choice included.
const QList<TSessionListBox>& SessionListBoxes();

inline const QString kShowEnableFilter = QStringLiteral("ShowEnableFilter");
inline const QString kShowEnableGrouping = QStringLiteral("ShowEnableGrouping");
inline const QString kShowViewAsArticle = QStringLiteral("ShowViewAsArticle");
inline const QString kShowTax = QStringLiteral("ShowTax");

// The columns each view always shows after the chosen ones, and the article lines' columns
// under each transaction.
const QList<TSessionListColumn>& AlwaysShownPaymentColumns();
const QList<TSessionListColumn>& AlwaysShownArticleColumns();
const QList<TSessionListColumn>& TransactionLineColumns();

// Every column a view manages, each once, in the order of the boxes.
QList<TSessionListColumn> ManagedPaymentColumns();
QList<TSessionListColumn> ManagedArticleColumns();

} // namespace qor
