#include "NetworkDiscovery.h"

#include "IpAddressingType.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"
#include "NetworkPrinterTask.h"
#include "NetworkWizard.h"

#include <nuvara/c/nuvara.h>

#include <nuvcommon/Brand.h>
#include <nuvcommon/NuvRadialProgress.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

using namespace std::chrono_literals;

const std::chrono::milliseconds NetworkDiscovery::kPeriods[kAttempts] = {
    3000ms, 3000ms, 6000ms, 18000ms, 30000ms, 90000ms, 180000ms, 360000ms, 720000ms};

namespace {

constexpr int kLastAttempt = NetworkDiscovery::kAttempts - 1;

QString hostOf(const nuvara_netdevice_s* device)
{
    return device == nullptr ? QStringLiteral("NULL") : fieldText(device->hostname);
}

} // namespace

NetworkDiscovery::NetworkDiscovery(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Network discovery", parent)
{
    setupWidget(handler);
    translateUi();
    _hasAction = true;

    QHeaderView* header = _table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _table->setSelectionBehavior(QAbstractItemView::SelectRows);
    _table->viewport()->setFocusPolicy(Qt::NoFocus);
    _table->setShowGrid(false);
    _table->verticalHeader()->hide();

    _timer = new ManagerTimer(this);
    connect(_table, &QTableWidget::itemClicked, this, &NetworkDiscovery::printerSelected);
    connect(_timer, &ManagerTimer::timeout, this, &NetworkDiscovery::onDiscoveryTimeout);
    connect(_restart, &QPushButton::clicked, this, &NetworkDiscovery::startNetworkDiscovery);
    connect(_manual, &QCheckBox::stateChanged, this, &NetworkDiscovery::onManualSettingToggle);
    connect(this, &NetworkDiscovery::deviceFound, this, &NetworkDiscovery::onDeviceFound,
            Qt::QueuedConnection);
}

NetworkDiscovery::~NetworkDiscovery()
{
    if (_discovering) {
        nuvara_discovery_stop();
    }
}

void NetworkDiscovery::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* progress = new QHBoxLayout;
    _ring = new NuvRadialProgress(true, 0, 100, 0, this);
    _ring->setFixedSize(24, 24);
    progress->addWidget(_ring);
    progress->addSpacing(12);
    _progressLabel = new QLabel(this);
    progress->addWidget(_progressLabel);
    progress->addStretch(1);
    _restart = new QPushButton(this);
    _restart->setObjectName("settingButton");
    progress->addWidget(_restart);
    progress->setAlignment(Qt::AlignVCenter);
    contentLayout()->addLayout(progress);
    contentLayout()->addSpacing(12);
    _table = new QTableWidget(0, int(_headers.size()), this);
    contentLayout()->addWidget(_table);
    contentLayout()->addSpacing(12);
    _hint = new QLabel(this);
    _hint->setWordWrap(true);
    contentLayout()->addWidget(_hint);
    contentLayout()->addSpacing(12);
    _manual = new QCheckBox(this);
    contentLayout()->addWidget(_manual);
}

void NetworkDiscovery::translateUi()
{
    GenericWizardStep::translateUi();
    if (_table == nullptr) {
        return;
    }
    QStringList labels;
    for (const QString& header : _headers) {
        labels << findTrad(header.toUtf8().constData());
    }
    _table->setHorizontalHeaderLabels(labels);
    _progressLabel->setText(findTrad("Network discovery in progress ..."));
    _restart->setText(findTrad("Restart network discovery"));
    _restart->setMinimumWidth(_restart->sizeHint().width());
    _hint->setText(findTrad(
        "Select the printer to install from the list and click on \"Next\" to continue installation."));
    _manual->setText(findTrad("Manually add a printer (USB connection required)"));
}

void NetworkDiscovery::internalSetAsCurrentPage()
{
    setPreviousIndexJump(NetworkWizard::InstallationTypePage);
    _attempt = 0;
    _hasChosen = false;
    _manual->setChecked(false);
    _actionsDone = false;
    emit allActionsDone(false);
    emit enableSteps({NetworkWizard::UsbDisconnectionNetworkPage});
    startNetworkDiscovery();
}

void NetworkDiscovery::startNetworkDiscovery()
{
    log("startNetworkDiscovery");
    emit disableBackBtn();
    emit disableExitBtn();
    _table->clearContents();
    _table->setRowCount(0);
    _found.clear();
    _restart->setEnabled(false);
    _manual->setEnabled(false);
    _timer->setInterval(kPeriods[std::clamp(_attempt, 0, kLastAttempt)]);
    _timer->start();
    _ring->show();
    _progressLabel->show();
    if (_discovering) {
        nuvara_discovery_stop();
    }
    _discovering = true;
    nuvara_discovery_start(&NetworkDiscovery::onDeviceDetected, this);
}

