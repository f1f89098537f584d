/*
 * Edits one inventory item in a dialog, keeping the item, its pictures and its discontinuation in
 * datasets until the user confirms. StartNew or StartExisting must run before the dialog is shown,
 * as they load the datasets and lookups that FormShow copies into the fields. FormShow runs on the
 * first show only and ends the loading state in which status changes are ignored. New terms and
 * generics go to the server at once, while new brands wait for accept. On OK, accept checks the
 * fields, copies them into the item through WriteItem and closes the dialog, or leaves it open
 * with a message.
 */
#include "EditInventory.h"

#include "AdminATCCodeFacade.h"
#include "AdminFacades.h"
#include "AdminTermFacade.h"
#include "AdminXFacades.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DialogService.h"
#include "EditInventoryDialogs.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "LookupBox.h"
#include "MIMSProcessor.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace facade = InventoryAdminFacade;

namespace {

// In pixels, for the longer side of a picture before it is encoded.
constexpr int kLargestPictureSide = 1024;

// Runs a command of the editor; a failure is shown and the editor stays open.
void RunCommand(const std::function<void()>& command)
{
    // The commands start from Qt signals and events, and an exception must not travel through Qt's
    // event loop. Every std::exception ends here, so a command that fails halfway keeps what it
    // had done until then.
    try {
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

QString NewGuidText()
{
    // Both the braces and the capitals belong to the text of the key. NewGeneric and NewBrand
    // store it and then select by the same text.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

void SetOrClear(Field& field, const QVariant& value)
{
    // An invalid or null value becomes a null field. An empty text is neither of these, so a
    // cleared code or strength is stored as an empty text.
    if (value.isValid() && !value.isNull())
        field.SetValue(value);
    else
        field.Clear();
}

// The key of a row field, invalid when it is null.
QVariant KeyOf(const DataSet& row, const QString& field)
{
    // The counterpart of SetOrClear: null in the record becomes an invalid variant, which
    // SetOrClear would write back as null and not as 0 or an empty key.
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QVariant() : value.Value();
}

QComboBox* CodedBox(const char* name, const QList<std::pair<QString, QString>>& entries, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const auto& [code, text] : entries)
        box->addItem(text, code);
    return box;
}

void SelectCode(QComboBox& box, const QString& code)
{
    // A code that the box does not list gives index -1, which selects nothing, and CodeOf then
    // returns an empty text.
    box.setCurrentIndex(box.findData(code));
}

QString CodeOf(const QComboBox& box)
{
    return box.currentData().toString();
}

bool IsStoredPicture(const DataSet& pictures)
{
    // Only the current record of the dataset is looked at, so the answer can change as the user
    // steps through the pictures. An empty dataset, a null ID and an ID of 0 all give false.
    if (pictures.IsEmpty())
        return false;
    const Field& id = pictures.FieldByName(QStringLiteral("PictureID"));
    return !id.IsNull() && id.AsInteger() != 0;
}

} // namespace

QByteArray StoredPictureOf(const QString& fileName)
{
    QImageReader reader(fileName);
    // The orientation noted in the file is applied while reading, so the size test and the stored
    // picture see it upright. JPEGs from a camera are often stored turned.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // Only larger pictures are scaled, and the proportions stay: 4000 x 3000 becomes 1024 x 768,
    // while 800 x 600 is left alone.
    if (picture.width() > kLargestPictureSide || picture.height() > kLargestPictureSide)
        picture = picture.scaled(kLargestPictureSide, kLargestPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The qualities tried are 85, 65, 45 and 25, and the first result within the limit is taken.
    // If even 25 is too large the result is empty, the same as for an unreadable file, so the
    // caller can't tell the two apart.
    for (int quality = 85; quality >= 25; quality -= 20) {
        bytes.clear();
        // Clearing the array does not move the buffer's position. Without the rewind the next
        // attempt would be written behind the end of the one before.
        buffer.seek(0);
        picture.save(&buffer, "JPG", quality);
        if (bytes.size() <= facade::kMaxPictureBytes)
            return bytes;
    }
    return {};
}

// A lookup of terms of one usage: its box, the list read from the server and how it is reread.
struct TZVEditInventory::TTermLookup {
    TLookupBox* box;
    int usage;
    FacadeDataSet terms;
};

// All fields are created here as children of the dialog, and the Build methods only place them on
// the tab pages. The signals are connected before any data is loaded, so handlers such as
// StatusChanged must cope with a form that is still empty.
TZVEditInventory::TZVEditInventory(const FacadeSession& session, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditInventory")), m_session(session), m_code(new QLineEdit(this)),
      m_generic(new TLookupBox("lcbGeneric", true, this)), m_brand(new TLookupBox("lcbBrand", true, this)),
      m_form(new TLookupBox("lcbForm", true, this)), m_strength(new QLineEdit(this)),
      m_status(CodedBox("cbStatus", {{"A", tr("Active")}, {"I", tr("Discontinued")}, {"D", tr("Deleted")}}, this)),
      m_category(new TLookupBox("lcbCategory", true, this)), m_medicationClass(new TLookupBox("lcbMedicationClass", true, this)),
      m_route(new TLookupBox("lcbRoute", true, this)), m_tracking(new TLookupBox("lcbTracking", true, this)),
      m_pregnancy(CodedBox("cbPregnancyCategory", {{"", ""}, {"A", "A"}, {"B", "B"}, {"C", "C"}, {"D", "D"}, {"X", "X"}}, this)),
      m_atc(new TLookupBox("lcbATCCode", false, this)), m_mimsId(new QLineEdit(this)), m_registrationList(new QListWidget(this)),
      m_relatedUnitList(new QListWidget(this)), m_reason(new QPlainTextEdit(this)),
      m_printLabel(new QCheckBox(tr("Print Label"), this)), m_expiryControl(new QCheckBox(tr("Expiry Date Control"), this)),
      m_otc(new QCheckBox(tr("OTC"), this)), m_useBatch(new QCheckBox(tr("Use batch"), this)),
      m_baseUnit(new TLookupBox("lcbBaseUOM", false, this)), m_salesUnit(new TLookupBox("lcbSalesUOM", false, this)),
      m_pricingMethod(CodedBox("cbPricingMethod", {{"S", tr("Standard Pricing")}, {"M", tr("Markup Pricing")}}, this)),
      m_picture(new QLabel(this)), m_pictureNumber(new QLabel(this)), m_comment(new QLineEdit(this)), m_listMenu(new QMenu(this))
{
    setWindowTitle(tr("Edit Inventory"));
    m_code->setObjectName(QStringLiteral("edtCode"));
    m_strength->setObjectName(QStringLiteral("edtStrength"));
    m_mimsId->setObjectName(QStringLiteral("edtMIMS"));
    m_registrationList->setObjectName(QStringLiteral("lstRegistration"));
    m_relatedUnitList->setObjectName(QStringLiteral("lstRelatedUOM"));
    m_reason->setObjectName(QStringLiteral("memReason"));
    m_printLabel->setObjectName(QStringLiteral("chkPrintLabel"));
    m_expiryControl->setObjectName(QStringLiteral("chkExpiryControl"));
    m_otc->setObjectName(QStringLiteral("chkOTC"));
    m_useBatch->setObjectName(QStringLiteral("chkUseBatch"));
    m_picture->setObjectName(QStringLiteral("imgPicture"));
    m_pictureNumber->setObjectName(QStringLiteral("lblPictureNo"));
    m_comment->setObjectName(QStringLiteral("edtComment"));
    m_comment->setMaxLength(255);
    // A list receives its mouse events at its viewport, so the filter is installed there and not
    // on the list itself. eventFilter compares against the same viewports.
    for (QListWidget* list : {m_registrationList, m_relatedUnitList}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->viewport()->installEventFilter(this);
    }
    // The entries are allocated one by one because the OnNewText handlers below keep pointers to
    // them. The list owns them and the destructor deletes them.
    m_terms = {new TTermLookup{m_form, facade::kItemFormUsage, {}}, new TTermLookup{m_category, facade::kItemCategoryUsage, {}},
               new TTermLookup{m_medicationClass, facade::kMedicationClassUsage, {}},
               new TTermLookup{m_route, facade::kRouteUsage, {}}, new TTermLookup{m_tracking, facade::kTrackingUsage, {}}};
    m_category->SetListColumns({tr("Category Name")});
    m_medicationClass->SetListColumns({tr("Medication Class")});
    m_route->SetListColumns({tr("Administration")});
    m_tracking->SetListColumns({tr("Tracking")});
    m_atc->SetListColumns({tr("ATC Code"), tr("Description")});
    for (TLookupBox* units : {m_baseUnit, m_salesUnit})
        units->SetListColumns({QString(), QString()}, false);
    // The pointer to the lookup is captured by value, since the loop variable is gone when the
    // handler runs. The inner lambda may hold references because RunCommand finishes before the
    // handler returns.
    for (TTermLookup* lookup : m_terms)
        lookup->box->OnNewText = [this, lookup](const QString& text) { RunCommand([&] { NewTerm(*lookup, text); }); };
    m_generic->OnNewText = [this](const QString& text) { RunCommand([&] { NewGeneric(text); }); };
    m_brand->OnNewText = [this](const QString& text) { RunCommand([&] { NewBrand(text); }); };
    // The signal comes when the field loses the focus or Enter is pressed, so the server is not
    // asked on each keystroke.
    connect(m_code, &QLineEdit::editingFinished, this, [this] { RunCommand([this] { CheckCode(); }); });
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { RunCommand([this] { StatusChanged(); }); });
    connect(m_comment, &QLineEdit::textEdited, this, &TZVEditInventory::CommentEdited);

    QAction* add = m_listMenu->addAction(tr("&Add"), this, [this] { RunCommand([this] { AddToMenuList(); }); });
    add->setObjectName(QStringLiteral("mniAdd"));
    add->setShortcut(Qt::Key_Insert);
    QAction* edit = m_listMenu->addAction(tr("&Edit"));
    edit->setEnabled(false);
    edit->setVisible(false);
    QAction* remove = m_listMenu->addAction(tr("&Remove"), this, [this] { RunCommand([this] { RemoveFromMenuList(); }); });
    remove->setObjectName(QStringLiteral("mniRemove"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    m_listMenu->addAction(tr("&Cancel"), m_listMenu, &QMenu::close);
    // The actions are added to the dialog too, so that Insert and Ctrl+Delete work while the menu
    // is closed. They then act on the list that was last opened with a right click, as noted in
    // m_menuList.
    addActions({add, remove});

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pgcInventory"));
    const auto page = [tabs, this](const QString& caption, void (TZVEditInventory::*build)(QWidget&)) {
        auto* widget = new QWidget(tabs);
        (this->*build)(*widget);
        tabs->addTab(widget, caption);
    };
    page(tr("General"), &TZVEditInventory::BuildGeneral);
    page(tr("Details"), &TZVEditInventory::BuildDetails);
    page(tr("Pricing option"), &TZVEditInventory::BuildPricing);
    page(tr("Picture"), &TZVEditInventory::BuildPicture);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // accept is virtual, so this connection runs the override below with its checks. Enter reaches
    // it as well, through the default button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The status stays disabled until FormShow, which enables it for an existing item only. A new
    // item keeps the status set by StartNew.
    m_status->setEnabled(false);
    EnableComment(false);
}

TZVEditInventory::~TZVEditInventory()
{
    // TTermLookup is complete only in this source file, so the entries have to be deleted here.
    qDeleteAll(m_terms);
}

void TZVEditInventory::BuildGeneral(QWidget& page)
{
    // The fields arrive as children of the dialog. Once the page's layout takes them in, Qt makes
    // them children of the page.
    auto* fields = new QFormLayout;
    fields->addRow(tr("Generic name:"), m_generic);
    fields->addRow(tr("Brand name:"), m_brand);
    fields->addRow(tr("Form:"), m_form);
    fields->addRow(tr("Code:"), m_code);
    fields->addRow(tr("Strength:"), m_strength);
    fields->addRow(tr("Status:"), m_status);
    fields->addRow(tr("Reason:"), m_reason);
    fields->addRow(tr("Registration:"), m_registrationList);
    m_reason->setFixedHeight(50);
    m_registrationList->setFixedHeight(60);

    auto* options = new QGroupBox(tr("  Options  "), &page);
    auto* optionBoxes = new QVBoxLayout(options);
    for (QCheckBox* box : {m_printLabel, m_expiryControl, m_otc, m_useBatch})
        optionBoxes->addWidget(box);
    auto* units = new QGroupBox(tr("Unit Of Measurement"), &page);
    auto* unitFields = new QFormLayout(units);
    unitFields->addRow(tr("Related UOM(s):"), m_relatedUnitList);
    unitFields->addRow(tr("Base UOM"), m_baseUnit);
    unitFields->addRow(tr("Sales UOM"), m_salesUnit);
    m_relatedUnitList->setFixedHeight(70);

    auto* side = new QVBoxLayout;
    side->addWidget(options);
    side->addWidget(units);
    side->addStretch();
    auto* layout = new QHBoxLayout(&page);
    layout->addLayout(fields, 3);
    layout->addLayout(side, 2);
}

void TZVEditInventory::BuildDetails(QWidget& page)
{
    auto* pregnancy = new QHBoxLayout;
    pregnancy->addWidget(m_pregnancy);
    pregnancy->addWidget(new QLabel(QStringLiteral("A,B,C,D,X,[ ]"), &page));
    pregnancy->addStretch();
    auto* fields = new QFormLayout(&page);
    fields->addRow(tr("Category:"), m_category);
    fields->addRow(tr("Medication class:"), m_medicationClass);
    fields->addRow(tr("Route:"), m_route);
    fields->addRow(tr("Tracking:"), m_tracking);
    fields->addRow(tr("Pregnancy category:"), pregnancy);
    fields->addRow(tr("ATC classification:"), m_atc);
    // The drug database's link, shown only where the machine names a drug database.
    if (!MIMSDrugDatabaseConfigured())
        return;
    auto* link = new QHBoxLayout;
    link->addWidget(m_mimsId);
    auto* take = new QPushButton(tr("Get ATC code"), &page);
    take->setObjectName(QStringLiteral("btnMIMSATCCode"));
    connect(take, &QPushButton::clicked, this, [this] { RunCommand([this] { TakeMIMSATCCode(); }); });
    link->addWidget(take);
    fields->addRow(tr("MIMS:"), link);
}

void TZVEditInventory::TakeMIMSATCCode()
{
    const QString drugId = m_mimsId->text().trimmed();
    // Without an ID nothing is looked up and the current ATC code stays.
    if (drugId.isEmpty())
        return;
    TZVMIMSProcessor processor;
    if (processor.Expired()) {
        ShowMessageDlg(tr("The MIMS data file has expired."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The lookup box itself tells whether the code found is in the register: after SetValue with a
    // code that it does not list, its value is invalid. The earlier value is kept so that a failed
    // lookup does not lose the user's choice.
    const QVariant before = m_atc->Value();
    m_atc->SetValue(processor.ProductATCCode(drugId));
    if (m_atc->Value().isValid())
        return;
    m_atc->SetValue(before);
    ShowMessageDlg(tr("MIMS gives no ATC code of the register for %1.").arg(drugId), MsgDlgType::mtWarning, mbOK);
}

void TZVEditInventory::BuildPricing(QWidget& page)
{
    auto* fields = new QFormLayout(&page);
    fields->addRow(tr("Pricing method:"), m_pricingMethod);
}

void TZVEditInventory::BuildPicture(QWidget& page)
{
    auto* tools = new QToolBar(&page);
    // Every picture command goes through RunCommand, so a failure is shown and the dialog stays
    // usable.
    const auto tool = [this, tools](const QString& caption, const char* name, void (TZVEditInventory::*command)()) {
        QAction* action = tools->addAction(caption, this,
                                           [this, command] { RunCommand([this, command] { (this->*command)(); }); });
        action->setObjectName(QLatin1String(name));
    };
    tool(tr("&Add"), "tbAdd", &TZVEditInventory::AddPicture);
    tool(tr("&Delete"), "tbDelete", &TZVEditInventory::DeletePicture);
    tool(tr("Previous"), "btnPrevious", &TZVEditInventory::PreviousPicture);
    tool(tr("Next"), "btnNext", &TZVEditInventory::NextPicture);
    m_picture->setMinimumSize(240, 180);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(tools);
    layout->addWidget(m_pictureNumber);
    layout->addWidget(m_picture, 1);
    auto* comment = new QFormLayout;
    comment->addRow(tr("Comment:"), m_comment);
    layout->addLayout(comment);
}

void TZVEditInventory::StartNew()
{
    m_item = CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::NewInventoryItem);
    // The defaults go into the record and not into the fields, because ShowItem later copies the
    // record over whatever the fields hold. The row must exist before that, as WriteItem edits the
    // current record and never appends one.
    m_item->Append();
    m_item->FieldByName(QStringLiteral("Status")).SetAsString(QStringLiteral("A"));
    m_item->FieldByName(QStringLiteral("ExpiryControl")).SetAsBoolean(true);
    m_item->FieldByName(QStringLiteral("LabelPrintingStatus")).SetAsBoolean(false);
    m_item->FieldByName(QStringLiteral("OTC")).SetAsBoolean(false);
    m_item->FieldByName(QStringLiteral("pricingmethod")).SetAsString(QStringLiteral("S"));
    m_item->Post();
    // The lookups and the picture and discontinuation rows are loaded for a new item too.
    // ShowItem, ShowPicture and accept use them without asking whether they are there.
    LoadLookups();
    LoadPicturesAndDiscontinuation();
}

bool TZVEditInventory::StartExisting(int inventoryId)
{
    m_existing = true;
    m_inventoryId = inventoryId;
    m_item = CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetInventoryItem, inventoryId);
    // With false the lookups, pictures and discontinuation have not been loaded, so the dialog
    // must not be shown after it.
    if (m_item->IsEmpty())
        return false;
    m_item->First();
    // The status as loaded is the starting point for StatusChanged, which does nothing when the
    // box still shows it.
    m_lastStatus = m_item->FieldByName(QStringLiteral("Status")).AsString();
    LoadLookups();
    LoadPicturesAndDiscontinuation();
    return true;
}

void TZVEditInventory::LoadLookups()
{
    const auto inventory = [this] { return CoInventoryAdmin::CreateRemote(m_session.serverName); };
    for (TTermLookup* lookup : m_terms) {
        // The rows are kept and not just handed to the box: NewTerm replaces the list of its
        // usage, and NewGeneric and NewBrand append to theirs and fill the box again from it.
        lookup->terms = inventory().Call(m_session.ticket, facade::GetItemTerms, lookup->usage);
        lookup->box->Fill(*lookup->terms, QStringLiteral("TermID"), {QStringLiteral("TermName")});
    }
    m_brands = inventory().Call(m_session.ticket, facade::GetBrands);
    m_brand->Fill(*m_brands, QStringLiteral("BrandGUID"), {QStringLiteral("BrandName")});
    m_generics = inventory().Call(m_session.ticket, facade::GetGenerics);
    m_generic->Fill(*m_generics, QStringLiteral("GenericGUID"), {QStringLiteral("GenericName")});
    m_atcCodes = CoAdminATCCode::CreateRemote(m_session.serverName).Call(m_session.ticket, AdminATCCodeFacade::GetATCCodes);
    m_atc->Fill(*m_atcCodes, QStringLiteral("ATCCode"), {QStringLiteral("ATCCode"), QStringLiteral("Description")});
}

void TZVEditInventory::LoadPicturesAndDiscontinuation()
{
    m_pictures =
        CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetItemPictures, m_inventoryId);
    // The cursor of this dataset is the picture on display. Every picture command moves it or
    // works on the record it stands on.
    m_pictures->First();
    m_discontinuation = CoInventoryAdmin::CreateRemote(m_session.serverName)
                            .Call(m_session.ticket, facade::GetItemDiscontinuation, m_inventoryId);
    m_discontinuation->First();
}

void TZVEditInventory::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // A dialog can receive more than one show event, for instance after being hidden. A second
    // FormShow would append the units and registrations again and overwrite what the user has
    // entered.
    if (!m_shown) {
        m_shown = true;
        RunCommand([this] { FormShow(); });
    }
}

void TZVEditInventory::FormShow()
{
    const FacadeDataSet units =
        CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetItemUnits, m_inventoryId);
    const FacadeDataSet registrations =
        CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetItemRegistrations, m_inventoryId);
    // Kept so that CheckCode does not report the item's own code as taken.
    m_loadedCode = m_item->FieldByName(QStringLiteral("InventoryCode")).AsString();
    for (units->First(); !units->Eof(); units->Next())
        m_relatedUnits.append({units->FieldByName(QStringLiteral("UOMID")).AsInteger(),
                               units->FieldByName(QStringLiteral("Name")).AsString(),
                               units->FieldByName(QStringLiteral("ParentExplanation")).AsString()});
    for (registrations->First(); !registrations->Eof(); registrations->Next())
        m_registrations.append(registrations->FieldByName(QStringLiteral("RegistrationNo")).AsString());
    // The order matters: the base and sales boxes get their entries from RefillRelatedUnits, and
    // ShowItem can only select a unit that they already list.
    RefillRegistrations();
    RefillRelatedUnits();
    ShowItem();
    ShowPicture();
    m_status->setEnabled(m_existing);
    // From here on a change of status is the user's own and asks for a reason.
    m_loading = false;
    // ShowPicture has set the comment by now, so this test sees that of the first picture.
    EnableComment(!m_comment->text().isEmpty() || IsStoredPicture(*m_pictures));
}

void TZVEditInventory::ShowItem()
{
    // Selecting the stored status would otherwise run StatusChanged as if the user had chosen it.
    const QSignalBlocker quiet(m_status);
    const DataSet& item = *m_item;
    const auto text = [&item](const char* field) { return item.FieldByName(QLatin1String(field)).AsString(); };
    const auto flag = [&item](const char* field) { return item.FieldByName(QLatin1String(field)).AsBoolean(); };
    m_code->setText(text("InventoryCode"));
    m_strength->setText(text("Strength"));
    m_generic->SetValue(KeyOf(item, QStringLiteral("GenericGUID")));
    m_brand->SetValue(KeyOf(item, QStringLiteral("BrandGUID")));
    m_form->SetValue(KeyOf(item, QStringLiteral("FormID")));
    m_category->SetValue(KeyOf(item, QStringLiteral("Categoryid")));
    m_medicationClass->SetValue(KeyOf(item, QStringLiteral("MedicationClassID")));
    m_route->SetValue(KeyOf(item, QStringLiteral("RouteID")));
    m_tracking->SetValue(KeyOf(item, QStringLiteral("trackingID")));
    m_atc->SetValue(KeyOf(item, QStringLiteral("ATCCode")));
    SelectCode(*m_status, text("Status"));
    SelectCode(*m_pregnancy, text("PregnancyCategory"));
    // An item without a pricing method is shown as "S", and WriteItem then stores that method with
    // it.
    SelectCode(*m_pricingMethod, text("pricingmethod").isEmpty() ? QStringLiteral("S") : text("pricingmethod"));
    m_printLabel->setChecked(flag("LabelPrintingStatus"));
    m_expiryControl->setChecked(flag("ExpiryControl"));
    m_otc->setChecked(flag("OTC"));
    m_useBatch->setChecked(flag("UseBatch"));
    m_baseUnit->SetValue(KeyOf(item, QStringLiteral("BaseUOM")));
    m_salesUnit->SetValue(KeyOf(item, QStringLiteral("SaleUOM")));
    if (!m_discontinuation->IsEmpty())
        m_reason->setPlainText(m_discontinuation->FieldByName(QStringLiteral("Reason")).AsString());
}

void TZVEditInventory::WriteItem()
{
    DataSet& item = *m_item;
    item.Edit();
    // Takes the value through SetOrClear, so a lookup without a selection clears its field instead
    // of leaving the old key in the record. The check boxes have no null state and are written
    // directly.
    const auto set = [&item](const char* field, const QVariant& value) {
        SetOrClear(item.FieldByName(QLatin1String(field)), value);
    };
    set("InventoryCode", m_code->text());
    set("Strength", m_strength->text());
    set("GenericGUID", m_generic->Value());
    set("BrandGUID", m_brand->Value());
    set("BrandName", m_brand->ShownText().trimmed());
    set("FormID", m_form->Value());
    set("Categoryid", m_category->Value());
    set("MedicationClassID", m_medicationClass->Value());
    set("RouteID", m_route->Value());
    set("trackingID", m_tracking->Value());
    set("ATCCode", m_atc->Value());
    set("Status", CodeOf(*m_status));
    set("PregnancyCategory", CodeOf(*m_pregnancy));
    set("pricingmethod", CodeOf(*m_pricingMethod));
    item.FieldByName(QStringLiteral("LabelPrintingStatus")).SetAsBoolean(m_printLabel->isChecked());
    item.FieldByName(QStringLiteral("ExpiryControl")).SetAsBoolean(m_expiryControl->isChecked());
    item.FieldByName(QStringLiteral("OTC")).SetAsBoolean(m_otc->isChecked());
    item.FieldByName(QStringLiteral("UseBatch")).SetAsBoolean(m_useBatch->isChecked());
    set("BaseUOM", m_baseUnit->Value());
    set("SaleUOM", m_salesUnit->Value());
    item.Post();
    // The reason goes into an existing discontinuation record only, and only when its text
    // differs. A text typed for an item without such a record is not written, and an untouched one
    // produces no change to save.
    if (!m_discontinuation->IsEmpty() &&
        m_discontinuation->FieldByName(QStringLiteral("Reason")).AsString() != m_reason->toPlainText()) {
        m_discontinuation->Edit();
        m_discontinuation->FieldByName(QStringLiteral("Reason")).SetAsString(m_reason->toPlainText());
        m_discontinuation->Post();
    }
}

void TZVEditInventory::RefillRegistrations()
{
    // m_registrations holds the numbers and the list widget only shows them, so changes are made
    // there first and the widget is filled anew.
    m_registrationList->clear();
    m_registrationList->addItems(m_registrations);
}

void TZVEditInventory::RefillRelatedUnits()
{
    // m_relatedUnits is the one source for three widgets: the list and the base and sales boxes.
    // Change it and call this, so that a removed unit is no longer offered in either box.
    m_relatedUnitList->clear();
    QList<TLookupRow> entries;
    for (const TRelatedUnit& unit : m_relatedUnits) {
        auto* entry = new QListWidgetItem(unit.name, m_relatedUnitList);
        // The ID goes along with the name because RemoveFromMenuList finds the unit by it; two
        // units may share a name.
        entry->setData(Qt::UserRole, unit.uomId);
        entries.append({unit.uomId, {unit.name, unit.parentExplanation}});
    }
    m_baseUnit->FillRows(entries);
    m_salesUnit->FillRows(entries);
}

bool TZVEditInventory::Confirmed(const QString& question) const
{
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

void TZVEditInventory::NewTerm(TTermLookup& lookup, const QString& text)
{
    // Answering no leaves the lookup's rows and the server untouched.
    if (!Confirmed(tr("Do you want to create new?")))
        return;
    FacadeDataSet term = CoAdminTerm::CreateRemote(m_session.serverName).Call(m_session.ticket, AdminTermFacade::NewTerm);
    term->Append();
    term->FieldByName(QStringLiteral("TermName")).SetAsString(text);
    term->FieldByName(QStringLiteral("TermUsageID")).SetAsInteger(lookup.usage);
    term->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    term->Post();
    // The server assigns the term's key, so the list is read again after the save and the key
    // returned selects the new entry. A result of 0 or less selects nothing. The term stays stored
    // even if the dialog is cancelled afterwards.
    const int termId =
        CoAdminTerm::CreateRemote(m_session.serverName).Call(m_session.ticket, AdminTermFacade::UpdateTerms, FacadeDelta(*term));
    lookup.terms =
        CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetItemTerms, lookup.usage);
    lookup.box->Fill(*lookup.terms, QStringLiteral("TermID"), {QStringLiteral("TermName")});
    if (termId > 0)
        lookup.box->SetValue(termId);
}

void TZVEditInventory::NewGeneric(const QString& text)
{
    if (!Confirmed(tr("Do you want to create new?")))
        return;
    // The key is made here and not by the server, so the new row can be selected without reading
    // the list again.
    const QString guid = NewGuidText();
    m_generics->Append();
    m_generics->FieldByName(QStringLiteral("GenericGUID")).SetAsString(guid);
    m_generics->FieldByName(QStringLiteral("GenericName")).SetAsString(text);
    m_generics->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    m_generics->Post();
    CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::SaveGenerics, FacadeDelta(*m_generics));
    // The saved row is accepted so that it is not among the changes sent with the next new
    // generic.
    m_generics->AcceptChanges();
    m_generic->Fill(*m_generics, QStringLiteral("GenericGUID"), {QStringLiteral("GenericName")});
    m_generic->SetValue(guid);
}

void TZVEditInventory::NewBrand(const QString& text)
{
    if (!Confirmed(tr("Do you want to create new?")))
        return;
    const QString guid = NewGuidText();
    m_brands->Append();
    m_brands->FieldByName(QStringLiteral("BrandGUID")).SetAsString(guid);
    m_brands->FieldByName(QStringLiteral("BrandName")).SetAsString(text);
    m_brands->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    m_brands->Post();
    // Unlike a generic, the brand is only kept in the dataset. accept sends it, together with any
    // others added meanwhile, so cancelling the dialog leaves the server's brands unchanged.
    m_newBrandAdded = true;
    m_brand->Fill(*m_brands, QStringLiteral("BrandGUID"), {QStringLiteral("BrandName")});
    m_brand->SetValue(guid);
}

bool TZVEditInventory::eventFilter(QObject* watched, QEvent* event)
{
    // Presses other than the right button go on to the list, which selects with them.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const bool units = watched == m_relatedUnitList->viewport();
        if (units || watched == m_registrationList->viewport()) {
            // The list is noted before the menu opens, because popup returns at once and the
            // chosen action runs later.
            m_menuList = units ? TMenuList::RelatedUnits : TMenuList::Registrations;
            m_listMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // The press ends here and never reaches the list, so the rows selected for removal
            // stay selected when the menu opens.
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVEditInventory::AddToMenuList()
{
    if (m_menuList == TMenuList::Registrations) {
        // A cancelled dialog adds nothing; the refill then shows the same numbers as before.
        QString number;
        if (EditRegistrationDialog(number, this))
            m_registrations.append(number);
        RefillRegistrations();
    } else if (m_menuList == TMenuList::RelatedUnits) {
        TNamedIds entries;
        for (const TRelatedUnit& unit : m_relatedUnits)
            entries.append({unit.name, unit.uomId});
        const TPickerKind picker{
            QStringLiteral("ZVAddAIRS"), tr("Select "), tr("Unit Of Measurement"), [](const FacadeSession& session) {
                return InventoryNamedIds(session, facade::GetUnitsOfMeasure, QStringLiteral("Name"), QStringLiteral("UOMID"));
            }};
        // A cancelled picker leaves the related units as they were.
        if (!SelectItems(picker, m_session, entries))
            return;
        for (const TNamedId& entry : entries) {
            const FacadeDataSet unit =
                CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetUnitOfMeasure, entry.id);
            m_relatedUnits.append(
                {entry.id, entry.name, unit->IsEmpty() ? QString() : unit->FieldByName(QStringLiteral("Name")).AsString()});
        }
        RefillRelatedUnits();
    }
}

void TZVEditInventory::RemoveFromMenuList()
{
    QListWidget* list = m_menuList == TMenuList::RelatedUnits    ? m_relatedUnitList
                        : m_menuList == TMenuList::Registrations ? m_registrationList
                                                                 : nullptr;
    // Before any right click no list may be set; the question is asked only when there is
    // something selected to remove.
    if (list == nullptr || list->selectedItems().isEmpty() || !Confirmed(tr("Are you sure you want to delete? ")))
        return;
    // The loop reads the widget but removes from the member lists, so the row numbers stay valid
    // while several rows go. The widgets are filled again only after the loop.
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* entry = list->item(row);
        if (!entry->isSelected())
            continue;
        if (list == m_relatedUnitList) {
            const int uomId = entry->data(Qt::UserRole).toInt();
            const auto found = std::find_if(m_relatedUnits.begin(), m_relatedUnits.end(),
                                            [uomId](const TRelatedUnit& unit) { return unit.uomId == uomId; });
            if (found != m_relatedUnits.end())
                m_relatedUnits.erase(found);
        } else {
            // Removes one entry with that text. With the same number listed twice and one of them
            // selected, the other remains.
            m_registrations.removeOne(entry->text());
        }
    }
    if (list == m_relatedUnitList)
        RefillRelatedUnits();
    else
        RefillRegistrations();
}

void TZVEditInventory::CheckCode()
{
    const QString code = m_code->text();
    // An empty code and the code the item was loaded with are not looked up.
    if (code.isEmpty() || code == m_loadedCode)
        return;
    // The comparison is with items of status "A" only and distinguishes capitals from small
    // letters. It warns and returns to the field; accept does not repeat the check.
    const FacadeDataSet active = CoInventoryAdmin::CreateRemote(m_session.serverName)
                                     .Call(m_session.ticket, facade::GetInventoryItems, QStringLiteral("A"));
    for (active->First(); !active->Eof(); active->Next()) {
        if (active->FieldByName(QStringLiteral("InventoryCode")).AsString() == code) {
            ShowMessageDlg(tr("Inventory code already exist!"), MsgDlgType::mtWarning, mbOK);
            m_code->setFocus();
            return;
        }
    }
}

void TZVEditInventory::StatusChanged()
{
    const QString status = CodeOf(*m_status);
    // Ignores the changes made while the form fills and a choice that ends at the status already
    // handled.
    if (m_loading || status == m_lastStatus)
        return;
    if (status == QLatin1StringView("I") || status == QLatin1StringView("D")) {
        QString reason;
        if (!EditDiscontinueDialog(reason, this)) {
            // The box goes back to the status in the record. Without the blocker this would run
            // the method again from within itself.
            const QSignalBlocker quiet(m_status);
            SelectCode(*m_status, m_item->FieldByName(QStringLiteral("Status")).AsString());
        } else if (status == QLatin1StringView("I")) {
            DataSet& record = *m_discontinuation;
            // An existing record is changed instead of adding a second one, so the item keeps a
            // single discontinuation with the latest date and reason.
            if (record.IsEmpty())
                record.Append();
            else
                record.Edit();
            record.FieldByName(QStringLiteral("InventoryID")).SetAsInteger(m_inventoryId);
            record.FieldByName(QStringLiteral("FromDate")).SetAsDateTime(QDateTime(Today(), QTime(0, 0)));
            record.FieldByName(QStringLiteral("UserDataID")).SetAsInteger(0);
            record.FieldByName(QStringLiteral("Reason")).SetAsString(reason);
            record.Post();
            // The reason field must show the same text: WriteItem compares the two and would
            // otherwise write the field's old text over the new reason.
            m_reason->setPlainText(reason);
        }
    }
    // Takes what the box shows now, not what was chosen. After "A" to "I" and a cancelled reason
    // this is "A" again, so choosing "I" once more asks again.
    m_lastStatus = CodeOf(*m_status);
}

void TZVEditInventory::ShowPicture()
{
    const int count = m_pictures->RecordCount();
    // Shown as "Picture : 2/5" for the second of five. An empty dataset has no current record, so
    // it is given as "0/0" without asking for its number.
    m_pictureNumber->setText(tr("Picture : ") + QStringLiteral("%1/%2").arg(count == 0 ? 0 : m_pictures->RecNo()).arg(count));
    // Setting the text does not emit textEdited, so showing a picture never writes its comment
    // back through CommentEdited.
    m_comment->setText(count == 0 ? QString() : m_pictures->FieldByName(QStringLiteral("Comment")).AsString());
    if (count == 0) {
        m_picture->clear();
        return;
    }
    const QByteArray bytes = m_pictures->FieldByName(QStringLiteral("Picture")).AsBytes();
    if (bytes.isEmpty())
        return;
    QPixmap picture;
    // The format is given because StoredPictureOf encodes every added picture as JPEG.
    picture.loadFromData(bytes, "JPG");
    m_picture->setPixmap(picture);
}

void TZVEditInventory::CommentEdited(const QString& text)
{
    if (m_pictures->IsEmpty())
        return;
    // Each keystroke is posted to the current picture's record, so stepping to another picture
    // loses nothing and needs no extra save of the comment.
    m_pictures->Edit();
    m_pictures->FieldByName(QStringLiteral("Comment")).SetAsString(text);
    m_pictures->Post();
}

void TZVEditInventory::EnableComment(bool enabled)
{
    m_comment->setEnabled(enabled);
    QPalette palette = m_comment->palette();
    // Only the colour of the disabled state changes, so the field looks greyed while disabled and
    // normal when enabled.
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
    m_comment->setPalette(palette);
}

void TZVEditInventory::AddPicture()
{
    const QStringList chosen = Dialogs().ChooseFiles({FileRequest::Kind::Open, tr("Picture"), {}, {}, {}});
    // Covers a cancelled dialog as well as a name typed for a file that is not there.
    if (chosen.isEmpty() || !QFileInfo::exists(chosen.first()))
        return;
    // The picture is converted before a row is appended, so a file that cannot be used leaves no
    // empty record behind.
    const QByteArray picture = StoredPictureOf(chosen.first());
    if (picture.isEmpty()) {
        ShowMessageDlg(tr("The file %1 holds no picture").arg(QFileInfo(chosen.first()).fileName()), MsgDlgType::mtWarning, mbOK);
        return;
    }
    EnableComment(true);
    m_pictures->Append();
    m_pictures->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(m_inventoryId);
    m_pictures->FieldByName(QStringLiteral("Comment")).SetAsString(QString());
    m_pictures->FieldByName(QStringLiteral("Picture")).SetAsBytes(picture);
    m_pictures->Post();
    NextPicture();
}

void TZVEditInventory::DeletePicture()
{
    if (!IsStoredPicture(*m_pictures))
        return;
    // The dataset moves to a neighbouring record or becomes empty, and ShowPicture displays either
    // case.
    m_pictures->Delete();
    ShowPicture();
}

void TZVEditInventory::PreviousPicture()
{
    m_pictures->Prior();
    ShowPicture();
}

void TZVEditInventory::NextPicture()
{
    m_pictures->Next();
    // Stepping past the end leaves no current record, so the cursor returns to the last one and
    // the picture shown stays valid. An empty dataset has no such record and is left alone.
    if (m_pictures->Eof() && !m_pictures->IsEmpty())
        m_pictures->Last();
    ShowPicture();
}

void TZVEditInventory::accept()
{
    RunCommand([this] {
        // Returning its result leaves the command after the message, before the call that closes
        // the dialog, so every refusal keeps the dialog open.
        const auto refused = [](const QString& message, MsgDlgType type = MsgDlgType::mtInformation) {
            ShowMessageDlg(message, type, mbOK);
        };
        // The tests use the text shown, without outer spaces, so a name of spaces alone counts as
        // blank.
        if (m_brand->ShownText().trimmed().isEmpty())
            return refused(tr("Brand Name is blank!"));
        if (m_baseUnit->ShownText().trimmed().isEmpty())
            return refused(tr("BaseUOM is blank!"));
        if (m_salesUnit->ShownText().trimmed().isEmpty())
            return refused(tr("SalesUOM is blank!"));
        if (!m_pictures->IsEmpty() && !IsStoredPicture(*m_pictures) && !m_comment->text().isEmpty())
            return refused(tr("Picture is blank!"), MsgDlgType::mtWarning);
        WriteItem();
        if (m_newBrandAdded) {
            CoInventoryAdmin::CreateRemote(m_session.serverName)
                .Call(m_session.ticket, facade::SaveBrands, FacadeDelta(*m_brands));
            m_brands->AcceptChanges();
            // The check below can still keep the dialog open. With the flag cleared, a second OK
            // does not send the same brands again.
            m_newBrandAdded = false;
        }
        // Asked for a new item only, since an existing one would find itself. An item without a
        // generic skips the question.
        if (!m_existing && m_generic->Value().isValid() &&
            !CoInventoryAdmin::CreateRemote(m_session.serverName)
                 .Call(m_session.ticket, facade::GetItemsOfGenericAndBrand, m_generic->Value().toString(),
                       m_brand->Value().toString())
                 ->IsEmpty())
            return refused(tr("Choosen Brand and Generic Combination already exist!"));
        // The base class's accept is called directly; calling accept here by its plain name would
        // start the checks again without end.
        TZVStoredPosForm::accept();
    });
}

} // namespace qor
