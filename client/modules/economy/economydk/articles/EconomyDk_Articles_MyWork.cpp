/*
 * Shows the price list's articles of one speciality as checkable rows and starts new, edit, view,
 * delete and print from them. The speciality combo and the code edit are the shared state:
 * SelectedArticles reads both, and filling, deleting and printing each fetch a fresh set through
 * it. Rows hold no records, so the way back from a row to its article is the key read from its
 * cell texts. Opening an article goes out as a module command text. Changes come back as a bus
 * notice, which refills the combo where needed and then the list.
 */
#include "EconomyDk_Articles_MyWork.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetRecord.h"
#include "DialogService.h"
#include "EDkArticlePreview.h"
#include "EDkArticleRules.h"
#include "EDkBillPrint.h"
#include "EDkDataSetCombo.h"
#include "EDkPreviewImages.h"
#include "EconomyDk.h"
#include "EconomyDkSettings.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVApplicationEvents.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using A = TArticleSet;
using Articles = TfrmEconomyDkMyWorkArticles;

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };
// The one notification value that DoModuleNotify acts on; other values are ignored there.
constexpr int kDefaultAgreementChanged = 0;
// The sender id a bus notice must carry for ReceiveArticleNotice to look at its text.
constexpr int kEconomyDkModule = 125;

// A row without a cell in that column reads as empty text, so callers need no null check.
QString CellText(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column) ? row.GetCell(column)->GetText() : QString();
}

// Goes by the displayed text, which FillList writes with YesNoText. The text and YesNoToBool must
// stay each other's inverse, or deletable rows are no longer recognised.
bool IsLocalRow(const TZVTreeListRow& row)
{
    return YesNoToBool(CellText(row, Articles::colLocal));
}

int Ask(const QString& text, MsgDlgType type, MsgDlgButtons buttons, MsgDlgBtn defaultButton)
{
    return Dialogs().ShowMessage(
        {.caption = QString(), .text = text, .type = type, .buttons = buttons, .defaultButton = defaultButton});
}

} // namespace

// The number is parsed from the cell text, and a text that is no number gives 0. The initialisers
// follow the field order of ArticleKey: number, inconvenience code, speciality type, speciality
// number.
ArticleKey ArticleKeyOfRow(const TZVTreeListRow& row)
{
    return {CellText(row, Articles::colArticleNr).toInt(), CellText(row, Articles::colInconvenienceCode),
            CellText(row, Articles::colSpecialityType), CellText(row, Articles::colSpecialityNr)};
}

TfrmEconomyDkMyWorkArticles::TfrmEconomyDkMyWorkArticles(TZVEconomyDkData& module, QWidget* owner)
    : TfrmEconomyDkOverview(module, owner, tr("Articles (DK)"), kHelpContext, colArticleNr)
{
    SetCanPrint(true);
    // The flag is added to those already set. It lets the notice this frame posts after a delete
    // reach its own ReceiveArticleNotice as well.
    SetMessageFlags(TBusFlags(Events().Flags() | kBusReceiveOwnPosts));
    Events().SetOnReceiveString(
        [this](TModuleID sender, const QString& text) { ReceiveArticleNotice(ModuleIDToInt(sender), text); });
    btnNew = AddCommandButton("btnNew", tr("&New"), tagNew, [this] { NewArticle(); });
    btnEdit = AddCommandButton("btnEdit", tr("&Edit"), tagEdit, [this] { EditArticle(); });
    btnView = AddCommandButton("btnView", tr("&View"), tagView, [this] { ViewArticle(); });
    btnDelete = AddCommandButton("btnDelete", tr("&Delete"), tagDelete, [this] { DeleteArticles(); });
    ToolBar()->addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
    cbxSpeciality = Named(new QComboBox(&Selection()), QStringLiteral("cbxSpeciality"));
    edArticleCode = Named(new QLineEdit(&Selection()), QStringLiteral("edArticleCode"));
    SelectionForm().addRow(tr("Speciality"), cbxSpeciality);
    SelectionForm().addRow(tr("Articlecode"), edArticleCode);
    // The activated signal fires for a choice by the user, not for setCurrentIndex. Code that
    // changes the combo itself therefore has to refresh the list on its own, as DoModuleNotify
    // does.
    connect(cbxSpeciality, qOverload<int>(&QComboBox::activated), this, [this] {
        ReportingFailures([this] { RefreshList(); });
        cbxSpeciality->setFocus();
    });
    FinishOverview();
    SetupColumns();
    // Setting key to 0 marks it as used up. Enter without a focused row stays untouched, and
    // Delete works only while its button is enabled, so the key follows the same rules as the
    // button.
    List().SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FocusedRow()) {
            ReportingFailures([this] { ViewArticle(); });
            key = 0;
        } else if (key == Qt::Key_Delete && btnDelete->isEnabled()) {
            ReportingFailures([this] { DeleteArticles(); });
            key = 0;
        }
    });
}

