#include "AidProvNodes.h"

#include "AdminAidProvRegFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditAidProv.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qor {

namespace facade = AdminAidProvRegFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVAidProvModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminAidProvReg::CreateRemote(node.GetServerName());
}

QString FieldText(DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsString();
}

} // namespace

TZVAidProvRegRootItem::TZVAidProvRegRootItem(TScopeItems& collection)
    : TZVRegisterListRootItem(collection, Translated("Aid/Provision registers"),
                              {{Translated("Name"), 250}, {Translated("Register type"), 100}, {Translated("Description"), 450}},
                              [](const QString& serverName, const QString& ticket) {
                                  return EditAidProvReg(0, serverName, ticket);
                              })
{
}

void TZVAidProvRegRootItem::Populate()
{
    const FacadeDataSet registers = Remote(*this).Call(GetSessionTicket(), facade::GetAidProvRegs);
    registers->SetSort(QStringLiteral("Name ASC"));
    for (registers->First(); !registers->Eof(); registers->Next()) {
        auto& node = ScopeItems().Add<TZVAidProvRegItem>(registers->FieldByName(QStringLiteral("AidProvRegID")).AsInteger());
        node.SetText(FieldText(*registers, "Name"));
        ShowRegisterState(node, registers->FieldByName(QStringLiteral("Active")).AsBoolean());
        node.SetSubItems({FieldText(*registers, "RegType") == QLatin1String("A") ? Translated("Aid") : Translated("Provision"),
                          ReplaceLineBreaks(FieldText(*registers, "Description"))});
    }
}

bool EditAidProvReg(int aidProvRegId, const QString& serverName, const QString& ticket)
{
    const TRemoteFacade remote = CoAdminAidProvReg::CreateRemote(serverName);
    FacadeDataSet reg = aidProvRegId == 0 ? remote.Call(ticket, facade::NewAidProvReg)
                                          : remote.Call(ticket, facade::GetAidProvReg, aidProvRegId);
    if (aidProvRegId == 0)
        reg->Append();
    else
        reg->First();
    TZVEditAidProvRegName dialog;
    dialog.EditName->setText(FieldText(*reg, "Name"));
    dialog.MemoDescription->setPlainText(FieldText(*reg, "Description"));
    dialog.CheckActive->setChecked(reg->FieldByName(QStringLiteral("Active")).AsBoolean());
    const bool provision = FieldText(*reg, "RegType") == QLatin1String("P");
    dialog.RadioProvision->setChecked(provision);
    dialog.RadioAid->setChecked(!provision);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (aidProvRegId != 0)
        reg->Edit();
    reg->FieldByName(QStringLiteral("Name")).SetAsString(dialog.EditName->text());
    reg->FieldByName(QStringLiteral("Description")).SetAsString(dialog.MemoDescription->toPlainText());
    reg->FieldByName(QStringLiteral("Active")).SetAsBoolean(dialog.CheckActive->isChecked());
    reg->FieldByName(QStringLiteral("RegType"))
        .SetAsString(dialog.RadioProvision->isChecked() ? QStringLiteral("P") : QStringLiteral("A"));
    reg->Post();
    remote.Call(ticket, facade::UpdateAidProvRegs, FacadeDelta(*reg));
    return true;
}

TZVAidProvRegItem::TZVAidProvRegItem(TScopeItems& collection, int aidProvRegId)
    : TZVScopeItem(collection), m_aidProvRegId(aidProvRegId)
{
    Columns = {
        {Translated("Name"), 250}, {Translated("Article no"), 100}, {Translated("Size"), 100}, {Translated("Description"), 100}};
    m_menu = std::make_unique<QMenu>();
    m_newItem = AddMenuAction(*m_menu, Translated("New item"), "miNewItem");
    m_export = AddMenuAction(*m_menu, Translated("Export"), "miExport");
    QObject::connect(m_newItem, &QAction::triggered, m_menu.get(), [this] {
        RunShowingFailure([this] {
            if (EditItem(0))
                Refresh();
        });
    });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(),
                     [this] { ExportFromNode(*this, [this](TFormRegExport& form) { form.ExportAidProvReg(m_aidProvRegId); }); });
    ContextMenu = m_menu.get();
    OnResultProperties = [this](TResultItem& row) { ItemProperties(row); };
    OnResultDelete = [this](TResultItem& row) { DeleteItem(row); };
    OnScopeProperties = [this] { RegisterProperties(); };
    OnScopeDelete = [this] { return DeleteRegister(); };
}

