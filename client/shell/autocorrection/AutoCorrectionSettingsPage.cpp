/*
 * Edits the user's auto corrections in a two-column table and writes the differences back.
 * ActivatePage reads the stored set once into m_stored and the table; from then on the table holds
 * the working state, and m_modified tells whether anything has changed. SavePage compares the
 * table, as cleaned by Corrections, with m_stored and sends that data set to the server. Code that
 * fills rows blocks the table's signals, because a changed cell would otherwise count as an edit
 * by the user. Export and import work on the table too, so imported rows reach the server only
 * through SavePage.
 */
#include "AutoCorrectionSettingsPage.h"

#include "DataSetField.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "FormRegSave.h"
#include "FrameSetFacade.h"
#include "ZVAutoCorrection.h"
#include "ZVRegImport.h"

#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace qor {

namespace {

const QString kKeySequence = QStringLiteral("KeySequence");
const QString kSubstitute = QStringLiteral("Substitute");
constexpr int kKeyColumn = 0;
constexpr int kSubstituteColumn = 1;

// A substitute may span several lines, so it is edited in a plain text edit.
class SubstituteDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QPlainTextEdit(parent);
        editor->setObjectName(QStringLiteral("edtSubstitute"));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast holds because createEditor makes no other kind of editor.
        static_cast<QPlainTextEdit*>(editor)->setPlainText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
    }
};

// A cell that was never given an item counts as empty.
QString CellText(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* cell = list.item(row, column);
    return cell ? cell->text() : QString();
}

QPushButton* NewButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TZVAutoCorrectionSettingsFrame::TZVAutoCorrectionSettingsFrame(FacadeSession session, int userId, QWidget* parent)
    : QWidget(parent), m_session(std::move(session)), m_userId(userId), m_list(new QTableWidget(0, 2, this))
{
    setObjectName(QStringLiteral("frmAutoCorrectionSettings"));
    m_list->setObjectName(QStringLiteral("grdAutoCorrections"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("Key sequence"), QStringLiteral("Substitute")});
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_list->setItemDelegateForColumn(kSubstituteColumn, new SubstituteDelegate(m_list));
    auto* add = NewButton(QStringLiteral("&New"), "btnNew", this);
    m_delete = NewButton(QStringLiteral("&Delete"), "btnDelete", this);
    auto* exportRegister = NewButton(QStringLiteral("&Export..."), "btnExport", this);
    auto* importRegister = NewButton(QStringLiteral("&Import..."), "btnImport", this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 5, 1);
    grid->addWidget(add, 0, 1);
    grid->addWidget(m_delete, 1, 1);
    grid->addWidget(exportRegister, 2, 1);
    grid->addWidget(importRegister, 3, 1);
    grid->setRowStretch(4, 1);
    connect(add, &QPushButton::clicked, this, &TZVAutoCorrectionSettingsFrame::NewClick);
    connect(m_delete, &QPushButton::clicked, this, &TZVAutoCorrectionSettingsFrame::DeleteClick);
    connect(exportRegister, &QPushButton::clicked, this, &TZVAutoCorrectionSettingsFrame::ExportClick);
    connect(importRegister, &QPushButton::clicked, this, &TZVAutoCorrectionSettingsFrame::ImportClick);
    connect(m_list, &QTableWidget::itemChanged, this, &TZVAutoCorrectionSettingsFrame::MarkModified);
    connect(m_list, &QTableWidget::currentCellChanged, this, &TZVAutoCorrectionSettingsFrame::UpdateButtons);
    UpdateButtons();
}

TZVAutoCorrectionSettingsFrame::~TZVAutoCorrectionSettingsFrame() = default;

// Leaves out rows without a key or a substitute, and the first of several equal keys wins. The key
// is trimmed, the substitute kept as typed. Rows " mvh" with A, "mvh" with B and "x" with nothing
// give one correction, mvh with A.
QList<TAutoCorrection> TZVAutoCorrectionSettingsFrame::Corrections() const
{
    QList<TAutoCorrection> corrections;
    QSet<QString> keys;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const QString key = CellText(*m_list, row, kKeyColumn).trimmed();
        const QString substitute = CellText(*m_list, row, kSubstituteColumn);
        if (key.isEmpty() || substitute.isEmpty() || keys.contains(key))
            continue;
        keys.insert(key);
        corrections.append({key, substitute});
    }
    return corrections;
}

// Later calls return at once, so edits not yet saved survive a change of page.
void TZVAutoCorrectionSettingsFrame::ActivatePage()
{
    if (m_loaded)
        return;
    m_stored = FacadeProxy::Call(m_session, FrameSetFacade::GetAutoCorrections);
    // The blocker also holds back currentCellChanged, so UpdateButtons is called by hand below.
    const QSignalBlocker filling(m_list);
    for (m_stored->First(); !m_stored->Eof(); m_stored->Next())
        AddRow({m_stored->FieldByName(kKeySequence).AsString(), m_stored->FieldByName(kSubstitute).AsString()});
    m_loaded = true;
    UpdateButtons();
}

