#include "ScanOnlyWizard.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "PreparePrinter.h"
#include "ScanRepository.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvara/c/nuvara.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr const char* kContext = "ScanningCards";

const char* const kInstructions[] = {
    "1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.",
    "2. Images will be stored in the following repository:",
    "3. Please specify the sides of the card to be saved:",
    "4. Number of cards to scan (from 1 to 99):",
};

const char* const kFolderErrorTitle = "Scanner image directory error!";
const char* const kFolderErrorText = "The specified directory for scanned images storage does not exist "
                                     "anymore!\nPlease, enter a valid directory path!";
const char* const kFeederErrorTitle = "Feeder empty, please insert cards!";
const char* const kFeederErrorText = "There are not enough cards to complete the scanning process!";

// The card sides of the printer setting, by value.
const QMap<int, const char*>& sideTexts()
{
    static const QMap<int, const char*> texts{{0, "Front / Back"}, {1, "Front"}, {2, "Back"}};
    return texts;
}

bool folderExists(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

ScanOnlyWizard::ScanOnlyWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Scanning wizard",
                          "This wizard will assist you step-by-step to scan a batch of preprinted cards",
                          parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void ScanOnlyWizard::createPages(DeviceHandler& handler)
{
    addPage(new PreparePrinter(handler, this));
    addPage(new ScanningCards(handler, nullptr));
}

// --- Error panel ---------------------------------------------------------------------

ScanOnlyErrorDialogWidget::ScanOnlyErrorDialogWidget(QWidget* parent) : NuvQWidget(parent)
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(30, 30, 30, 30);
    _iconLabel = new QLabel(this);
    _iconLabel->setObjectName("iconTypeLabel");
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _iconLabel->setPixmap(QPixmap::fromImage(
        QImage(":/icons/redError.png").scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    main->addWidget(_iconLabel);
    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName("titleDialogLabel");
    _titleLabel->setWordWrap(true);
    main->addWidget(_titleLabel);
    _textLabel = new QLabel(this);
    _textLabel->setObjectName("textDialogLabel");
    _textLabel->setWordWrap(true);
    _textLabel->setMinimumWidth(475);
    main->addWidget(_textLabel);
    main->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    _closeButton = new QPushButton(this);
    _closeButton->setObjectName("exitButton");
    _closeButton->setProperty("highlight", false);
    buttons->addWidget(_closeButton);
    main->addLayout(buttons);
    connect(_closeButton, &QPushButton::clicked, this, &ScanOnlyErrorDialogWidget::closeClicked);
    translateUi();
}

void ScanOnlyErrorDialogWidget::translateUi()
{
    _closeButton->setText(findTrad("Close", "ScanOnlyErrorDialogWidget"));
}

void ScanOnlyErrorDialogWidget::setTexts(const QString& title, const QString& text)
{
    _titleLabel->setText(title);
    _textLabel->setText(text);
}

// --- Scanning operation --------------------------------------------------------------

ScanningCards::ScanningCards(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Scanning operation", parent)
{
    setupWidget(handler);
    translateUi();
    setInternalConnections(handler);
    emit AskPLScanCardSides();
}

void ScanningCards::internalSetupUi(DeviceHandler& handler)
{
    QVBoxLayout* content = contentLayout();
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        _labels.append(label);
    }
    const auto labelRow = [content](QWidget* widget, Qt::Alignment alignment = Qt::Alignment()) {
        auto* row = new QHBoxLayout;
        row->addWidget(widget, 0, alignment);
        row->addStretch();
        content->addLayout(row);
        return row;
    };
    labelRow(_labels.at(0));
    content->addSpacing(4);
    labelRow(_labels.at(1));
    auto* folderRow = new QHBoxLayout;
    _folder = new QLineEdit(this);
    _folder->setReadOnly(true);
    _folder->setMinimumWidth(320);
    folderRow->addWidget(_folder);
    folderRow->addSpacing(8);
    _browse = new NuvQPushButton(this, "CommonTranslate", "GEN_Browse");
    _browse->setObjectName("settingButton");
    folderRow->addWidget(_browse);
    folderRow->addStretch();
    content->addLayout(folderRow);
    content->addSpacing(4);
    labelRow(_labels.at(2));

    // The sides this model allows; none when the printer has no such setting.
    QList<int> allowed;
    if (handler.getInfosHandlerContainer()[GenericInfos::IT_PLScanCardSidesSettingInfos] != nullptr) {
        allowed = PLScanCardSidesSettingInfos().getListAllowedValues(&handler);
    }
    _sides = NuvMultiButtonWidget::createFromAllowedValues(allowed, sideTexts(), this);
    labelRow(_sides);

    _count = new QSpinBox(this);
    _count->setRange(0, kMaxCards);
    if (handler.getModel() == NUVARA_MODEL_TAVIK_ESSENTIAL) {
        // No feeder sensor: the batch runs until the printer stops it.
        _noCountRow = true;
        _labels.at(3)->hide();
        _count->hide();
    } else {
        content->addSpacing(4);
        auto* countRow = new QHBoxLayout;
        countRow->addWidget(_labels.at(3), 0, Qt::AlignVCenter);
        countRow->addSpacing(4);
        countRow->addWidget(_count, 0, Qt::AlignVCenter);
        countRow->addStretch();
        content->addLayout(countRow);
    }
    content->addSpacing(8);
    _startButton = new QPushButton(this);
    _startButton->setObjectName("settingButton");
    labelRow(_startButton);
    setMessage(NoMessage, QString(), true);

    _errorPanel = new ScanOnlyErrorDialogWidget(this);
    _errorPanel->setObjectName("exitWizardDialog");
    _errorPanel->setTexts(findTrad(kFolderErrorTitle, kContext), findTrad(kFolderErrorText, kContext));
    _scanErrorDialog = new WindowedDialog(this, false, false, false, false);
    _scanErrorDialog->setWindowFlags(_scanErrorDialog->windowFlags() | Qt::Dialog);
    _scanErrorDialog->setModal(true);
    _scanErrorDialog->addWidget(_errorPanel);
    _scanErrorDialog->hide();
}

void ScanningCards::translateUi()
{
    GenericWizardStep::translateUi();
    if (_startButton == nullptr) {
        return;
    }
    for (int i = 0; i < _labels.size(); ++i) {
        _labels.at(i)->setText(findTrad(kInstructions[i], kContext));
    }
    _startButton->setText(findTrad("Start scanning", kContext));
    _startButton->setMinimumWidth(_startButton->sizeHint().width());
    _browse->retranslate();
    _browse->setMinimumWidth(_browse->sizeHint().width());
    _sides->translateUi();
    if (_errorTitleKey != nullptr) {
        _errorPanel->setTexts(findTrad(_errorTitleKey, kContext), findTrad(_errorTextKey, kContext));
    }
}

void ScanningCards::setInternalConnections(DeviceHandler& handler)
{
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_PLScanCardSidesSettingInfos, false);
    connect(_count, &QSpinBox::valueChanged, this, &ScanningCards::enableButton);
    _canScan =
        connectToCommandHandler(handler, GenericInfos::IT_SendCmdScanOnly, this, &ScanningCards::sendCommand);
    connect(_startButton, &QPushButton::clicked, this, &ScanningCards::launchScanning);
    connect(_sides, &NuvMultiButtonWidget::buttonClicked, this, [this](int sides) {
        emit SetPLScanCardSides(NuvVariant(sides));
        enableButton();
    });
    connect(_browse, &QPushButton::clicked, this, &ScanningCards::browseRepository);
    connect(_errorPanel, &ScanOnlyErrorDialogWidget::closeClicked, this, &ScanningCards::closeErrorDialog);
    enableButton();
}

QPushButton* ScanningCards::browseButton() const
{
    return _browse;
}

void ScanningCards::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
    _count->setValue(0);
    _folder->setText(ScanRepository::folder());
    enableButton();
}

