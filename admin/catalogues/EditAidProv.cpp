/*
 * Builds two dialogs, one for the head data of an aid or provision register and one for a single
 * article in it. The register dialog only holds controls for its caller and refuses an empty name.
 * The article dialog talks to the server itself: LoadItem fills it whenever it is shown, and
 * SaveItem checks the article number and writes the row. An article id of 0 or less means a new
 * article, and it stays that way after a save, which lets "&Apply" enter one article after
 * another.
 */
#include "EditAidProv.h"

#include "AdminAidProvRegFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditPresc.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminAidProvRegFacade;

namespace {

// The box owns the button it returns. The role decides which signal the box raises on a click, and
// the name becomes the object name.
QPushButton* AddButton(QDialogButtonBox& box, const QString& text, QDialogButtonBox::ButtonRole role, const char* name)
{
    QPushButton* button = box.addButton(text, role);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The edit's text into the field, unless it is empty.
void StoreNonEmpty(DataSet& row, const char* field, const QString& text)
{
    if (!text.isEmpty())
        row.FieldByName(QLatin1String(field)).SetAsString(text);
}

} // namespace

TZVEditAidProvRegName::TZVEditAidProvRegName(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditAidProvRegName"))
{
    setWindowTitle(tr("Aid / Provision register properties"));
    EditName = NewNamedEdit(this, "EditName", 50);
    MemoDescription = NewNamedMemo(this, "MemoDescription");
    RadioAid = new QRadioButton(tr("Aid"), this);
    RadioAid->setObjectName(QStringLiteral("RadioAid"));
    RadioProvision = new QRadioButton(tr("Provision"), this);
    RadioProvision->setObjectName(QStringLiteral("RadioProvision"));
    CheckActive = new QCheckBox(tr("Active"), this);
    CheckActive->setObjectName(QStringLiteral("CheckActive"));
    auto* types = new QHBoxLayout();
    types->addWidget(RadioAid);
    types->addWidget(RadioProvision);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDescription);
    fields->addRow(tr("Register type:"), types);
    fields->addRow(QString(), CheckActive);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(*box, tr("OK"), QDialogButtonBox::AcceptRole, "btnOK");
    ok->setDefault(true);
    AddButton(*box, tr("Cancel"), QDialogButtonBox::RejectRole, "btnCancel");
    AddButton(*box, tr("Help"), QDialogButtonBox::HelpRole, "btnHelp");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(box);
    // OK is handled through the button's own click. The accepted signal of the box is left
    // unconnected, so the dialog closes with OK only when btnOKClick has found a name.
    connect(ok, &QPushButton::clicked, this, &TZVEditAidProvRegName::btnOKClick);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TZVEditAidProvRegName::btnOKClick()
{
    if (!EditName->text().isEmpty())
        accept();
}

TZVEditAidProvRegItem::TZVEditAidProvRegItem(const QString& serverName, const QString& ticket, int aidProvRegId,
                                             int aidProvRegItemId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditAidProvRegItem")), m_serverName(serverName), m_ticket(ticket),
      m_aidProvRegId(aidProvRegId), m_aidProvRegItemId(aidProvRegItemId)
{
    setWindowTitle(tr("Aid / Provision item properties"));
    EditName = NewNamedEdit(this, "EditName", 100);
    EditArticleNo = NewNamedEdit(this, "EditArticleNo", facade::kArticleNoSize);
    EditSize = NewNamedEdit(this, "EditSize", 100);
    EditGroupCode = NewNamedEdit(this, "EditGroupCode", facade::kGroupCodeSize);
    EditManufacturer = NewNamedEdit(this, "EditManufacturer", 100);
    EditCharacteristic = NewNamedEdit(this, "EditCharacteristic", 100);
    EditPrice = new QDoubleSpinBox(this);
    EditPrice->setObjectName(QStringLiteral("EditPrice"));
    EditPrice->setDecimals(2);
    // With the upper limit of 1e9, the scaled price in SaveItem reaches at most 1e13, which fits a
    // qint64 with ease.
    EditPrice->setRange(0, 1e9);
    MemoDescription = NewNamedMemo(this, "MemoDescription");
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Article no:"), EditArticleNo);
    fields->addRow(tr("Size:"), EditSize);
    fields->addRow(tr("Group code:"), EditGroupCode);
    fields->addRow(tr("Manufacturer:"), EditManufacturer);
    fields->addRow(tr("Characteristic:"), EditCharacteristic);
    fields->addRow(tr("Price:"), EditPrice);
    fields->addRow(tr("Description:"), MemoDescription);
    auto* box = new QDialogButtonBox(this);
    // OK and "&Apply" have the action role, for which the box raises neither accepted nor
    // rejected. Closing is left to btnOKClick, which first waits for the result of SaveItem.
    btnOK = AddButton(*box, tr("OK"), QDialogButtonBox::ActionRole, "btnOK");
    btnOK->setDefault(true);
    btnApply = AddButton(*box, tr("&Apply"), QDialogButtonBox::ActionRole, "btnApply");
    AddButton(*box, tr("Cancel"), QDialogButtonBox::RejectRole, "btnCancel");
    AddButton(*box, tr("Help"), QDialogButtonBox::HelpRole, "btnHelp");
    btnOK->setEnabled(false);
    btnApply->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(box);
    // Name and article number are the two required fields, so a change in either one decides anew
    // whether the buttons are enabled.
    connect(EditName, &QLineEdit::textChanged, this, &TZVEditAidProvRegItem::EditNameChange);
    connect(EditArticleNo, &QLineEdit::textChanged, this, &TZVEditAidProvRegItem::EditNameChange);
    connect(btnOK, &QPushButton::clicked, this, &TZVEditAidProvRegItem::btnOKClick);
    connect(btnApply, &QPushButton::clicked, this, &TZVEditAidProvRegItem::btnApplyClick);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The article is loaded on show, so constructing the dialog makes no server call. "&Apply" is
// hidden for a stored article, as it serves the entry of several new ones in a row.
void TZVEditAidProvRegItem::showEvent(QShowEvent* event)
{
    LoadItem();
    btnApply->setVisible(m_aidProvRegItemId <= 0);
    TZVStoredPosForm::showEvent(event);
}

void TZVEditAidProvRegItem::LoadItem()
{
    // The order of this list must match the field names below, since both are walked with the same
    // index. A control added to one needs its partner at the same place in the other.
    QList<QLineEdit*> edits = {EditName, EditArticleNo, EditSize, EditGroupCode, EditManufacturer, EditCharacteristic};
    if (m_aidProvRegItemId > 0) {
        const FacadeDataSet article =
            CoAdminAidProvReg::CreateRemote(m_serverName).Call(m_ticket, facade::GetAidProvRegItem, m_aidProvRegItemId);
        article->First();
        const char* fields[] = {"Name", "ArticleNo", "Size", "GroupCode", "Manufacturer", "Characteristic"};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(article->FieldByName(QLatin1String(fields[i])).AsString().trimmed());
        // The raw currency value counts ten-thousandths: 125000 is shown as 12.50.
        EditPrice->setValue(double(article->FieldByName(QStringLiteral("Price")).AsCurrencyRaw()) / 10000);
        MemoDescription->setPlainText(article->FieldByName(QStringLiteral("Description")).AsString());
    } else {
        for (QLineEdit* edit : edits)
            edit->clear();
        EditPrice->setValue(0);
        MemoDescription->clear();
    }
    // Called directly because setText and clear raise no textChanged when the text stays the same,
    // for instance when an empty dialog is emptied again.
    EditNameChange();
    EditName->setFocus();
}

void TZVEditAidProvRegItem::EditNameChange()
{
    const bool complete = !EditName->text().isEmpty() && !EditArticleNo->text().isEmpty();
    btnOK->setEnabled(complete);
    btnApply->setEnabled(complete);
}

// The number is looked up on the server first, and the row is fetched afresh only after that check
// passes. The dialog keeps no data set from LoadItem, so what is written comes from the controls
// and the newly fetched row.
bool TZVEditAidProvRegItem::SaveItem()
{
    if (EditName->text().isEmpty() || EditArticleNo->text().isEmpty())
        return false;
    const TRemoteFacade remote = CoAdminAidProvReg::CreateRemote(m_serverName);
    const FacadeDataSet same = remote.Call(m_ticket, facade::FindAidProvRegItems, m_aidProvRegId, EditArticleNo->text());
    same->First();
    // A new article is refused on any hit. For a stored one the first hit is compared by id: with
    // article 7 open, a hit on 7 is the article itself and passes, while a hit on 9 is refused.
    // The record count is tested first, so no field is read from an empty result.
    if (same->RecordCount() > 0 &&
        (m_aidProvRegItemId <= 0 || same->FieldByName(QStringLiteral("AidProvRegItemID")).AsInteger() != m_aidProvRegItemId)) {
        ShowMessageDlg(tr("An article with article number %1 allready exists.").arg(EditArticleNo->text()), MsgDlgType::mtError,
                       mbOK);
        return false;
    }
    FacadeDataSet article = m_aidProvRegItemId > 0 ? remote.Call(m_ticket, facade::GetAidProvRegItem, m_aidProvRegItemId)
                                                   : remote.Call(m_ticket, facade::NewAidProvRegItem);
    if (m_aidProvRegItemId > 0) {
        article->First();
        article->Edit();
    } else
        article->Append();
    article->FieldByName(QStringLiteral("AidProvRegID")).SetAsInteger(m_aidProvRegId);
    article->FieldByName(QStringLiteral("Name")).SetAsString(EditName->text());
    article->FieldByName(QStringLiteral("ArticleNo")).SetAsString(EditArticleNo->text());
    StoreNonEmpty(*article, "Size", EditSize->text());
    StoreNonEmpty(*article, "GroupCode", EditGroupCode->text());
    StoreNonEmpty(*article, "Manufacturer", EditManufacturer->text());
    StoreNonEmpty(*article, "Characteristic", EditCharacteristic->text());
    StoreNonEmpty(*article, "Description", MemoDescription->toPlainText());
    // Back to ten-thousandths: 12.50 becomes 125000. Rounding is needed because a decimal price
    // may have no exact double, and plain truncation could then lose one unit.
    const qint64 price = qRound64(EditPrice->value() * 10000);
    if (price > 0)
        article->FieldByName(QStringLiteral("Price")).SetAsCurrencyRaw(price);
    article->Post();
    // The result of the update is kept for btnApplyClick, which hands it to OnItemSaved.
    m_savedLast = remote.Call(m_ticket, facade::UpdateAidProvRegItems, FacadeDelta(*article));
    return true;
}

void TZVEditAidProvRegItem::btnOKClick()
{
    if (SaveItem())
        accept();
}

void TZVEditAidProvRegItem::btnApplyClick()
{
    if (!SaveItem())
        return;
    if (OnItemSaved)
        OnItemSaved(m_savedLast);
    // The article id is still 0 or less here, so LoadItem takes its emptying branch, disables both
    // buttons again and puts the focus on the name. After a refused save this point is not
    // reached, and the input stays for correction.
    LoadItem();
}

} // namespace qor
