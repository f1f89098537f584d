/*
 * Small helpers for the referral parts: a coloured bar, reading and normalising typed dates, line
 * breaks for memo fields, and printing a report from named data sets.
 */
#include "ReferralParts.h"

#include "DateUtils.h"
#include "StrUtils.h"
#include "ZVReportManager.h"

#include <QFrame>

namespace qor::Referrals {

namespace {
constexpr int kBarWidth = 7;
} // namespace

QWidget* NewColourBar(const QString& name, const QColor& colour, QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFixedWidth(kBarWidth);
    // A plain child widget does not paint its Window colour by itself; without this the bar would
    // show its parent's background.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
    return bar;
}

std::optional<QDate> ShortDate(const QString& text)
{
    QDate date;
    if (!TryStrToDateFlexible(text.trimmed(), date))
        return std::nullopt;
    return date;
}

// Text that is no date gives an empty string, so the caller cannot tell it from empty input.
QString NormalizedShortDate(const QString& text)
{
    const std::optional<QDate> date = ShortDate(text);
    return date ? DateToShortStr(false, QDateTime(*date, QTime(0, 0))) : QString();
}

QString MemoText(const QString& stored)
{
    return NormalizeLineBreaks(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void PrintReport(const TZVParty* party, const QString& reportName, int addressId, const NamedPrintSet& main,
                 const QList<NamedPrintSet>& extras, DataSet* documentInfo)
{
    TZVReportManager manager;
    manager.Party = party;
    manager.ReportName = reportName;
    // An id of 0 or less means no address was chosen, and the manager is left without one. The
    // document data set is optional in the same way.
    if (addressId > 0)
        manager.SetAddressID(addressId);
    manager.AddMainDataSet(*main.data, main.name);
    for (const NamedPrintSet& extra : extras)
        manager.AddXDataset(*extra.data, extra.name);
    if (documentInfo)
        manager.AddXDataset(*documentInfo, QStringLiteral("DocumentInfo"));
    manager.SelectAndPrint();
}

} // namespace qor::Referrals
