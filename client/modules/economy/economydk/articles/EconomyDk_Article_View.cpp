/*
 * Shows one article read-only as a rendered preview and offers a button that opens it for editing.
 * The constructor sets up the toolbar and the preview; InitializeFrame passes the frame's
 * parameters to ShowCommand, which settles the article key and renders. The key is kept in m_key,
 * from which the edit command is built.
 */
#include "EconomyDk_Article_View.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "EDkArticlePreview.h"
#include "EDkPreviewImages.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "ZVShadowPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

constexpr int kEditButtonTag = 2;
// The Module entry plus the four key parts that KeyParams writes; adding a parameter there means
// changing this count.
constexpr int kKeyParamCount = 5;

// The article key of the parameters, "ArticleNr", "InconvenienceCode", "SpecialityType" and
// "SpecialityNr".
TZVParamList KeyParams(const ArticleKey& key)
{
    TZVParamList params;
    // Goes first, where ShowCommand expects the line "Module|Articles".
    params.AddParam(QStringLiteral("Module"), QStringLiteral("Articles"));
    params.AddParam(QStringLiteral("ArticleNr"), QString::number(key.articleNr));
    params.AddParam(QStringLiteral("InconvenienceCode"), key.inconvenienceCode);
    params.AddParam(QStringLiteral("SpecialityType"), key.specialityType);
    params.AddParam(QStringLiteral("SpecialityNr"), key.specialityNr);
    return params;
}

} // namespace

// The frame makers and this view read the key here by the same names that KeyParams writes. A
// number text that can't be parsed gives 0.
ArticleKey ArticleKeyOfParams(const TZVParamList& params)
{
    return {params.GetParam(QStringLiteral("ArticleNr")).toInt(), params.GetParam(QStringLiteral("InconvenienceCode")),
            params.GetParam(QStringLiteral("SpecialityType")), params.GetParam(QStringLiteral("SpecialityNr"))};
}

TfrmEconomyDkViewArticle::TfrmEconomyDkViewArticle(TZVEconomyDkData& module, QWidget* owner)
    : TEDkViewFrame(owner), m_module(module)
{
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("View Article (DK)"));
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* edit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    edit->setProperty("Tag", kEditButtonTag);
    // The command text is built at the click, so it carries the key shown at that time.
    connect(edit, &QToolButton::clicked, this, [this] { ExecuteCommand(this, EditCommandText()); });
    connect(&Preview(), &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(&Preview());
    layout->addStretch();
}

void TfrmEconomyDkViewArticle::InitializeFrame()
{
    TEDkViewFrame::InitializeFrame();
    ShowCommand(Params());
}

void TfrmEconomyDkViewArticle::ShowCommand(const QString& commandText)
{
    // Cleared before anything is decided, so a view state other than vsView leaves the preview
    // empty and not showing an earlier article.
    Preview().ClearRows();
    TZVModuleParamCommand command(commandText);
    SetViewState(command.ViewState());
    const TZVParamList& params = command.ParamList();
    // Parameters of another shape leave m_key as it was, so a key set through SetArticleKey is
    // still rendered.
    if (params.Count() == kKeyParamCount &&
        params.Lines().first().compare(QStringLiteral("Module|Articles"), Qt::CaseInsensitive) == 0)
        m_key = ArticleKeyOfParams(params);
    if (ViewState() == TViewState::vsView)
        RenderArticlePreview(m_module.GetEconomyDk(), EconomyDkImages(), Preview(), ArticleKeyText(m_key),
                             TArticlePreviewKind::Full);
}

// Builds the text of a macro command that opens this module in edit mode with the current key. The
// editor's maker reads the key back through ArticleKeyOfParams.
QString TfrmEconomyDkViewArticle::EditCommandText() const
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    macro.Module().SetCommand(TModuleCommand::mcEdit);
    macro.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    macro.Module().ParamCommand().SetDataRowID(-1);
    macro.Module().ParamCommand().SetParamsText(KeyParams(m_key).GetText());
    return macro.ToString();
}

} // namespace qor::economydk
