#pragma once

#include "XmlBinding.h"

#include <QString>
#include <memory>

namespace qor {

struct FacadeSession;

// The settings elements of an economy module's settings document, in declaration order:
// kind (Boolean, Integer or Text), element name, default. ResetAndPopQorUnit has no default of
// its own (DefaultEcModuleSettings).
#define QOR_EC_MODULE_SETTINGS(X) \
    X(Boolean, FilterItemList, false) \
    X(Boolean, SaveArtWithOutQ, false) \
    X(Boolean, AddingArtDuringRegistration, false) \
    X(Boolean, ShowLiable, false) \
    X(Boolean, ShowQorUnit, false) \
    X(Boolean, ShowItemList, false) \
    X(Boolean, CheckForPendingArticle, false) \
    X(Boolean, OpenEcUnitCombo, false) \
    X(Text, ApplicationType, QStringLiteral("STANDARD")) \
    X(Boolean, PrintSaveOnlyArticle, false) \
    X(Integer, ChildStatusUnderAge, 0) \
    X(Integer, ElderlyStatusOverAge, 0) \
    X(Text, ChildStatusFilterString, QString()) \
    X(Text, ElderlyStatusFilterString, QString()) \
    X(Boolean, FilterOnAgeStatus, false) \
    X(Integer, AdminLevelForConfigureMode, 0) \
    X(Boolean, SetUserAsLiableIfInList, false) \
    X(Boolean, CareLiableIsMandatory, false) \
    X(Boolean, QorUnitIsMandatory, false) \
    X(Boolean, ResetAndPopQorUnit, false) \
    X(Boolean, AllowCancelationInClosedSession, false) \
    X(Boolean, AutoSaveOthersPartOfStrArticle, false) \
    X(Boolean, OpenPatientDialogueOnReset, false) \
    X(Boolean, OpenWhoAndWhereDialogueOnReset, false) \
    X(Boolean, ShowSearcCodeInArticleList, true) \
    X(Boolean, ShowArticleCodeInArticleList, false) \
    X(Boolean, ClosePatientAfterPayment, false) \
    X(Integer, AddDiagnosisToArticle, 0) \
    X(Integer, DiagnosisRequiredLevel, 0) \
    X(Text, AppSubSystem, QStringLiteral("NoSubSystem")) \
    X(Boolean, EcContractLiableIsMandatory, false) \
    X(Integer, EcFeeCalculate, 0) \
    X(Text, ExtFilterCaption, FilterCodeCaption()) \
    X(Text, EcUnitCaption, GenericCashRegisterUnitCaption()) \
    X(Boolean, GroupClaimBasisPrintOutByEcUnitID, false) \
    X(Boolean, ExportEcClaimBasisToDefaultXML, false) \
    X(Text, EcClaimBasisDefaultXMLPath, QString()) \
    X(Boolean, SelectMultipleArticlesDefault, false) \
    X(Boolean, DisableSaveOnlyArticle, false) \
    X(Integer, PatientCodesRequired, 0) \
    X(Boolean, ShowFeeInArticleList, true) \
    X(Boolean, EnableEditableFee, false) \
    X(Boolean, EnableCompanyInvoiceFromCashreg, false) \
    X(Boolean, NetCompensationAsDefault, false) \
    X(Integer, SetEcContractByAddressID, 0) \
    X(Boolean, AgeLimitByYearOfBirth, false)

inline constexpr auto kEcModuleSettingsRoot = "EcModuleCommonSettings";
inline constexpr auto kSwePrivateApplication = "SWEPRIVATE";

// The client's texts "Filter code" and "Cash register unit".
QString FilterCodeCaption();
QString GenericCashRegisterUnitCaption();

// The settings document of one economy module over its root element: one read and one write per
// element, named like it. Reading an absent element gives the element's default and adds
// nothing; a Boolean reads true for "true" or "1" in any case, false for any other text; an
// Integer reads 0 for a text that is no number. Writing replaces the element's text, creating
// it when absent. It keeps the document it was bound to alive.
class TXMLEcModuleCommonSettings : public XmlBindingNode {
public:
    TXMLEcModuleCommonSettings(std::shared_ptr<XmlDocument> document);

    const XmlDocument& Document() const { return *m_document; }

#define QOR_EC_SETTING_TYPE_Boolean bool
#define QOR_EC_SETTING_TYPE_Integer int
#define QOR_EC_SETTING_TYPE_Text QString
#define QOR_EC_SETTING_ACCESS(kind, name, fallback) \
    QOR_EC_SETTING_TYPE_##kind name() const \
    { \
        return Read##kind(QStringLiteral(#name), fallback); \
    } \
    void Set##name(const QOR_EC_SETTING_TYPE_##kind& value) \
    { \
        Write##kind(QStringLiteral(#name), value); \
    }
    QOR_EC_MODULE_SETTINGS(QOR_EC_SETTING_ACCESS)
#undef QOR_EC_SETTING_ACCESS

    // Whether the document holds the element.
    bool Holds(const QString& element) const
    {
        return HasChild(element);
    }

private:
    bool ReadBoolean(const QString& element, bool fallback) const;
    int ReadInteger(const QString& element, int fallback) const;
    QString ReadText(const QString& element, const QString& fallback) const;
    void WriteBoolean(const QString& element, bool value);
    void WriteInteger(const QString& element, int value);
    void WriteText(const QString& element, const QString& value);

    std::shared_ptr<XmlDocument> m_document;
};

// The reference every user of a module's settings keeps; the document lives as long as one does.
using IXMLEcModuleCommonSettings = std::shared_ptr<TXMLEcModuleCommonSettings>;

// The typed settings over a loaded document; XmlError when its root is not EcModuleCommonSettings.
IXMLEcModuleCommonSettings BindEcModuleSettingsDoc(XmlDocument document);
// A new empty document with the root EcModuleCommonSettings.
IXMLEcModuleCommonSettings CreateEcModuleSettingsDoc();
// Adds every missing element but ResetAndPopQorUnit with its default, then: no ShowLiable, no
// CareLiableIsMandatory; no ShowQorUnit, neither QorUnitIsMandatory nor ResetAndPopQorUnit; no
// AddDiagnosisToArticle, DiagnosisRequiredLevel 0.
void DefaultEcModuleSettings(TXMLEcModuleCommonSettings& settings);
// The module's stored document (a new one when none is stored) completed with the defaults;
// nothing is written back. Facade and XML errors pass out.
IXMLEcModuleCommonSettings LoadEcModuleSettings(const FacadeSession& session, int ecModuleId);
// The module's settings from its row of GetEcModuleCommonSettings, as LoadEcModuleSettings.
IXMLEcModuleCommonSettings EcModuleSettingsOf(const QString& storedDocument);
// The caption, followed by " (" the generic caption ")" when addGeneric and it is another one.
QString CashRegisterUnitCaption(const QString& caption, bool addGeneric);

} // namespace qor