void NetworkDiscovery::stopNetworkDiscovery()
{
    log("stopNetworkDiscovery");
    emit enableBackBtn();
    emit enableExitBtn();
    _restart->setEnabled(true);
    _manual->setEnabled(true);
    _ring->hide();
    _progressLabel->hide();
    if (_discovering) {
        _discovering = false;
        nuvara_discovery_stop();
    }
}

void NetworkDiscovery::onDiscoveryTimeout()
{
    log("onDiscoveryTimeout");
    stopNetworkDiscovery();
    if (_attempt < kLastAttempt) {
        if (_table->rowCount() == 0) {
            createAndDisplayMessageDialog(
                "Detection failed",
                "Printer detection time out, no network printer found.\nMake sure your printer is ready and "
                "connected to the network (LAN) and launch a new detection by clicking the \"OK\" button, "
                "then "
                "the \"Restart network discovery\" button.\nContact your Network Administrator if the "
                "problem "
                "still occurs.",
                MessageWidget::Information, this, QString());
        }
        ++_attempt;
    } else if (_table->rowCount() == 0) {
        createAndDisplayMessageDialog(
            "No communication with printer",
            "No printer detected.\nCheck the connection between the printer and the computer, click \"Exit\" "
            "then run this wizard again.\nIf this problem persists, contact your reseller for assistance.",
            MessageWidget::Error, this, QString());
    }
}

void NetworkDiscovery::onDeviceDetected(nuvara_netdevice_s* device, void* data)
{
    managerLog(Poco::Message::PRIO_DEBUG,
               QStringLiteral("[NetworkWizard][NetworkDiscovery] onDeviceDetected device=") + hostOf(device));
    if (data != nullptr) {
        static_cast<NetworkDiscovery*>(data)->addDeviceDetected(device);
    }
}

void NetworkDiscovery::addDeviceDetected(nuvara_netdevice_s* device)
{
    log("addDeviceDetected", " device=" + hostOf(device));
    if (device == nullptr) {
        return;
    }
    emit deviceFound(QByteArray(reinterpret_cast<const char*>(device), sizeof *device));
}

bool NetworkDiscovery::modelCell(const nuvara_netdevice_s& device, QString& text)
{
    const QString model = fieldText(device.model);
    if (device.oemCode == 0) {
        text = model;
        return true;
    }
    const auto driver = Brand::kDriversInfo.find(model.toStdString());
    if (driver == Brand::kDriversInfo.end() || driver->second.size() < 4) {
        return false;
    }
    text = QString::fromStdString(driver->second[3]);
    return true;
}

void NetworkDiscovery::onDeviceFound(const QByteArray& record)
{
    if (record.size() != sizeof(nuvara_netdevice_s)) {
        return;
    }
    nuvara_netdevice_s device;
    std::memcpy(&device, record.constData(), sizeof device);
    log("onDeviceFound", "dev=" + hostOf(&device));
    if (std::find(Brand::kOemCodes.begin(), Brand::kOemCodes.end(), int(device.oemCode)) ==
        Brand::kOemCodes.end()) {
        return;
    }
    _found.append(device);
    const int row = _table->rowCount();
    _table->insertRow(row);
    const auto setCell = [this, row](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        _table->setItem(row, column, item);
    };
    QString model;
    if (modelCell(device, model)) {
        setCell(0, model);
    }
    setCell(1, fieldText(device.hostname));
    setCell(2, fieldText(device.serialNumber));
    setCell(3, fieldText(device.ipAddress));
}

void NetworkDiscovery::printerSelected(QTableWidgetItem* item)
{
    if (item == nullptr || item->row() < 0 || item->row() >= _found.size()) {
        return;
    }
    _chosen = _found.at(item->row());
    _hasChosen = true;
    log("printerSelected", "currentPrinterSelected=" + fieldText(_chosen.hostname));
    stopNetworkDiscovery();
    if (auto* next = qobject_cast<IpAddressingType*>(getNextPage())) {
        next->setDeviceSelected(_chosen);
    }
    _actionsDone = true;
    emit allActionsDone(true);
}

void NetworkDiscovery::onManualSettingToggle()
{
    log("onManualSettingToggle");
    const bool manual = _manual->isChecked();
    if (auto* next = qobject_cast<IpAddressingType*>(getNextPage())) {
        next->setManualConfig(manual);
    }
    _actionsDone = _hasChosen || manual;
    emit allActionsDone(_actionsDone);
}

void NetworkDiscovery::internalDoAction()
{
    emit disableSteps(_manual->isChecked() ? QList<int>()
                                           : QList<int>{NetworkWizard::UsbDisconnectionNetworkPage});
    emit doActionResult(0);
}
