/*
 * Lets the operator pick the folder for scanned images and the card sides to save. The two halves
 * take separate paths: the folder is read from and stored in ScanRepository and never goes to the
 * printer, while the sides are sent as a printer setting and come back through GetPLScanCardSides.
 * The constructor builds the widgets before it connects them, because the connections use the
 * pointers directly. A change announced by ScanRepository refreshes the folder field, wherever the
 * change was made.
 */
#include "ScannerOptions.h"

#include "DeviceHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "ScanRepository.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kRowSpacing = 16;
constexpr int kSpacing = 8;
constexpr int kFolderWidth = 240;

} // namespace

const QMap<G::InfosType, int> ScannerOptions::_requestedSettings = {
    {G::IT_PLScanCardSidesSettingInfos, 7},
};

// The keys are the printer's values and also the button ids: a click on "Back" sends 2, and a
// delivered 2 checks "Back".
const QMap<int, const char*> ScannerOptions::cardSidesTexts = {
    {0, "Front / Back"},
    {1, "Front"},
    {2, "Back"},
};

ScannerOptions::ScannerOptions(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Scanner options", parent), _handler(handler)
{
    ScannerOptions::setupWidget();
    ScannerOptions::translateUi();
    setConnections(_requestedSettings);
    connectWidgets();
}

void ScannerOptions::setupWidget()
{
    _repositoryLabel = new NuvQLabel(this, "Scanned images repository", "");
    _repository = new QLineEdit(this);
    // The field only displays the folder. Typing is ruled out, so a new path from this block has
    // passed the directory check in browseRepository.
    _repository->setReadOnly(true);
    _repository->setMinimumWidth(kFolderWidth);
    _repository->setObjectName(QStringLiteral("scanRepositoryLineEdit"));
    _repository->setText(ScanRepository::folder());
    _browse = new NuvQPushButton(this, "CommonTranslate", "GEN_Browse");
    _browse->setObjectName(QStringLiteral("settingButton"));

    // Stays empty when the printer has no handler for the setting, so the selector is created
    // without allowed values.
    QList<int> allowed;
    if (_handler.getInfosHandlerContainer()[G::IT_PLScanCardSidesSettingInfos] != nullptr) {
        allowed = PLScanCardSidesSettingInfos().getListAllowedValues(&_handler);
    }
    _sidesLabel = new NuvQLabel(this, "Sides to save", "");
    _cardSides = NuvMultiButtonWidget::createFromAllowedValues(allowed, cardSidesTexts, this);
    _cardSides->setObjectName(QStringLiteral("scanCardSidesMultiButton"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_repositoryLabel);
    row->addSpacing(kRowSpacing);
    row->addWidget(_repository);
    row->addSpacing(kRowSpacing);
    row->addWidget(_browse);
    row->addStretch(0);
    QBoxLayout* main = mainLayout();
    main->addLayout(row);
    main->addSpacing(kSpacing);
    main->addWidget(_sidesLabel);
    main->addSpacing(kSpacing);
    main->addWidget(_cardSides, 0, Qt::AlignLeft);
}

void ScannerOptions::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    for (NuvQLabel* label : {_sidesLabel, _repositoryLabel}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
    if (_cardSides != nullptr) {
        _cardSides->translateUi();
    }
    // The width the button needs depends on its caption, so the minimum is taken again from the
    // size hint at each translation.
    if (_browse != nullptr) {
        _browse->setMinimumWidth(_browse->sizeHint().width());
    }
}

void ScannerOptions::connectWidgets()
{
    connect(_browse, &QPushButton::clicked, this, &ScannerOptions::browseRepository);
    connect(_cardSides, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetPLScanCardSides(NuvVariant(id)); });
    // Passing this as the receiver ends the connection when the block is destroyed, so a later
    // change does not reach a dead object.
    connect(&ScanRepository::instance(), &ScanRepository::changed, this,
            &ScannerOptions::updateScanRepository);
}

void ScannerOptions::updateScanRepository()
{
    _repository->setText(ScanRepository::folder());
}

void ScannerOptions::browseRepository(bool /*checked*/)
{
    // An empty field would give the dialog no starting point, so it opens in the current directory
    // "." instead.
    const QString start = _repository->text().isEmpty() ? QStringLiteral(".") : _repository->text();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Please, select a directory for scanned images storage"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelled, or the folder went in the meantime: nothing changes.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) {
        return;
    }
    // The choice is stored first and then shown, so the field is right even if the store announces
    // nothing.
    ScanRepository::setFolder(chosen);
    _repository->setText(chosen);
}

void ScannerOptions::GetPLScanCardSides(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    int value = 0;
    const G::InfosType type = infos.getInfosType();
    // The first delivery for a type flagged false shows the default, later ones the printer's
    // value. With default 0 and printer value 1, "Front / Back" is checked first and "Front" at
    // the next delivery. A type without a flag counts as initialised and goes straight to the
    // printer's value.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings.insert(type, true);
        if (!setting->_defaultKnown) {
            return;
        }
        value = setting->_enumDefaultValue;
    } else {
        // A delivery without the printer's value leaves the selector as it is.
        if (!setting->_valueKnown) {
            return;
        }
        value = setting->_enumValue;
    }
    // The selector is muted while its button is checked, so a value that came from the printer is
    // not sent back. A value without a button leaves the selection unchanged.
    const QSignalBlocker blocker(_cardSides);
    if (QAbstractButton* button = _cardSides->buttonGroup()->button(value)) {
        button->setChecked(true);
    }
}