TfrmEconomyDkMyWorkArticles::~TfrmEconomyDkMyWorkArticles() = default;

void TfrmEconomyDkMyWorkArticles::SetupColumns()
{
    // The entries stand in the order of TColumn, because cells are read and written by that index.
    // A new column needs its place in the enum, here and in the texts of FillList.
    List().SetColumns({{tr("ArticleNr"), 70},
                       {tr("InconvenienceCode"), 70},
                       {tr("SpecialityType"), 70, false},
                       {tr("SpecialityNr"), 70, false},
                       {tr("ArticleGroup"), 70},
                       {tr("MainArticle"), 30},
                       {tr("Local"), 30},
                       {tr("ReimbursementBase"), 70},
                       {tr("ReimbursementFactor"), 50},
                       {tr("PatientFee"), 50},
                       {tr("TaxPercentage"), 50},
                       {QString(), 80}});
    for (const int column : {colReimbursementBase, colReimbursementFactor, colPatientFee, colTaxPercentage})
        List().GetColumn(column)->SetAlignment(1);
    List().GetColumn(colFill)->SetAutoWidth(true);
    List().SetOptions(tgoChecked);
}

// The order matters: the combo must have its entries before a default can be selected, and
// FillList reads that selection. Fitting comes last because it measures the filled rows.
void TfrmEconomyDkMyWorkArticles::InitializeFrame()
{
    TfrmEconomyDkOverview::InitializeFrame();
    List().ApplyWorkspaceColors();
    FillSpecialityCombo(*cbxSpeciality, *GetEconomyDk().GetSpecialities(true));
    SelectDefaultSpeciality();
    FillList();
    List().SelectFirstRow();
    UpdateButtons();
    List().FitColumnToContent(colArticleNr);
    List().FitColumns();
}

// Without settings the combo stays as it is. An agreement id of 0 or less skips the lookup, and
// type and number are then taken from an empty text. The list is not refreshed here; the caller
// does that.
void TfrmEconomyDkMyWorkArticles::SelectDefaultSpeciality()
{
    if (!SessionFrameData().Settings())
        return;
    const int agreementId = TEconomyDkSettings(*SessionFrameData().Settings()).DefaultAgreement();
    const QString speciality = agreementId > 0 ? GetEconomyDk().AgreementSpecialityText(agreementId) : QString();
    SelectSpeciality(*cbxSpeciality, SpecialityTypeOf(speciality), SpecialityNrOf(speciality));
}

void TfrmEconomyDkMyWorkArticles::RefillSpecialities()
{
    // Type and number are read before the clear, which drops the selection. They find the same
    // speciality again in the new entries, whatever its new index.
    const QString type = SelectedSpecialityType(*cbxSpeciality);
    const QString nr = SelectedSpecialityNr(*cbxSpeciality);
    cbxSpeciality->clear();
    FillSpecialityCombo(*cbxSpeciality, *GetEconomyDk().GetSpecialities(true));
    SelectSpeciality(*cbxSpeciality, type, nr);
    // When the earlier speciality is gone, or none was selected, the first entry takes over. An
    // empty combo stays without a selection.
    if (cbxSpeciality->currentIndex() < 0 && cbxSpeciality->count() > 0)
        cbxSpeciality->setCurrentIndex(0);
}

