/*
 * Checks the parameter part of a module command that can also carry an XML document in a field of
 * its own. A document is set on one object, written into the command text, parsed by another and
 * read back. Other tests put raw XML or raw command text in to see what is recognised and what
 * throws. The last one reaches the same part through a whole module command.
 */
#include "CommandText.h"
#include "ModuleDataExchange.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"
#include "XmlError.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

using ModuleDataExchange::NewQorModuleDataExchange;
using ModuleDataExchange::TXMLQorModuleDataExchange;

// Mixes field separators, the escape sign and a line break. An XML parser reads a raw CR LF as a
// single LF, so the text comes back equal only if the CR is written in another form.
const QString kRequestIdent = QStringLiteral("Send to: #1|a;b \u00A4\r\nnext");

class ExchangeTest : public testing::Test {
protected:
    void SetRawDocument(const QString& xml)
    {
        // Tests call this in a loop, so the document of the round before has to go first.
        params.ExchangeList().Clear();
        params.ExchangeList().AddParam(QStringLiteral("ExcXMLStr"), xml);
    }

    TZVModuleParamCmdExchange params;
};

TEST_F(ExchangeTest, WithoutDocumentThereIsNone)
{
    EXPECT_FALSE(params.GetExchangeDocument().has_value());
    // The row id is -1, and the two colons stand before the empty parameter and exchange parts.
    EXPECT_EQ(params.ToString(), QStringLiteral("-1::"));
}

TEST_F(ExchangeTest, DocumentTravelsThroughTheCommandText)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.SetType(QStringLiteral("Request"));
    document.SetRequestIdent(kRequestIdent);
    document.SetSourceModuleID(116);
    params.SetViewState(TViewState::vsNew);
    params.ParamList().AddParam(QStringLiteral("Kind"), QStringLiteral("2"));
    params.SetExchangeDocument(document);
    const QString text = params.ToString();
    // The quotes open before the field's name, so name and XML together form one quoted field.
    EXPECT_TRUE(text.startsWith(QStringLiteral("vsNew:-1:Kind|2:\"ExcXMLStr|"))) << text.toStdString();

    TZVModuleParamCmdExchange read;
    read.Parse(text);
    EXPECT_EQ(read.ViewState(), TViewState::vsNew);
    // The exchange field must not turn up among the ordinary parameters.
    EXPECT_EQ(read.ParamList().Lines(), QStringList{QStringLiteral("Kind|2")});
    std::optional<TXMLQorModuleDataExchange> back = read.GetExchangeDocument();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Type(), QStringLiteral("Request"));
    EXPECT_EQ(back->RequestIdent(), kRequestIdent);
    EXPECT_EQ(back->SourceModuleID(), 116);
}

TEST_F(ExchangeTest, SettingADocumentAgainReplacesIt)
{
    TXMLQorModuleDataExchange first = NewQorModuleDataExchange();
    first.SetType(QStringLiteral("Request"));
    TXMLQorModuleDataExchange second = NewQorModuleDataExchange();
    second.SetType(QStringLiteral("Response"));
    params.SetExchangeDocument(first);
    params.SetExchangeDocument(second);
    EXPECT_EQ(params.ExchangeList().Count(), 1);
    EXPECT_EQ(params.GetExchangeDocument()->Type(), QStringLiteral("Response"));
}

TEST_F(ExchangeTest, ExchangeFieldIsFoundByItsNameAnywhere)
{
    // The field is known by the name before its bar, even in front of the view state. The same
    // word as the value of note stays an ordinary value.
    params.Parse(QStringLiteral("ExcXMLStr|<QorModuleDataExchange/>:vsEdit:7:note|ExcXMLStr"));
    EXPECT_EQ(params.ViewState(), TViewState::vsEdit);
    EXPECT_EQ(params.DataRowID(), 7);
    EXPECT_EQ(params.ParamList().GetParam(QStringLiteral("note")), QStringLiteral("ExcXMLStr"));
    EXPECT_TRUE(params.GetExchangeDocument().has_value());
}

TEST_F(ExchangeTest, ChangedPartsAreWrittenInTheirOrder)
{
    params.Parse(QStringLiteral("ExcXMLStr|<a/>:vsEdit:7:"));
    // A parsed text that was not changed comes back as it was read. Once the row id changes, the
    // text is built anew in the order state, row id, parameters, exchange part.
    EXPECT_EQ(params.ToString(), QStringLiteral("ExcXMLStr|<a/>:vsEdit:7:"));
    params.SetDataRowID(8);
    EXPECT_EQ(params.ToString(), QStringLiteral("vsEdit:8::ExcXMLStr|<a/>"));
}

TEST_F(ExchangeTest, DocumentsThatDoNotParseAreUnsafeOrForeignThrow)
{
    // The first has no end tag, the second has another root element and the third declares an
    // entity in a DOCTYPE. All three end in the same exception type.
    for (const char* xml :
         {"<QorModuleDataExchange>", "<Other/>",
          "<!DOCTYPE QorModuleDataExchange [<!ENTITY e \"x\">]><QorModuleDataExchange>&e;</QorModuleDataExchange>"}) {
        SCOPED_TRACE(xml);
        SetRawDocument(QString::fromLatin1(xml));
        EXPECT_THROW(params.GetExchangeDocument(), XmlError);
    }
}

TEST_F(ExchangeTest, OversizedDocumentIsRefused)
{
    // The filler alone is as long as the limit, so the two tags take the document over it.
    SetRawDocument(QStringLiteral("<QorModuleDataExchange>") + QString(int(kMaxExchangeXmlBytes), u'x') +
                   QStringLiteral("</QorModuleDataExchange>"));
    EXPECT_THROW(params.GetExchangeDocument(), XmlError);
}

TEST_F(ExchangeTest, ModuleCommandCarriesTheExchangePart)
{
    auto owned = std::make_unique<TZVModuleParamCmdExchange>();
    // The pointer is taken before the move, since the command owns the object afterwards. It is
    // used again after Clear, so Clear has to empty this object, not replace it.
    TZVModuleParamCmdExchange* exchange = owned.get();
    TZVOpenModuleCommand command(std::move(owned));
    command.Parse(QStringLiteral("miCommunication;mcNew;vsNew:-1:Kind|2:ExcXMLStr|<QorModuleDataExchange/>"));
    EXPECT_TRUE(exchange->GetExchangeDocument().has_value());
    EXPECT_EQ(command.ParamCommand().GetParamsText(), QStringLiteral("Kind|2"));
    command.Clear();
    EXPECT_FALSE(exchange->GetExchangeDocument().has_value());
}

} // namespace
} // namespace qor
