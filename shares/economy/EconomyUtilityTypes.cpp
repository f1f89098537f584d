/*
 * Switches a dataset in and out of collecting ids, and totals the fees of consecutive rows of one
 * article.
 */
#include "EconomyUtilityTypes.h"

#include "DataSetField.h"

namespace qor {

void TZVADODataset::BeginCollect()
{
    m_markedIds.clear();
    m_collecting = true;
    // Without a handler, the cursor moves made while filtering trigger nothing.
    AfterScroll = nullptr;
}

void TZVADODataset::AddMarkedID(int id)
{
    if (!m_markedIds.contains(id))
        m_markedIds.append(id);
}

void TZVADODataset::EndCollect(Event handler)
{
    m_collecting = false;
    AfterScroll = std::move(handler);
    // The member is tested because handler has been moved from; Collecting is already false when
    // it runs.
    if (AfterScroll)
        AfterScroll(*this);
}

void SumArticleFees(DataSet& items, qint64& fee, qint64& compensation)
{
    if (items.Eof())
        return;
    const int article = items.FieldByName(QStringLiteral("EcArticleId")).AsInteger();
    while (!items.Eof() && items.FieldByName(QStringLiteral("EcArticleId")).AsInteger() == article) {
        const qint64 rowFee = items.FieldByName(QStringLiteral("fee")).AsCurrencyRaw();
        // Fees of 100, then 50 with replacefee, then 20 give 70. The replacement also discards
        // what the caller passed in, while compensation keeps adding.
        fee = items.FieldByName(QStringLiteral("replacefee")).AsBoolean() ? rowFee : fee + rowFee;
        compensation += items.FieldByName(QStringLiteral("compensation")).AsCurrencyRaw();
        items.Next();
    }
}

} // namespace qor
