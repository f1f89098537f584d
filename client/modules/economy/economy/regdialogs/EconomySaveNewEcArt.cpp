/*
 * Builds the dialog that names a new article and shows the items it is made from. The constructor
 * lays out the widgets, SetItems copies the rows of a dataset into the grid, and OK runs Confirm,
 * which accepts only when there is a name. The entered values stay in the edits, where the caller
 * reads them through the accessors once the dialog has closed.
 */
#include "EconomySaveNewEcArt.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EconomyFunctions.h"

#include <QDialogButtonBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The pattern must match the whole text, so a hyphen or blank is refused as it is typed, while
// letters of any script, digits and an empty edit pass. The validator filters user input only:
// setText bypasses it.
QLineEdit* CodeEdit(QWidget* owner, const QString& name)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(name);
    edit->setMaxLength(TFormNewEcArticle::kCodeLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]*")), edit));
    return edit;
}

} // namespace

TFormNewEcArticle::TFormNewEcArticle(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormNewEcArticle")), m_items(new QTreeWidget(this)), m_name(new QLineEdit(this)),
      m_articleNo(CodeEdit(this, QStringLiteral("EditArticleNo"))), m_vatRate(new QSpinBox(this)),
      m_account(CodeEdit(this, QStringLiteral("EditAccount"))), m_searchCode(CodeEdit(this, QStringLiteral("EditSearchCode"))),
      m_addToCategory(new QCheckBox(tr("Add to current category"), this))
{
    setWindowTitle(tr("Save new article"));
    SetHelpContext(kHelpContext);
    m_items->setObjectName(QStringLiteral("cxGridItems"));
    m_items->setRootIsDecorated(false);
    m_items->setHeaderLabels({tr("item type"), tr("item name"), tr("Fee")});
    m_name->setObjectName(QStringLiteral("EditArticleName"));
    m_vatRate->setObjectName(QStringLiteral("EditVatRate"));
    m_vatRate->setRange(0, 99);
    m_vatRate->setSuffix(QStringLiteral("%"));
    m_addToCategory->setObjectName(QStringLiteral("CheckBoxAddToCategory"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_items, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Article name:"), m_name);
    form->addRow(tr("Article no:"), m_articleNo);
    form->addRow(tr("VAT rate:"), m_vatRate);
    form->addRow(tr("Account:"), m_account);
    form->addRow(tr("Search code:"), m_searchCode);
    form->addRow(m_addToCategory);
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    layout->addWidget(buttons.box);
    // Enter in the name edit reaches OK as the default button.
    connect(m_ok, &QPushButton::clicked, this, &TFormNewEcArticle::Confirm);
}

// Clears the grid first, so a second call replaces the rows. The loop moves the dataset's own
// cursor and leaves it at the end.
void TFormNewEcArticle::SetItems(DataSet& items)
{
    m_items->clear();
    for (items.First(); !items.Eof(); items.Next()) {
        auto* row = new QTreeWidgetItem(m_items, {items.FieldByName(QStringLiteral("ecitemtypename")).AsString(),
                                                  items.FieldByName(QStringLiteral("ecitemname")).AsString(),
                                                  EcAmountText(items.FieldByName(QStringLiteral("fee")).AsCurrencyRaw())});
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The name is trimmed for the test only: three blanks count as no name, but " Visit " is accepted
// and stays in the edit with its blanks. Without a name the dialog stays open with the focus back
// in the name edit.
void TFormNewEcArticle::Confirm()
{
    if (!m_name->text().trimmed().isEmpty()) {
        accept();
        return;
    }
    Dialogs().ShowMessage({QString(), tr("Article name must be entered before saving"), MsgDlgType::mtInformation, mbOK});
    m_name->setFocus();
}

} // namespace qor