// Fetches the articles for the current combo and edit contents. It isn't a pure read: the edit's
// text can change, also when called for a delete or a print.
std::unique_ptr<TArticleSet> TfrmEconomyDkMyWorkArticles::SelectedArticles()
{
    QString code = edArticleCode->text();
    std::unique_ptr<TArticleSet> articles = GetEconomyDk().FindArticles(SelectedSpecialityType(*cbxSpeciality),
                                                                        SelectedSpecialityNr(*cbxSpeciality), code);
    // FindArticles can alter the code it is given. The altered text is shown with its last
    // character selected, so that further typing replaces it; with four characters the selection
    // starts at index 3 and is 1 long.
    if (code != edArticleCode->text()) {
        edArticleCode->setText(code);
        edArticleCode->setSelection(int(code.size()) - 1, 1);
    }
    return articles;
}

void TfrmEconomyDkMyWorkArticles::FillList()
{
    // Fetched before the clear, so a query that throws leaves the old rows standing.
    std::unique_ptr<TArticleSet> articles = SelectedArticles();
    const TZVTreeListUpdate update(List());
    List().Clear();
    for (articles->Rows().First(); !articles->Rows().Eof(); articles->Rows().Next()) {
        const TArticleSet& article = *articles;
        TZVTreeListRow& row = *List().AddRow(0, false, QString::number(article.Get(A::ArticleNr)));
        // Base and factor appear together, as do fee and tax. An article without a patient fee
        // gets two blank cells rather than a tax percentage with nothing to apply to.
        const bool hasBase = article.Has(A::ReimbursementBase);
        const bool hasFee = article.Has(A::PatientFee);
        // Ten texts for columns 1 to 10, in column order; the article number already went in with
        // AddRow. The index is shifted by one, so colArticleGroup, column 4, takes texts[3].
        const QString texts[] = {
            article.Get(A::InconvenienceCode),
            article.Get(A::SpecialityType),
            article.Get(A::SpecialityNr),
            CodeCharText(article.Get(A::ArticleGroup)),
            YesNoText(article.Get(A::MainArticle)),
            YesNoText(article.Get(A::Local)),
            hasBase ? article.ReimbursementBaseText() : QString(),
            hasBase ? article.ReimbursementFactorText() : QString(),
            hasFee ? article.PatientFeeText() : QString(),
            hasFee ? article.TaxPercentageText() : QString(),
        };
        for (int column = colInconvenienceCode; column < colFill; ++column)
            row.GetCell(column)->SetText(texts[column - colInconvenienceCode]);
        // The enabled state is for the list only. Counting and deleting go by the text in the
        // Local column.
        row.SetEnabled(article.Get(A::Local));
    }
}

TfrmEconomyDkMyWorkArticles::TRowCounts TfrmEconomyDkMyWorkArticles::CountRows() const
{
    TRowCounts counts;
    QList<TZVTreeListRow*> rows = CheckedRows();
    // Taken before the focused row joins in, so checked stays 0 when the focus stands in. With
    // nothing checked and the focus on a local row the result is total 1, checked 0, local 1,
    // nonLocal 0.
    counts.checked = int(rows.size());
    if (rows.isEmpty() && FocusedRow())
        rows << FocusedRow();
    for (const TZVTreeListRow* row : rows)
        ++(IsLocalRow(*row) ? counts.local : counts.nonLocal);
    counts.total = int(rows.size());
    return counts;
}

void TfrmEconomyDkMyWorkArticles::UpdateButtons()
{
    if (!Party())
        return;
    // Runs first because the lines below overwrite its result for Edit, View and Delete. New keeps
    // what the rules gave it, and so do all four when the list is empty or the admin level is 0.
    ApplyPartyButtonRules({btnNew, btnEdit, btnView, btnDelete}, false);
    if (List().GetRowCount() == 0 || SessionFrameData().AdminLevel() == 0)
        return;
    btnEdit->setEnabled(FocusedRow() != nullptr);
    btnView->setEnabled(btnEdit->isEnabled());
    // One local row is enough, even among non-local ones; DeleteArticles sorts out the rest.
    btnDelete->setEnabled(CountRows().local > 0);
}