int ScanningCards::chosenSides() const
{
    return _sides->buttonGroup() != nullptr ? _sides->buttonGroup()->checkedId() : -1;
}

void ScanningCards::enableButton()
{
    const bool chosen = _ready && _count->value() > 0 && !_folder->text().isEmpty();
    _startButton->setEnabled((chosen || _noCountRow) && chosenSides() >= 0 && !_scanning);
    _storedCount = _count->value();
}

void ScanningCards::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    _ready = !status->isFeederEmpty();
    enableButton();
}

void ScanningCards::GetPLScanCardSides(const GenericInfos& infos)
{
    const auto* sides = dynamic_cast<const EnumSettingInfos*>(&infos);
    QButtonGroup* group = _sides->buttonGroup();
    if (sides == nullptr || group == nullptr) {
        return;
    }
    // The first delivery shows the setting's default, later ones its value.
    bool& received = _initializedSettings[GenericInfos::IT_PLScanCardSidesSettingInfos];
    const int value = received ? sides->_enumValue : sides->_enumDefaultValue;
    received = true;
    QAbstractButton* button = group->button(value);
    if (button == nullptr) {
        return;
    }
    {
        const QSignalBlocker blocker(_sides);
        const QSignalBlocker groupBlocker(group);
        button->setChecked(true);
    }
    enableButton();
}

