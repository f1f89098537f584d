#pragma once

#include "DataSet.h"

#include <QList>
#include <QString>

namespace qor {

// A dataset that records the ids its filter accepts while it collects: the view calls
// BeginCollect, re-applies the filter (whose handler calls AddMarkedID for every record it accepts
// while Collecting), then EndCollect with its AfterScroll handler and reads the ids.
class TZVADODataset : public DataSet {
public:
    bool Collecting() const { return m_collecting; }
    // Empties the ids and collects; AfterScroll is removed meanwhile.
    void BeginCollect();
    // Each id once, in the order of recording.
    void AddMarkedID(int id);
    int MarkedCount() const { return int(m_markedIds.size()); }
    int MarkedID(int index) const { return m_markedIds.at(index); }
    // Ends collecting; handler becomes AfterScroll and, when there is one, runs once at once.
    void EndCollect(Event handler);

private:
    bool m_collecting = false;
    QList<int> m_markedIds;
};

// The entry of one economy unit in the cash register view's unit list.
struct TEcUnitComboListObejct {
    int EcUnitID = 0;
    int EcCategoryID = 0;
    int EcContractID = 0;      // 0 unless a "SWEPRIVATE" module knows the agreement
    int CurrentReimbLevel = 0; // of the agreement, 0 as EcContractID
    QString ExtFilterValue;
    qint64 CompUnitPrice = 0; // ten-thousandths; 0 without a price level
};

// Adds the fees and compensations of the item rows of one article (fields EcArticleId,
// replacefee, fee, compensation) to fee and compensation, from the current row while the article
// stays the same; a row with replacefee sets the fee instead. The dataset is left on the first
// row of the next article, or at its end.
void SumArticleFees(DataSet& items, qint64& fee, qint64& compensation);

} // namespace qor
