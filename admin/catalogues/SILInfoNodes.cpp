/*
 * Lists and edits the server addresses kept for a type, and builds the node tree of the Swedish
 * prescription settings. The addresses of a type are one data set row whose URLList field holds
 * one address per line. Populate splits that text into numbered result rows, while EditUrlList
 * passes it to TZVEditSilInfo through Lines, reads Lines back after OK and sends the change as a
 * delta. The dialog works on its list box and writes to Lines on OK, so Cancel leaves the caller's
 * data alone.
 */
#include "SILInfoNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminSILFacade.h"
#include "CatalogueNodes.h"
#include "CodeSystemPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "PrescSettingsNodes.h"
#include "SnapinData.h"
#include "StrUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminSILFacade;

namespace {

// Serves the nodes and the texts handed to the dialog. The dialog's own buttons use tr() and
// therefore have a separate translation context.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TSILInfoModule", text);
}

// The texts of a list type: node, column, dialog and list label.
struct TSILTexts {
    QString node;
    QString column;
    QString dialog;
    QString label;
};

// An unknown type gets four empty texts instead of an error, so its node would have no caption. A
// new type needs its own case here.
TSILTexts TextsOf(int typeId)
{
    switch (typeId) {
    case facade::kSILType:
        return {Translated("SIL"), Translated("SIL Server URL"), Translated("Edit SIL Info"), Translated("SIL Server URL list:")};
    case facade::kVEXType:
        return {Translated("VEX"), Translated("VEX Server URL"), Translated("Edit VEX Info"), Translated("VEX Server URL list:")};
    default:
        return {};
    }
}

// Button can be a class that is constructed from a parent widget and has setText, here QPushButton
// and QToolButton. The parent owns the new button.
template <typename Button>
Button* NewButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new Button(parent);
    button->setText(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TZVEditSilInfo::TZVEditSilInfo(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditSilInfo"))
{
    auto* group = new QGroupBox(this);
    Label1 = new QLabel(group);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(group);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    EditStr = new QLineEdit(group);
    EditStr->setObjectName(QStringLiteral("EditStr"));
    btnAdd = NewButton<QPushButton>(group, tr("&Add"), "btnAdd");
    btnReplace = NewButton<QPushButton>(group, tr("&Replace"), "btnReplace");
    btnDelete = NewButton<QPushButton>(group, tr("&Delete"), "btnDelete");
    SpeedButtonUp = NewButton<QToolButton>(group, QString(), "SpeedButtonUp");
    SpeedButtonUp->setArrowType(Qt::UpArrow);
    SpeedButtonDown = NewButton<QToolButton>(group, QString(), "SpeedButtonDown");
    SpeedButtonDown->setArrowType(Qt::DownArrow);
    // Push buttons in a dialog are auto-default, so one with the focus would take over Enter.
    // Turning this off keeps OK, made the default below, as the button that Enter presses.
    for (QPushButton* button : {btnAdd, btnReplace, btnDelete})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0, 1, 2);
    // The list spans rows 1 to 3 of the first column, so the two arrow buttons stand beside it in
    // rows 1 and 2.
    grid->addWidget(ListBox1, 1, 0, 3, 1);
    grid->addWidget(SpeedButtonUp, 1, 1);
    grid->addWidget(SpeedButtonDown, 2, 1);
    grid->addWidget(EditStr, 4, 0);
    auto* edits = new QHBoxLayout();
    edits->addWidget(btnAdd);
    edits->addWidget(btnReplace);
    edits->addWidget(btnDelete);
    grid->addLayout(edits, 5, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    buttons.ok->setDefault(true);
    layout->addWidget(buttons.box);

    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { EditStr->setText(item->text()); });
    // An empty text is ignored. Otherwise the text is appended at the end as typed, even if the
    // list already holds it.
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        if (!EditStr->text().isEmpty())
            ListBox1->addItem(EditStr->text());
    });
    // An item can be current without being selected, so both are tested; otherwise the button
    // could change an entry that is not highlighted.
    connect(btnReplace, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected())
            item->setText(EditStr->text());
    });
    // takeItem removes the item from the list but leaves its ownership to the caller, hence the
    // delete.
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected())
            delete ListBox1->takeItem(ListBox1->row(item));
    });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditSilInfo::Accept);
}

void TZVEditSilInfo::SetDialogCaption(const QString& text)
{
    setWindowTitle(text);
}

void TZVEditSilInfo::SetListLabel(const QString& text)
{
    Label1->setText(text);
}

// Lines must be set before this call. The list box is emptied first so that a repeated call does
// not show the entries twice.
int TZVEditSilInfo::ShowModal()
{
    ListBox1->clear();
    ListBox1->addItems(Lines);
    return exec();
}

// Moves the selected entry by step, -1 for up and 1 for down. At either end the target lies
// outside the list and nothing happens: of three entries, row 2 moved down would go to 3 and
// stays.
void TZVEditSilInfo::MoveSelected(int step)
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    const int row = ListBox1->row(item);
    const int target = row + step;
    if (target < 0 || target >= ListBox1->count())
        return;
    // The item is taken out before it is inserted, so target counts in the shortened list. Moving
    // A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    ListBox1->insertItem(target, ListBox1->takeItem(row));
    // Selecting the moved entry again lets repeated clicks carry the same one further.
    ListBox1->setCurrentRow(target);
}

