/*
 * Reads, writes and completes the settings of an economy module, kept as child elements of one XML
 * document. Loading fetches the stored text through the facade, parses it or starts a new
 * document, checks the root and then fills in the defaults. The typed accessors generated in the
 * header end in the Read and Write methods here. Changes stay in the document in memory.
 */
#include "EcModuleSettingsXML.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "XmlError.h"

#include <QCoreApplication>

namespace qor {

namespace {

constexpr auto kResetAndPopQorUnit = "ResetAndPopQorUnit";

// Reports presence through found, because an element that exists but is empty gives the same text
// as a missing one. The text is trimmed, so " 12 " reads as 12.
QString ElementText(const XmlNode& root, const QString& element, bool& found)
{
    const XmlNode child = root.FirstChildElement(element);
    found = !child.IsNull();
    return found ? child.Text().trimmed() : QString();
}

// The overload is chosen by the type of the default in the settings list. Text defaults must be
// QString there: a plain literal would convert to bool and be stored as "true".
QString SettingText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString SettingText(int value)
{
    return QString::number(value);
}
QString SettingText(const QString& value)
{
    return value;
}

} // namespace

QString FilterCodeCaption()
{
    return QCoreApplication::translate("EcModuleSettings", "Filter code");
}

QString GenericCashRegisterUnitCaption()
{
    return QCoreApplication::translate("EcModuleSettings", "Cash register unit");
}

// The base is initialised first and takes the root while the parameter still holds the document;
// only then is the pointer moved into the member.
TXMLEcModuleCommonSettings::TXMLEcModuleCommonSettings(std::shared_ptr<XmlDocument> document)
    : XmlBindingNode(document->Root()), m_document(std::move(document))
{
}

// The fallback applies only to a missing element. ShowFeeInArticleList defaults to true, yet an
// empty element of that name reads as false.
bool TXMLEcModuleCommonSettings::ReadBoolean(const QString& element, bool fallback) const
{
    bool found = false;
    const QString text = ElementText(Node(), element, found);
    if (!found)
        return fallback;
    return text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("1");
}

int TXMLEcModuleCommonSettings::ReadInteger(const QString& element, int fallback) const
{
    bool found = false;
    const QString text = ElementText(Node(), element, found);
    return found ? text.toInt() : fallback;
}

// Unlike the other readers this one does not trim, so spaces in captions and filter strings are
// kept.
QString TXMLEcModuleCommonSettings::ReadText(const QString& element, const QString& fallback) const
{
    const XmlNode child = Node().FirstChildElement(element);
    return child.IsNull() ? fallback : child.Text();
}

void TXMLEcModuleCommonSettings::WriteBoolean(const QString& element, bool value)
{
    SetChildText(element, SettingText(value));
}

void TXMLEcModuleCommonSettings::WriteInteger(const QString& element, int value)
{
    SetChildText(element, SettingText(value));
}

void TXMLEcModuleCommonSettings::WriteText(const QString& element, const QString& value)
{
    SetChildText(element, value);
}

IXMLEcModuleCommonSettings BindEcModuleSettingsDoc(XmlDocument document)
{
    if (document.Root().IsNull() || document.Root().LocalName() != QLatin1StringView(kEcModuleSettingsRoot))
        throw XmlError(QStringLiteral("The document is no economy module settings document"));
    return std::make_shared<TXMLEcModuleCommonSettings>(std::make_shared<XmlDocument>(std::move(document)));
}

IXMLEcModuleCommonSettings CreateEcModuleSettingsDoc()
{
    return BindEcModuleSettingsDoc(XmlDocument::Create(QLatin1StringView(kEcModuleSettingsRoot)));
}

void DefaultEcModuleSettings(TXMLEcModuleCommonSettings& settings)
{
// Runs once per entry of the settings list and leaves existing elements alone, even empty ones.
// The dependent settings are corrected only afterwards, so they are judged on the completed
// values.
#define QOR_EC_SETTING_DEFAULT(kind, name, fallback) \
    if (QLatin1StringView(#name) != QLatin1StringView(kResetAndPopQorUnit) && !settings.Holds(QStringLiteral(#name))) \
        settings.SetChildText(QStringLiteral(#name), SettingText(fallback));
    QOR_EC_MODULE_SETTINGS(QOR_EC_SETTING_DEFAULT)
#undef QOR_EC_SETTING_DEFAULT
    if (!settings.ShowLiable())
        settings.SetCareLiableIsMandatory(false);
    if (!settings.ShowQorUnit()) {
        settings.SetQorUnitIsMandatory(false);
        settings.SetResetAndPopQorUnit(false);
    }
    // Overrides a stored value too: with AddDiagnosisToArticle 0, a stored level of 2 becomes 0.
    if (settings.AddDiagnosisToArticle() == 0)
        settings.SetDiagnosisRequiredLevel(0);
}

IXMLEcModuleCommonSettings EcModuleSettingsOf(const QString& storedDocument)
{
    IXMLEcModuleCommonSettings settings = storedDocument.isEmpty()
                                              ? CreateEcModuleSettingsDoc()
                                              : BindEcModuleSettingsDoc(XmlDocument::Parse(storedDocument.toUtf8()));
    DefaultEcModuleSettings(*settings);
    return settings;
}

IXMLEcModuleCommonSettings LoadEcModuleSettings(const FacadeSession& session, int ecModuleId)
{
    const FacadeDataSet module = FacadeProxy::Call(session, EcClientFacade::GetEcModuleCommonSettings, ecModuleId);
    // A module without a row is treated like one with an empty document and gets pure defaults.
    module->First();
    return EcModuleSettingsOf(module->IsEmpty() ? QString() : module->FieldByName(EcClientFacade::Fields::kSettings).AsString());
}

// With the generic caption "Cash register unit", "Till" becomes "Till (Cash register unit)", while
// the generic caption itself is returned unchanged and not doubled.
QString CashRegisterUnitCaption(const QString& caption, bool addGeneric)
{
    const QString generic = GenericCashRegisterUnitCaption();
    if (!addGeneric || caption == generic)
        return caption;
    return caption + QStringLiteral(" (") + generic + QLatin1Char(')');
}

} // namespace qor
