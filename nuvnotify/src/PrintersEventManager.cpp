/*
 * Stands between the channel and the dispatcher. Each result signal of the channel runs a slot
 * that copies the result into a member and then notifies the dispatcher, so listeners fetch the
 * data through the getters. Requests travel the other way, straight to the channel.
 */
#include "PrintersEventManager.h"

#include "CommunicationChannel.h"
#include "EventDispatcher.h"

PrintersEventManager::PrintersEventManager(EventDispatcher* dispatcher) : Manager(dispatcher) {}

void PrintersEventManager::init(int pollIntervalMs)
{
    _channel = new CommunicationChannel(this, pollIntervalMs);
    connect(_channel, &CommunicationChannel::printersInfoAvailable, this,
            &PrintersEventManager::_collectPrintersInfo);
    connect(_channel, &CommunicationChannel::cmdResponseAvailable, this,
            &PrintersEventManager::_collectSendCmdResponse);
    connect(_channel, &CommunicationChannel::statusResponseAvailable, this,
            &PrintersEventManager::_collectSendStatusResponse);
    connect(_channel, &CommunicationChannel::scanResponseAvailable, this,
            &PrintersEventManager::_collectSendScanResponse);
}

void PrintersEventManager::setUnexpectedEventUserAction(UnexpectedEventUserAction* action)
{
    // The pointer goes on as it is, null included; this manager keeps no copy of it.
    if (_channel != nullptr) {
        _channel->setUnexpectedEventUserAction(action);
    }
}

void PrintersEventManager::sendCommand(QString const& printer, QString const& command)
{
    if (_channel != nullptr) {
        _channel->sendCommand(printer, command);
    }
}

void PrintersEventManager::sendStatusRequest(QString const& printer)
{
    if (_channel != nullptr) {
        _channel->sendStatusRequest(printer);
    }
}

void PrintersEventManager::sendScanRequest(QString const& method, QString const& printer)
{
    if (_channel != nullptr) {
        _channel->sendScanRequest(method, printer);
    }
}

void PrintersEventManager::_collectPrintersInfo()
{
    // The copy must come before the notification, or a listener reading getPrintersInfo() would
    // get the previous poll's map. The channel needs no null check here, since its own signal,
    // connected in init(), runs this slot.
    _printersInfo = _channel->info();
    _dispatcher->notify(this, PRINTERS_INFO_UPDATED);
}

void PrintersEventManager::_collectSendCmdResponse()
{
    // Holds just the latest response; the next one overwrites it.
    _cmdResponse = _channel->cmdResponse();
    _dispatcher->notify(this, SEND_COMMAND_RESPONSE);
}

void PrintersEventManager::_collectSendStatusResponse()
{
    _statusResponse = _channel->statusResponse();
    _dispatcher->notify(this, STATUS_RESPONSE);
}

void PrintersEventManager::_collectSendScanResponse()
{
    _scanResponse = _channel->scanResponse();
    _dispatcher->notify(this, SCAN_RESPONSE);
}
