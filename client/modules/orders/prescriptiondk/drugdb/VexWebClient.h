#pragma once

#include "DrugDbDenmark.h"
#include "SoapClient.h"

#include <QElapsedTimer>
#include <memory>

namespace qor::vex {

// A proxy of the drug web service on an address: with an empty address the default endpoint
// (SoapTransportError when none is configured); with useWsdl the address is a WSDL location and
// the service is reached at it without its query.
std::unique_ptr<SoapClient> GetvexWebSoap(bool useWsdl, const QString& address, const QString& defaultEndpoint);

// "http://<host>:2000/wsvex/vexweb.asmx" on the host of the installation setting
// "\software\Kavlen\Qor\PrescriptionDk" VexDefaultHost; empty when none is configured.
QString ConfiguredVexDefaultEndpoint();

// The timing log's file in the user's data folder; it is written only when it exists.
QString DefaultVexTimingLogPath();

// The drug database answered by the Danish drug web service. A failed call shows the error
// box "Exception on call to VEX webservice!" and answers nullopt or an empty list; every call,
// failed or not, gets a line in the timing log. Product texts, generics, interactions and ATC
// lists are not offered by the service and answer empty without a call.
class VEXObj final : public DrugDatabaseWithoutInteractions {
public:
    explicit VEXObj(const QString& address, QString defaultEndpoint = ConfiguredVexDefaultEndpoint(),
                    QString timingLogPath = DefaultVexTimingLogPath());
    ~VEXObj() override;
    VEXObj(const VEXObj&) = delete;
    VEXObj& operator=(const VEXObj&) = delete;

    // The header line "FunctionName<TAB>Time (s)" and one line per call.
    const QStringList& TimeLog() const { return m_timeLog; }

    std::optional<VEXVersion> getVEXVersion() override;
    ArrayOfDrug getDrugsByTradeName(const QString& sTradeName) override;
    ArrayOfDrug getDrugsByAtcCode(const QString& sAtcCode) override;
    std::optional<Drug> getDrugByDrugId(const QString& sDrugId) override;
    ArrayOfArticle getArticlesByTradeName(const QString& sTradeName) override;
    ArrayOfArticle getArticlesByAtcCode(const QString& sAtcCode) override;
    ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) override;
    ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) override;
    ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) override;
    QList<std::optional<Drug>> getDrugsByDrugIdList(const ArrayOfString& aDrugId) override;
    ArrayOfFassText getFassTextsByDrugId(const QString&) override { return {}; }

private:
    // Runs one service call in the timed frame: the wait cursor, the log line under logName,
    // and on failure the error box naming methodName and nullopt.
    template <typename Result, typename Call>
    std::optional<Result> Timed(const QString& logName, const QString& methodName, Call call);
    // The result of one operation of the service, or nullopt after the error box.
    SoapValue CallService(const QString& operation, const QString& argument);

    std::unique_ptr<SoapClient> m_service;
    QElapsedTimer m_clock;
    QStringList m_timeLog;
    QString m_timingLogPath;
};

} // namespace qor::vex
