#pragma once

#include "EDkTexts.h"
#include "EDkViewFrame.h"

namespace qor {
class TZVEconomyDkData;
class TZVParamList;
} // namespace qor

namespace qor::economydk {

// The key of the parameters "ArticleNr", "InconvenienceCode", "SpecialityType" and "SpecialityNr".
ArticleKey ArticleKeyOfParams(const TZVParamList& params);

// One article of the price list read-only with its codes; Edit replaces the view by the editor.
class TfrmEconomyDkViewArticle : public TEDkViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125004;

    explicit TfrmEconomyDkViewArticle(TZVEconomyDkData& module, QWidget* owner = nullptr);

    // The article's key, set before the frame starts.
    void SetArticleKey(const ArticleKey& key) { m_key = key; }

    void InitializeFrame() override;
    // The editor's command for the key, closing this view first.
    QString EditCommandText() const;

private:
    void ShowCommand(const QString& commandText);

    TZVEconomyDkData& m_module;
    ArticleKey m_key;
};

} // namespace qor::economydk
