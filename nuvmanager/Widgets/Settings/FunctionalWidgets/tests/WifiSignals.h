/*
 * Connects to a block's Wi-Fi signals on construction and turns each emission into one line of
 * text in a shared list, which a test then takes and compares. Writes carry their value, asks only
 * their name.
 */
#pragma once

// The Wi-Fi settings a block writes and asks, in the order sent:
// "SetWifiSSID(Office)", "AskWifiMode".
#include "ConnectedQWidget.h"
#include "NuvVariant.h"

#include <QStringList>

class WifiSignals
{
public:
    explicit WifiSignals(ConnectedQWidget& block)
    {
        const auto set = [this, &block](auto signal, const char* name) {
            // The block is the context object, so the connections end with it. The lambdas hold
            // the recorder's address: it must stay in place for as long as the block emits.
            QObject::connect(&block, signal, &block, [this, name](const NuvVariant& v) {
                sent << QStringLiteral("%1(%2)").arg(QLatin1String(name), v.toString());
            });
        };
        set(&ConnectedQWidget::SetWifiMode, "SetWifiMode");
        set(&ConnectedQWidget::SetWifiChannel, "SetWifiChannel");
        set(&ConnectedQWidget::SetWifiSSID, "SetWifiSSID");
        set(&ConnectedQWidget::SetWifiSecurity, "SetWifiSecurity");
        set(&ConnectedQWidget::SetWifiPassphrase, "SetWifiPassphrase");
        set(&ConnectedQWidget::SetWifiLogin, "SetWifiLogin");
        set(&ConnectedQWidget::SetWifiPassword, "SetWifiPassword");
        const auto ask = [this, &block](auto signal, const char* name) {
            QObject::connect(&block, signal, &block, [this, name] { sent << QLatin1String(name); });
        };
        ask(&ConnectedQWidget::AskWifiSSID, "AskWifiSSID");
        ask(&ConnectedQWidget::AskWifiSecurity, "AskWifiSecurity");
        ask(&ConnectedQWidget::AskWifiMode, "AskWifiMode");
        ask(&ConnectedQWidget::AskWifiChannel, "AskWifiChannel");
    }
    // Returns what was sent since the last call and empties the list.
    QStringList take()
    {
        QStringList all = sent;
        sent.clear();
        return all;
    }
    QStringList sent;
};