// Does nothing without a focused row. The four key parameters carry the names that
// ArticleKeyOfParams expects, so renaming one here breaks the reading side.
void TfrmEconomyDkMyWorkArticles::RunCommand(TModuleCommand kind, TViewState viewState)
{
    const TZVTreeListRow* row = FocusedRow();
    if (!row)
        return;
    const ArticleKey key = ArticleKeyOfRow(*row);
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, kind, viewState, -1,
                                           {{QStringLiteral("Module"), QStringLiteral("Articles")},
                                            {QStringLiteral("ArticleNr"), QString::number(key.articleNr)},
                                            {QStringLiteral("InconvenienceCode"), key.inconvenienceCode},
                                            {QStringLiteral("SpecialityType"), key.specialityType},
                                            {QStringLiteral("SpecialityNr"), key.specialityNr}}));
}

void TfrmEconomyDkMyWorkArticles::NewArticle()
{
    QList<std::pair<QString, QString>> params{{QStringLiteral("Module"), QStringLiteral("Articles")}};
    // The speciality is passed along only when one is selected; otherwise the command carries just
    // the module part.
    if (cbxSpeciality->currentIndex() >= 0)
        params << std::pair{QStringLiteral("SpecialityType"), SelectedSpecialityType(*cbxSpeciality)}
               << std::pair{QStringLiteral("SpecialityNr"), SelectedSpecialityNr(*cbxSpeciality)};
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcNew, TViewState::vsNew, -1, params));
}

void TfrmEconomyDkMyWorkArticles::EditArticle()
{
    RunCommand(TModuleCommand::mcEdit, TViewState::vsEdit);
}

void TfrmEconomyDkMyWorkArticles::ViewArticle()
{
    RunCommand(TModuleCommand::mcView, TViewState::vsView);
}

// Narrows the selection to local rows, asks, and then deletes. With three rows checked, one of
// them non-local, the user first confirms going on, the non-local row is unchecked, and the second
// question names 2 registrations.
void TfrmEconomyDkMyWorkArticles::DeleteArticles()
{
    TRowCounts counts = CountRows();
    if (counts.local == 0) {
        Ask(tr("The chosen operation can not be executed since no local articles has been selected!"), MsgDlgType::mtWarning,
            mbOK, mbOK);
        return;
    }
    if (counts.nonLocal > 0 &&
        Ask(tr("The chosen operation can not be executed for non-local article(s)! Do you want to continue?"),
            MsgDlgType::mtWarning, mbYesNo, mbNo) != mrYes)
        return;
    // DeleteCheckedArticles sees only checked rows, so a focused row standing in for them is
    // checked here. It is remembered so that a cancel can take the check off again.
    TZVTreeListRow* checkedHere = nullptr;
    if (counts.checked == 0 && FocusedRow()) {
        checkedHere = FocusedRow();
        checkedHere->SetChecked(true);
    }
    // Non-local rows lose their check before the last question and don't get it back on a cancel.
    for (TZVTreeListRow* row : CheckedRows())
        if (!IsLocalRow(*row))
            row->SetChecked(false);
    List().update();
    // Counted again because the checks have changed since the first count.
    counts = CountRows();
    if (counts.checked == 0)
        return;
    const QString question = counts.checked == 1 ? tr("Do you want to delete selected registration?")
                                                 : tr("Do you want to delete %1 registrations?").arg(counts.checked);
    if (Ask(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel) != mrOk) {
        if (checkedHere)
            checkedHere->SetChecked(false);
        return;
    }
    DeleteCheckedArticles();
    RefreshList();
}

