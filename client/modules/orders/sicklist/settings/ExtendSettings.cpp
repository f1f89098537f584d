/*
 * Offers a check list of certificate points in a dialog and converts between its check marks and a
 * fixed-size flag array. Row position is the link between the two: row i stands for flag i, so the
 * item texts, the fill and both conversions depend on one order. The constructor fills the list
 * with every row unchecked. A caller then passes flags in through SetCopyFlags and reads the
 * user's choice back through GetCopyFlags; the flags are not written to any settings here.
 */
#include "ExtendSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

// The order is part of the stored data: a flag's index is one less than the number in the text, so
// "13. Övrigt" is flag 12. Moving an entry would give flags saved earlier another meaning.
QStringList ExtendPointItems()
{
    return {QStringLiteral("1. Avstängning enligt SmL"),
            QStringLiteral("2. Diagnos"),
            QStringLiteral("3. Anamnes"),
            QStringLiteral("4. Status"),
            QStringLiteral("5. Begränsning"),
            QStringLiteral("6. Föreskrift"),
            QStringLiteral("7. Rehabilitering"),
            QStringLiteral("8. Medicinsk bedömning"),
            QStringLiteral("9. Aktivitetsbegränsning"),
            QStringLiteral("10. Prognos"),
            QStringLiteral("11. Resor"),
            QStringLiteral("12. Kontakt med FK"),
            QStringLiteral("13. Övrigt")};
}

void FillCheckList(QListWidget& list, const QStringList& items)
{
    list.clear();
    for (const QString& text : items) {
        // Giving the list as parent both appends the item and hands over its ownership, so there
        // is no addItem and no delete.
        auto* item = new QListWidgetItem(text, &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once an item has a check state, so the flag above is not
        // enough by itself.
        item->setCheckState(Qt::Unchecked);
    }
}

TCertificatePointFlags CheckedItems(const QListWidget& list)
{
    // The braces start every flag as false, so a list with three rows yields flags 3 to 12 off.
    TCertificatePointFlags flags{};
    for (int i = 0; i < kCertificatePoints && i < list.count(); ++i)
        flags[i] = list.item(i)->checkState() == Qt::Checked;
    return flags;
}

void SetCheckedItems(QListWidget& list, const TCertificatePointFlags& flags)
{
    // Both bounds count: rows past the thirteenth keep their state, and flags without a row are
    // dropped.
    for (int i = 0; i < kCertificatePoints && i < list.count(); ++i)
        list.item(i)->setCheckState(flags[i] ? Qt::Checked : Qt::Unchecked);
}

TfrmExtendSettings::TfrmExtendSettings(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmExtendSettings")), m_cxlbExtendCopy(new QListWidget(this))
{
    setWindowTitle(tr("Extend settings"));
    SetHelpContext(kHelpContext);
    m_cxlbExtendCopy->setObjectName(QStringLiteral("cxlbExtendCopy"));
    FillCheckList(*m_cxlbExtendCopy, ExtendPointItems());
    const auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    QPushButton* all = button("btnCopyAll", tr("Alla"));
    QPushButton* none = button("btnCopyNone", tr("Inga"));
    QPushButton* ok = button("btnOK", tr("OK"));
    QPushButton* cancel = button("btnCancel", tr("Cancel"));
    ok->setDefault(true);
    connect(all, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Markera de fält som ska kopieras till förlängning av intyg"), this));
    layout->addWidget(m_cxlbExtendCopy);
    layout->addLayout(buttons);
    AfterConstruction();
}

void TfrmExtendSettings::SetCopyFlags(const TCertificatePointFlags& flags)
{
    SetCheckedItems(*m_cxlbExtendCopy, flags);
}

TCertificatePointFlags TfrmExtendSettings::GetCopyFlags() const
{
    return CheckedItems(*m_cxlbExtendCopy);
}

void TfrmExtendSettings::CheckAll(bool checked)
{
    // The array starts uninitialised; fill writes every element before anything reads it.
    TCertificatePointFlags flags;
    flags.fill(checked);
    SetCopyFlags(flags);
}

} // namespace qor