TZVAidProvRegItem::~TZVAidProvRegItem() = default;

TResultItem& TZVAidProvRegItem::AddRow(DataSet& article)
{
    auto& row = ResultItems().Add<TZVCatalogueItem>(article.FieldByName(QStringLiteral("AidProvRegItemID")).AsInteger());
    row.SetText(FieldText(article, "Name"));
    row.SetSubItems({FieldText(article, "ArticleNo"), FieldText(article, "Size"), FieldText(article, "Description")});
    row.SetImageIndex(kImageArticle);
    return row;
}

void TZVAidProvRegItem::Populate()
{
    const FacadeDataSet articles = Remote(*this).Call(GetSessionTicket(), facade::GetAidProvRegItems, m_aidProvRegId);
    articles->SetSort(QStringLiteral("Name ASC"));
    for (articles->First(); !articles->Eof(); articles->Next())
        AddRow(*articles);
}

bool TZVAidProvRegItem::EditItem(int aidProvRegItemId)
{
    TZVEditAidProvRegItem dialog(GetServerName(), GetSessionTicket(), m_aidProvRegId, aidProvRegItemId, Snapin().MainWindow());
    dialog.OnItemSaved = [this](int saved) { ItemSaved(saved); };
    return dialog.exec() == QDialog::Accepted;
}

void TZVAidProvRegItem::ItemProperties(TResultItem& row)
{
    if (auto* article = dynamic_cast<TZVCatalogueItem*>(&row); article && EditItem(article->ID()))
        Refresh();
}

void TZVAidProvRegItem::ItemSaved(int aidProvRegItemId)
{
    const FacadeDataSet article = Remote(*this).Call(GetSessionTicket(), facade::GetAidProvRegItem, aidProvRegItemId);
    for (article->First(); !article->Eof(); article->Next())
        AddRow(*article).Select();
}

void TZVAidProvRegItem::DeleteItem(TResultItem& row)
{
    auto* article = dynamic_cast<TZVCatalogueItem*>(&row);
    if (!article || ShowMessageDlg(Translated("Do you want to delete item: %1 ?").arg(row.Text()), MsgDlgType::mtConfirmation,
                                   mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = Remote(*this);
    if (DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetAidProvRegItem, article->ID()),
                      facade::UpdateAidProvRegItems))
        ResultItems().Remove(row);
}

void TZVAidProvRegItem::RefreshRoot()
{
    if (auto* root = dynamic_cast<TZVScopeItem*>(Parent()))
        root->Refresh();
}

void TZVAidProvRegItem::RegisterProperties()
{
    if (EditAidProvReg(m_aidProvRegId, GetServerName(), GetSessionTicket()))
        RefreshRoot();
}

bool TZVAidProvRegItem::DeleteRegister()
{
    if (ShowMessageDlg(Translated("Do you want to delete register: %1 ?").arg(Text()), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    const TRemoteFacade remote = Remote(*this);
    try {
        return DeleteOnlyRow(remote, GetSessionTicket(), remote.Call(GetSessionTicket(), facade::GetAidProvReg, m_aidProvRegId),
                             facade::UpdateAidProvRegs);
    } catch (const EOleException&) {
        // In use: an active register may be inactivated instead.
    }
    FacadeDataSet reg = remote.Call(GetSessionTicket(), facade::GetAidProvReg, m_aidProvRegId);
    if (reg->RecordCount() != 1)
        return false;
    reg->First();
    const QString name = FieldText(*reg, "Name");
    if (!reg->FieldByName(QStringLiteral("Active")).AsBoolean()) {
        ShowMessageDlg(Translated("Register %1  is in use and can not be deleted.").arg(name), MsgDlgType::mtCustom, mbOK);
        return false;
    }
    if (ShowMessageDlg(Translated("Register %1 is in use. Do you want to inactivate the register ?").arg(name),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    reg->Edit();
    reg->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
    reg->Post();
    remote.Call(GetSessionTicket(), facade::UpdateAidProvRegs, FacadeDelta(*reg));
    return true;
}

} // namespace qor
