/*
 * Collects the helpers the referral and radiology parts share: building the barred layout and
 * memos, converting dates and stored text for display, and handing datasets to the report manager.
 * They keep no state between calls.
 */
#include "ReferralParts.h"

#include "DateUtils.h"
#include "StrUtils.h"
#include "ZVReportManager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor::Referrals {

namespace {
constexpr int kBarWidth = 7;
} // namespace

QWidget* NewColourBar(const QString& name, const QColor& colour, QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFixedWidth(kBarWidth);
    // Without this the frame would not paint its own background and the palette colour set below
    // would not show.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
    return bar;
}

QVBoxLayout* NewBarredColumn(QWidget* part, const QColor& colour)
{
    auto* outer = new QHBoxLayout(part);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(NewColourBar(QStringLiteral("Panel1"), colour, part));
    auto* column = new QVBoxLayout;
    outer->addLayout(column, 1);
    return column;
}

QPlainTextEdit* NewMemo(const QString& name, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    return memo;
}

QString TitleWithSuffix(const QString& title, const QString& text)
{
    // Trimming serves the test only. "General referral" with "Ward 3" gives "General referral,
    // Ward 3"; with "  " the title stays alone.
    return text.trimmed().isEmpty() ? title : title + QStringLiteral(", ") + text;
}

std::optional<QDate> ShortDate(const QString& text)
{
    QDate date;
    if (!TryStrToDateFlexible(text, date))
        return std::nullopt;
    return date;
}

QString NormalizedShortDate(const QString& text)
{
    const std::optional<QDate> date = ShortDate(text);
    // Midnight merely completes the date-time the formatter takes.
    return date ? DateToShortStr(false, QDateTime(*date, QTime(0, 0))) : QString();
}

QString MemoText(const QString& stored)
{
    return NormalizeLineBreaks(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The datasets are borrowed: main and extra pointers are dereferenced, so they must not be null,
// and the caller keeps them alive until this returns. Only documentInfo may be null.
void PrintReport(const TZVParty* party, const QString& reportName, int addressId, const NamedPrintSet& main,
                 const QList<NamedPrintSet>& extras, DataSet* documentInfo)
{
    TZVReportManager manager;
    manager.Party = party;
    manager.ReportName = reportName;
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