void TfrmEconomyDkMyWorkArticles::DeleteCheckedArticles()
{
    // A fresh set from the current selection, so a row shown in the list may have no record in it.
    // Such a row is skipped and not counted.
    std::unique_ptr<TArticleSet> articles = SelectedArticles();
    int deleted = 0;
    QString keyText;
    for (const TZVTreeListRow* row : CheckedRows()) {
        const ArticleKey key = ArticleKeyOfRow(*row);
        // The speciality number goes before the type here, the reverse of the order in ArticleKey.
        if (!articles->LocateArticle(QString::number(key.articleNr), key.inconvenienceCode, key.specialityNr, key.specialityType))
            continue;
        articles->Rows().Delete();
        if (deleted++ == 0 && FocusedRow())
            keyText = ArticleKeyText(ArticleKeyOfRow(*FocusedRow()));
    }
    // One save covers all the deletions. The notice follows it because receivers reload their
    // data; if the save throws, nothing is announced.
    GetEconomyDk().SaveArticles(*articles);
    Events().PostString(ArticlesChangedText(QStringLiteral("Delete"), deleted, deleted == 1 ? keyText : QString()));
}

// Other parts of the module post on the same bus, so sender, Module and Part must all match.
// Module and Part are compared without regard to case, Action with it.
void TfrmEconomyDkMyWorkArticles::ReceiveArticleNotice(int senderModuleId, const QString& text)
{
    if (senderModuleId != kEconomyDkModule)
        return;
    TZVParamList params;
    params.SetText(text);
    if (params.GetParam(QStringLiteral("Module")).compare(QStringLiteral("EconomyDk"), Qt::CaseInsensitive) != 0 ||
        params.GetParam(QStringLiteral("Part")).compare(QStringLiteral("Articles"), Qt::CaseInsensitive) != 0)
        return;
    const QString action = params.GetParam(QStringLiteral("Action"));
    // The combo is refilled before the list because the refresh reads the speciality from it.
    // Other actions leave the combo alone.
    if (action == QStringLiteral("New") || action == QStringLiteral("Delete"))
        RefillSpecialities();
    RefreshList();
}

// Prints the checked rows, or the whole selection when none is checked. The set is fetched anew
// and then filtered down to the keys of the checked rows.
void TfrmEconomyDkMyWorkArticles::Print()
{
    std::unique_ptr<TArticleSet> articles = SelectedArticles();
    if (const QList<TZVTreeListRow*> checked = CheckedRows(); !checked.isEmpty()) {
        QList<ArticleKey> keys;
        for (const TZVTreeListRow* row : checked)
            keys << ArticleKeyOfRow(*row);
        // The filter holds its own copy of the keys, since the local list ends with this block
        // while the filter is still in use for printing.
        articles->Rows().SetFilter([keys](const Record& record) {
            const auto same = [&record](const char* field, const QString& text) {
                return record[QString::fromLatin1(field)].AsString().compare(text, Qt::CaseInsensitive) == 0;
            };
            return std::any_of(keys.begin(), keys.end(), [&](const ArticleKey& key) {
                return record[QStringLiteral("ArticleNr")].AsInteger() == key.articleNr &&
                       same("InconvenienceCode", key.inconvenienceCode) && same("SpecialityType", key.specialityType) &&
                       same("SpecialityNr", key.specialityNr);
            });
        });
        articles->Rows().SetFiltered(true);
    }
    PrintArticles({Party(), GetEconomyDk(), UsersOfFrame(), m_reportRunner}, *articles);
}

void TfrmEconomyDkMyWorkArticles::ShowPreview()
{
    const TZVTreeListRow* row = FocusedRow();
    // A minimised preview is cleared rather than rendered, which spares loading an article nobody
    // sees.
    if (PreViewSlide()->IsMiniMized() || !row) {
        Preview().Clear();
        return;
    }
    RenderArticlePreview(GetEconomyDk(), EconomyDkImages(), Preview(), ArticleKeyText(ArticleKeyOfRow(*row)),
                         TArticlePreviewKind::Compact);
}

void TfrmEconomyDkMyWorkArticles::DoModuleNotify(int value)
{
    if (value != kDefaultAgreementChanged)
        return;
    // The refill comes second: it reads back the default just selected and keeps it, or falls back
    // to the first entry.
    SelectDefaultSpeciality();
    RefillSpecialities();
    RefreshList();
}

} // namespace qor::economydk