// Lines is filled before accept() closes the dialog, so the caller finds the new order when
// ShowModal returns.
void TZVEditSilInfo::Accept()
{
    Lines.clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        Lines << ListBox1->item(i)->text();
    accept();
}

TSILInfoRootItem::TSILInfoRootItem(TScopeItems& collection, int typeId) : TZVScopeItem(collection), m_typeId(typeId)
{
    const TSILTexts texts = TextsOf(typeId);
    SetText(texts.node);
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{texts.column, 500}};
    m_menu = std::make_unique<QMenu>();
    m_editUrlList = AddMenuAction(*m_menu, Translated("Edit URL list"), "EditSILinfo1");
    // A refused list is an answer of the server, shown to the user, not a fault of the console.
    QObject::connect(m_editUrlList, &QAction::triggered, m_menu.get(), [this] { RunShowingFailure([this] { EditUrlList(); }); });
    ContextMenu = m_menu.get();
}

TSILInfoRootItem::~TSILInfoRootItem() = default;

// Rows are added when the server returns exactly one record for the type; with none, or more than
// one, the result pane stays empty.
void TSILInfoRootItem::Populate()
{
    const FacadeDataSet urls =
        CoAdminSIL::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetServerUrls, m_typeId);
    if (urls->RecordCount() != 1)
        return;
    urls->First();
    const QStringList lines = TextLines(urls->FieldByName(QStringLiteral("URLList")).AsString());
    // The address is inserted by the last arg call, so percent signs in it are not taken for place
    // markers. The lines a and b become "0. a" and "1. b".
    for (int i = 0; i < int(lines.size()); ++i)
        ResultItems().Add<TZVResultItem>().SetText(QStringLiteral("%1. %2").arg(i).arg(lines[i]));
}

// Reads the list afresh from the server instead of using the rows shown, edits it and sends back
// the difference. Exceptions leave the method; the menu action wraps it in RunShowingFailure.
void TSILInfoRootItem::EditUrlList()
{
    const TRemoteFacade remote = CoAdminSIL::CreateRemote(GetServerName());
    const FacadeDataSet urls = remote.Call(GetSessionTicket(), facade::GetServerUrls, m_typeId);
    TZVEditSilInfo editor(Snapin().MainWindow());
    // Whether a row exists is noted before editing and later decides between changing it and
    // adding one.
    const bool stored = urls->RecordCount() > 0;
    if (stored) {
        urls->First();
        editor.Lines = TextLines(urls->FieldByName(QStringLiteral("URLList")).AsString());
    }
    const TSILTexts texts = TextsOf(m_typeId);
    editor.SetDialogCaption(texts.dialog);
    editor.SetListLabel(texts.label);
    if (editor.ShowModal() != QDialog::Accepted)
        return;
    // An empty list deletes the stored row. If there was none, the data set stays unchanged,
    // though the update call and the refresh still run.
    if (editor.Lines.isEmpty()) {
        if (stored)
            urls->Delete();
    } else {
        if (stored)
            urls->Edit();
        else
            urls->Append();
        // Joined by CR LF, one address per line, which is the form that TextLines takes apart
        // again on the next read.
        urls->FieldByName(QStringLiteral("URLList")).SetAsString(editor.Lines.join(QStringLiteral("\r\n")));
        urls->FieldByName(QStringLiteral("TypeID")).SetAsInteger(m_typeId);
        urls->Post();
    }
    // If the server refuses the delta, the exception skips Refresh and the node keeps its old
    // rows.
    remote.Call(GetSessionTicket(), facade::UpdateServerUrls, FacadeDelta(*urls));
    Refresh();
}

TPrescSVItem::TPrescSVItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(QCoreApplication::translate("TdmPrescSV", "Prescription (SV)"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetHasChildren(true);
}

// The settings' nodes in their order.
void TPrescSVItem::Populate()
{
    const auto translated = [](const char* text) { return QCoreApplication::translate("TPrescCodeSys", text); };
    // The field constants name where each code system is stored. The helper returns the node on
    // which the picker is set, so this must stay one chained expression or keep the reference.
    AddCodeSysAndPharmacyNodes<TPrescSVPharmacyRoot>(*this, kPrescSVEdition,
                                                     {{translated("Workplace code"), AdminPrescFacade::Fields::kWorkPlaceCodeSys},
                                                      {translated("Prescriber code"),
                                                       AdminPrescFacade::Fields::kPrescriberCodeCodeSys},
                                                      {translated("Plusgiro"), AdminPrescFacade::Fields::kPlusGiroCodeSys},
                                                      {translated("Bankgiro"), AdminPrescFacade::Fields::kBankGiroCodeSys}})
        .SetPicker([](QWidget* owner, const QString& rowCaption) -> std::unique_ptr<TFormEditCodeSys> {
            // The lambda spells out its return type because make_unique yields a pointer to the
            // derived picker, which is converted to the base type on return.
            auto picker = std::make_unique<TFormEditPrescSVCodeSys>(owner);
            picker->setWindowTitle(rowCaption);
            return picker;
        });
    // Child nodes appear in the order they are added, so these two follow the ones added by the
    // helper. Just the SIL type gets a node here, not VEX.
    ScopeItems().Add<TSILInfoRootItem>(facade::kSILType);
    ScopeItems().Add<TPrescSVSetting>();
}

} // namespace qor
