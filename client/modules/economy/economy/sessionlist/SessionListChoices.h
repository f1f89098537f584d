#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace qor {

class TRegItem;

// The ticked boxes of the transaction list's options panel (columns, list options and the view
// choice) by their saved names, kept for the user as "SHOWLISTCOLUMNS" below
// "IniUser\Module\miEconomy".
class TSessionListChoices {
public:
    // Every saved name, in the panel's order.
    static const QStringList& Names();

    // The form's defaults.
    TSessionListChoices();

    bool IsTicked(const QString& name) const { return m_ticked.contains(name); }
    void SetTicked(const QString& name, bool on);
    // The ticked names in the panel's order.
    QStringList Ticked() const;

    // A stored list of at least one name replaces every choice; none keeps these.
    void Load(TRegItem& settingsTree);
    void Save(TRegItem& settingsTree) const;

private:
    QSet<QString> m_ticked;
};

// The status of a listed transaction from its links (0 for none), the first that applies:
// "Cancelling", "Cancelled", "Refunding", "Refunded"; empty for none.
QString CanceledRefundStatusText(int cancellationTypeCanceled, int cancellationTypeCanceledBy, int refundTypeRefunded,
                                 int refundTypeRefundedBy);

} // namespace qor
