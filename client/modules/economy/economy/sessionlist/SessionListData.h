#pragma once

#include "DataSet.h"
#include "ListedPeriod.h"
#include "OccurringNames.h"

#include <QList>
#include <QSet>
#include <QString>

namespace qor {

// The datasets of the list of registered transactions: the transactions ("ADOTrMainList"), their
// article lines ("ADOTrArticleList") and the lines with their transaction's values
// ("ADODataSetArticleExtended"), each with its payment type and item names, status text and claim
// (SubComp - SubFee) filled in; the names of the users and units the lines name are kept over loads.
class TSessionListData {
public:
    using Lookup = TOccurringNames::Lookup;

    TSessionListData(Lookup userName, Lookup unitName);

    // The module's payment items are taken once, with an empty item of id 0 added.
    bool HasPaymentItems() const { return !m_paymentItems.IsEmpty(); }
    void SetPaymentItems(DataSet& items);

    // Replaces the transactions and lines with those delivered.
    void Load(DataSet& transactions, DataSet& lines);

    DataSet& TrMainList() { return m_trMainList; }
    DataSet& TrArticleList() { return m_trArticleList; }
    DataSet& ArticleExtended() { return m_articleExtended; }
    const TListedPeriod& Period() const { return m_period; }

    // The EcArticleIDs a view shows; empty shows everything. Else the transaction view shows
    // the transactions holding a line of one of the articles (with all their lines) and the
    // article view the lines of them.
    QList<int> ArticleFilter;
    // Both list datasets unfiltered, then the shown one's filtered by ArticleFilter when it
    // holds an article.
    void FilterShownView(bool articleView);

    // The transaction row of the id made current; false when it is not listed.
    bool LocateTransaction(int trMainId);

private:
    void FillTransactions(DataSet& transactions);
    void FillLines(DataSet& lines);

    DataSet m_paymentItems;
    DataSet m_trMainList;
    DataSet m_trArticleList;
    DataSet m_articleExtended;
    TOccurringNames m_users;
    TOccurringNames m_units;
    TListedPeriod m_period;
    QSet<int> m_acceptedTransactions;
    QSet<int> m_acceptedArticles;
};

} // namespace qor