// Turns the table into edits, deletions and additions on m_stored. With a=1, b=2, c=3 stored and
// a=1, b=5, d=4 in the table, b is edited, c deleted and d appended, while a stays untouched. A
// renamed key is a deletion and an addition.
void TZVAutoCorrectionSettingsFrame::SavePage()
{
    if (!m_modified || !m_stored)
        return;
    const QList<TAutoCorrection> corrections = Corrections();
    QHash<QString, QString> wanted;
    for (const TAutoCorrection& correction : corrections)
        wanted.insert(correction.keySequence, correction.substitute);
    // The keys to delete are only collected during the walk, since deleting would move the cursor
    // that Next goes on from.
    QSet<QString> removed;
    QSet<QString> stored;
    for (m_stored->First(); !m_stored->Eof(); m_stored->Next()) {
        const QString key = m_stored->FieldByName(kKeySequence).AsString();
        stored.insert(key);
        if (!wanted.contains(key))
            removed.insert(key);
        else if (wanted.value(key) != m_stored->FieldByName(kSubstitute).AsString()) {
            m_stored->Edit();
            m_stored->FieldByName(kSubstitute).SetAsString(wanted.value(key));
            m_stored->Post();
        }
    }
    for (const QString& key : std::as_const(removed))
        if (m_stored->Locate(kKeySequence, key))
            m_stored->Delete();
    for (const TAutoCorrection& correction : corrections) {
        if (stored.contains(correction.keySequence))
            continue;
        m_stored->Append();
        m_stored->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_userId);
        m_stored->FieldByName(kKeySequence).SetAsString(correction.keySequence);
        m_stored->FieldByName(kSubstitute).SetAsString(correction.substitute);
        m_stored->Post();
    }
    FacadeProxy::Call(m_session, FrameSetFacade::SaveAutoCorrections, *m_stored);
    // The changes are accepted, and m_modified is cleared, only after the server call, so a call
    // that throws leaves the page still modified.
    m_stored->AcceptChanges();
    m_modified = false;
    AutoCorrection().Forget();
}

void TZVAutoCorrectionSettingsFrame::AddRow(const TAutoCorrection& correction)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    m_list->setItem(row, kKeyColumn, new QTableWidgetItem(correction.keySequence));
    m_list->setItem(row, kSubstituteColumn, new QTableWidgetItem(correction.substitute));
}

// Compares with the trimmed cells, as Corrections does, and also finds rows whose substitute is
// still empty.
bool TZVAutoCorrectionSettingsFrame::IsListed(const QString& keySequence) const
{
    for (int row = 0; row < m_list->rowCount(); ++row)
        if (CellText(*m_list, row, kKeyColumn).trimmed() == keySequence)
            return true;
    return false;
}

void TZVAutoCorrectionSettingsFrame::NewClick()
{
    {
        // An empty new row is no change yet; m_modified is set when the user types into it. The
        // block ends before setCurrentCell, whose signal enables Delete.
        const QSignalBlocker adding(m_list);
        AddRow({});
    }
    const int row = m_list->rowCount() - 1;
    m_list->setCurrentCell(row, kKeyColumn);
    m_list->editItem(m_list->item(row, kKeyColumn));
}

void TZVAutoCorrectionSettingsFrame::DeleteClick()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    m_list->removeRow(row);
    // Removing a row raises no itemChanged, so the change is marked here.
    MarkModified();
}

void TZVAutoCorrectionSettingsFrame::ExportClick()
{
    const std::optional<QString> name = Dialogs().AskText({.caption = QStringLiteral("Export auto corrections"),
                                                           .prompt = QStringLiteral("Register name:"),
                                                           .defaultValue = QStringLiteral("Auto corrections")});
    if (!name)
        return;
    // Writes what the table holds now, including changes not yet saved.
    SaveQorDataToFile(NewAutoCorrectionRegister(*name, Corrections()), *name);
}

void TZVAutoCorrectionSettingsFrame::ImportClick()
{
    TZVRegImport dialog(this);
    dialog.SetAllowedRegisters(RegisterCodeSet({kAutoCorrectionRegister}));
    dialog.SetSingleSelect(true);
    dialog.SetOnRegisterCaption(
        [](const TRegisterItem& item, QString& caption) { caption = AutoCorrectionRegisterCaption(item); });
    // A key already in the table keeps its substitute. IsListed also sees rows added in this same
    // loop, so a register with the key mvh twice adds it once.
    dialog.SetOnImportRegister([this](const TRegisterItem& item) {
        const QSignalBlocker importing(m_list);
        for (const TAutoCorrection& correction : AutoCorrectionsOf(item))
            if (!IsListed(correction.keySequence))
                AddRow(correction);
        // Signals are still blocked here, so the change has to be marked by hand.
        MarkModified();
    });
    dialog.exec();
}

void TZVAutoCorrectionSettingsFrame::UpdateButtons()
{
    m_delete->setEnabled(m_list->currentRow() >= 0);
}

void TZVAutoCorrectionSettingsFrame::MarkModified()
{
    m_modified = true;
    UpdateButtons();
}

} // namespace qor