void ScanningCards::browseRepository(bool /*checked*/)
{
    log("browseRepository");
    const QString start = _folder->text().isEmpty() ? QStringLiteral(".") : _folder->text();
    const QString answer = QFileDialog::getExistingDirectory(
        this, findTrad("Please, select a directory for scanned images storage", kContext), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    log("browseRepository", "scanDir=" + answer);
    useRepository(answer);
}

void ScanningCards::useRepository(const QString& folder)
{
    if (!folderExists(folder)) {
        return;
    }
    ScanRepository::setFolder(folder);
    _folder->setText(folder);
    enableButton();
}

void ScanningCards::launchScanning()
{
    log("launchScanning");
    if (_scanning) {
        return;
    }
    const QString folder = _folder->text();
    if (!folderExists(folder)) {
        log("launchScanning", "directory deleted");
        ScanRepository::remove();
        showError(kFolderErrorTitle, kFolderErrorText);
        return;
    }
    log("launchScanning", "directory still exists");
    const int sides = chosenSides();
    if (sides < 0) {
        // Start is disabled meanwhile: a batch would save no image.
        log("launchScanning", "no card side chosen");
        return;
    }
    createAndDisplayProgress(this, true, 1, 0, 0);
    auto* command = new SendCmdScanOnly;
    command->_cardCount = _count->value();
    command->_running = true;
    command->_folder = folder;
    command->_faces = sides;
    connect(command, &SendCmdScanOnly::commandResultDone, this, &ScanningCards::commandResult);
    // Cancel only clears the batch's flag; the connection ends with the
    // command, so a late Cancel never reaches a deleted one.
    if (progressWidget() != nullptr) {
        connect(progressWidget(), &NuvProgressWidget::close, command, &SendCmdScanOnly::stopScanning);
    }
    connect(command, &SendCmdScanOnly::nbCardRemainingChanged, _count, &QSpinBox::setValue);
    if (!_canScan) {
        // Nobody would answer: the busy dialog waits for the operator's
        // Cancel, which ends the batch that never started.
        if (progressWidget() != nullptr) {
            connect(progressWidget(), &NuvProgressWidget::close, this, [this, command] {
                closeAndDeleteProgressDialog();
                command->deleteLater();
            });
        }
        return;
    }
    _scanning = true;
    enableButton();
    emit sendCommand(command);
}

void ScanningCards::commandResult(SendCmdScanOnly* command)
{
    log("commandResult", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    const bool keepGoing = command->_running;
    closeAndDeleteProgressDialog();
    _scanning = false;
    _actionsDone = true;
    emit allActionsDone(true);
    command->deleteLater();
    enableButton();
    if (_count->value() != 0 && keepGoing) {
        showError(kFeederErrorTitle, kFeederErrorText);
    }
}

void ScanningCards::showError(const char* titleKey, const char* textKey)
{
    _errorTitleKey = titleKey;
    _errorTextKey = textKey;
    _errorPanel->setTexts(findTrad(titleKey, kContext), findTrad(textKey, kContext));
    _scanErrorDialog->display();
}

void ScanningCards::closeErrorDialog()
{
    _scanErrorDialog->close();
}
