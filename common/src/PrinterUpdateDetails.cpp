/*
 * Shows one printer's firmware updates as a name row followed by a line for each module that has a
 * version. In CHOOSING mode the name gets a check box and the lines get details links; in
 * REPORTING mode each line starts with a success or failure icon. The constructor creates the
 * labels and files them in maps by update type, and translateUi() later finds them there to set
 * their texts. Ticking the box goes through deviceSelected(), which greys the labels in or out and
 * emits selectPrinter.
 */
#include <nuvcommon/PrinterUpdateDetails.h>

#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/UpdateDialogParts.h>
#include <nuvcommon/Utils.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The order here is the order of the lines on screen.
const UpdateType kRowTypes[] = {UPDATE_PRINTER,     UPDATE_LCD,         UPDATE_LCD_RESOURCES,
                                UPDATE_LAMINATOR_1, UPDATE_LAMINATOR_2, UPDATE_SCANNER};
} // namespace

PrinterUpdateDetails::PrinterUpdateDetails(const PrinterUpdateInfos& infos, PrinterDetails mode,
                                           QWidget* parent)
    : NuvQWidget(parent), _printerName(infos.getPrinterName()), _mode(mode)
{
    // The link targets are copied because translateUi() needs them again at each language change,
    // when infos is no longer at hand.
    for (const UpdateType type : kRowTypes) {
        _detailsLinks.insert(type, infos.getDetailsFW(type));
    }
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(12, 15, 0, 0);

    QHBoxLayout* nameRow = UpdateDialogParts::row(0, 0, 0, 0);
    if (_mode == CHOOSING) {
        _checkBox = new QCheckBox(this);
        nameRow->addWidget(_checkBox);
        nameRow->addSpacing(8);
    }
    _nameLabel = new QLabel(Utils::handleDeviceDispName(_printerName), this);
    nameRow->addWidget(_nameLabel);
    nameRow->addStretch();
    main->addLayout(nameRow);
    main->addSpacing(4);

    for (const UpdateType type : kRowTypes) {
        const QString version = infos.getVersionFW(type);
        // An empty version means there is nothing to show for this module, so it gets no line and
        // no entry in the label maps.
        if (version.isEmpty()) {
            continue;
        }
        QHBoxLayout* line = UpdateDialogParts::row(0, 0, 0, 0);
        if (_mode == REPORTING) {
            auto* result = new QLabel(this);
            UpdateDialogParts::setPicture(
                result, infos.getStatusFW(type) ? ":/icons/greenTick.png" : ":/icons/redCross.png", 16);
            _resultLabels.insert(type, result);
            line->addWidget(result);
            line->addSpacing(8);
        } else {
            line->addSpacing(32);
        }
        auto* module = new QLabel(this);
        _moduleLabels.insert(type, module);
        line->addWidget(module);
        line->addSpacing(4);
        line->addWidget(new QLabel(version, this));
        line->addStretch();
        line->addSpacing(64);
        if (_mode == CHOOSING) {
            QLabel* details = UpdateDialogParts::linkLabel(this);
            _detailsLabels.insert(type, details);
            line->addWidget(details);
        }
        main->addLayout(line);
    }
    // Has to come after the loop: it only reaches labels already in the maps, and until then the
    // module and details labels have no text.
    translateUi();
    if (_checkBox != nullptr) {
        connect(_checkBox, &QCheckBox::toggled, this, &PrinterUpdateDetails::deviceSelected);
    }
}

void PrinterUpdateDetails::translateUi()
{
    const QMap<UpdateType, QString> modules{
        {UPDATE_PRINTER, tr("Printer firmware:")},
        {UPDATE_LCD, tr("LCD firmware:")},
        {UPDATE_LCD_RESOURCES, tr("LCD graphics firmware:")},
        {UPDATE_LAMINATOR_1, tr("Laminator 1 firmware:")},
        {UPDATE_LAMINATOR_2, tr("Laminator 2 firmware:")},
        {UPDATE_SCANNER, tr("Scanner firmware:")},
    };
    for (auto it = _moduleLabels.cbegin(); it != _moduleLabels.cend(); ++it) {
        it.value()->setText(modules.value(it.key()));
    }
    for (auto it = _detailsLabels.cbegin(); it != _detailsLabels.cend(); ++it) {
        // The visible word is part of the link's markup, so the whole link is rebuilt from the
        // stored target when the language changes.
        it.value()->setText(UpdateDialogParts::detailsLink(_detailsLinks.value(it.key()), tr("Details")));
    }
}

void PrinterUpdateDetails::forcePrinterSelection()
{
    // Without a check box, outside CHOOSING mode, there is nothing to select and no signal is
    // sent.
    if (_checkBox != nullptr) {
        _checkBox->setChecked(true);
        // A box checked already gives no toggled signal.
        deviceSelected(true);
    }
}

void PrinterUpdateDetails::deviceSelected(bool on)
{
    // The search covers every label below this widget, including the name and the details links,
    // which cannot be clicked while disabled. The check box is not a QLabel and stays enabled, so
    // the printer can be ticked again.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setEnabled(on);
    }
    emit selectPrinter(on);
}
