#pragma once

#include "DeviceHandler.h"

// The direct-to-card printers: the Wi-Fi and masking commands, the varnish
// values, the D2T2 test cards. Only its model handlers are
// built.
class DeviceHandlerD2T2 : public DeviceHandler
{
    Q_OBJECT

public:
    bool hasExtendedCounters() const override;
    bool hasPrintAreaLines() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedQSetting() const override;
    int getOutputForParallelMode() const override;
    QStringList getGraphicalCards() const override;

protected:
    using DeviceHandler::DeviceHandler;

    // The twelve commands of the kiosk printers, in their order.
    static QList<GenericInfos::InfosType> kioskCommands();

    // The own tests of the models with a flip-over module, and of those
    // without one.
    static QList<TestsType> flipModelMotorsTests();
    static QList<TestsType> flipModelSensorsTests();
    static QList<TestsType> basicModelMotorsTests();
    static QList<TestsType> basicModelSensorsTests();
    // The encoder position sensors, offered last by the models with encoders.
    static QList<TestsType> encoderSensorsTests();
    // The default map with the commands of the tests `own`: a test sends the
    // same commands on every direct-to-card model.
    QHash<TestsType, QStringList> testsCommandsMapWith(const QList<TestsType>& own);

    // The D2T2 test cards; the Jarvo series' corporate cards for CR80 cards
    // and for the 120 x 50 mm long card.
    static QStringList d2t2GraphicalCards();
    static QString corporateGraphicalCard();
    static QString corporateLongGraphicalCard();
};
