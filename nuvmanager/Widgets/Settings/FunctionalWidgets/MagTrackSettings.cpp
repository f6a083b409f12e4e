/*
 * Shows the encoding format of each magnetic track in a combo box, next to a check box for
 * automatic detection. The constructor builds the widgets, binds the settings and then links the
 * widgets to the Set signals, so a user's choice leaves as a signal while printer values come in
 * through the Get slots. A detection value decides whether the track rows are visible and then
 * asks for the three formats, which _deliverTrack puts into the combos. Labels, combos and allowed
 * lists share one index, 0 for track 1, and must stay in step.
 */
#include "MagTrackSettings.h"

#include "DeviceHandler.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kTrackCount = 3;
constexpr int kFirstTrackTopMargin = 5;
constexpr const char* kTrackKeys[kTrackCount] = {"Track 1", "Track 2", "Track 3"};

// The formats the printer's model allows for the setting, in the model's
// order; none when the printer has no handler for it.
template <typename Infos>
QList<int> allowedOf(const DeviceHandler& handler, G::InfosType type)
{
    // Infos and type must name the same setting, since nothing ties them together: type decides on
    // support, Infos supplies the list. An unsupported setting gives an empty list, and
    // _deliverTrack then accepts no format for that track.
    if (!handler.isSettingSupported(type)) {
        return {};
    }
    return Infos().getListAllowedValues(&handler);
}

// A row of the block: the widget at the left.
QHBoxLayout* leftRow(QWidget* widget)
{
    // The row has no parent yet; the layout it is added to takes ownership of it.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

const QMap<G::InfosType, int> MagTrackSettings::_requestedSettings = {
    {G::IT_UIMagTrackSettingModeSettingInfos, 7},
    {G::IT_GMagT1EncodingSettingInfos, 7},
    {G::IT_GMagT2EncodingSettingInfos, 7},
    {G::IT_GMagT3EncodingSettingInfos, 7},
};

// The key is the setting's value and also the id exchanged with the combos: choosing C4 emits 6,
// and a delivered 6 selects C4 if the model allows it.
const QMap<int, const char*> MagTrackSettings::trackEncodingTexts = {
    {0, "ISO1"}, {1, "ISO2"}, {2, "ISO3"}, {3, "SIPASS"}, {4, "C2"}, {5, "JIS2"}, {6, "C4"}, {7, "None"},
};

MagTrackSettings::MagTrackSettings(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Tracks settings", parent), _handler(handler)
{
    _advancedOnly = 1;
    MagTrackSettings::setupWidget();
    MagTrackSettings::translateUi();
    // The widgets must exist by now, because the Get slots write to them directly.
    setConnections(_requestedSettings);
    // stateChanged also fires when code calls setChecked, which is why GetUIMagTrackSettingMode
    // blocks it while showing a printer value.
    connect(_automatic, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetUIMagTrackSettingMode(NuvVariant(state)); });
    connect(_combos[0], &NuvQComboBox::buttonClicked, this,
            [this](int id) { emit SetGMagT1Encoding(NuvVariant(id)); });
    connect(_combos[1], &NuvQComboBox::buttonClicked, this,
            [this](int id) { emit SetGMagT2Encoding(NuvVariant(id)); });
    connect(_combos[2], &NuvQComboBox::buttonClicked, this,
            [this](int id) { emit SetGMagT3Encoding(NuvVariant(id)); });
}

void MagTrackSettings::setupWidget()
{
    _automatic = new NuvQCheckBox(this, "Automatic detection of encoding formats");
    _automatic->setObjectName(QStringLiteral("magAutomaticDetectionCheckBox"));
    // Filled before the loop, which builds each combo from its list, and kept so that
    // _deliverTrack can check later values against it.
    _allowed = {allowedOf<GMagT1EncodingSettingInfos>(_handler, G::IT_GMagT1EncodingSettingInfos),
                allowedOf<GMagT2EncodingSettingInfos>(_handler, G::IT_GMagT2EncodingSettingInfos),
                allowedOf<GMagT3EncodingSettingInfos>(_handler, G::IT_GMagT3EncodingSettingInfos)};
    QBoxLayout* main = mainLayout();
    main->addLayout(leftRow(_automatic));
    for (int track = 0; track < kTrackCount; ++track) {
        auto* label = new QLabel(this);
        NuvQComboBox* combo =
            NuvQComboBox::createFromAllowedValues(_allowed[track], trackEncodingTexts, this);
        combo->setObjectName(QStringLiteral("magTrack%1ComboBox").arg(track + 1));
        _labels.append(label);
        _combos.append(combo);
        QHBoxLayout* labelRow = leftRow(label);
        if (track == 0) {
            labelRow->setContentsMargins(0, kFirstTrackTopMargin, 0, 0);
        }
        main->addLayout(labelRow);
        main->addLayout(leftRow(combo));
    }
}

void MagTrackSettings::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    if (_automatic != nullptr) {
        _automatic->translateUi();
    }
    // Bounded by the labels that exist, so with no labels yet the loop does nothing.
    for (int track = 0; track < _labels.size(); ++track) {
        _labels[track]->setText(QCoreApplication::translate("MagTrackSettings", kTrackKeys[track]));
    }
    for (NuvQComboBox* combo : _combos) {
        combo->translateUi();
    }
}

void MagTrackSettings::GetUIMagTrackSettingMode(const GenericInfos& infos)
{
    const auto* mode = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (mode == nullptr) {
        return;
    }
    // A delivery without the printer's value keeps what is shown, but the
    // tracks are asked all the same.
    if (mode->_valueKnown) {
        {
            const QSignalBlocker blocker(_automatic);
            _automatic->setChecked(mode->_value);
        }
        // Detection on hides all three rows, off shows them. The check box handler only emits, so
        // the rows follow the value the printer delivers, not the click itself.
        for (int track = 0; track < kTrackCount; ++track) {
            _labels[track]->setVisible(!mode->_value);
            _combos[track]->setVisible(!mode->_value);
        }
    }
    emit AskGMagT1Encoding();
    emit AskGMagT2Encoding();
    emit AskGMagT3Encoding();
}

void MagTrackSettings::_deliverTrack(const GenericInfos& infos, int track)
{
    const auto* format = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (format == nullptr || !format->_valueKnown) {
        return;
    }
    // A format the model does not offer leaves the choice as it is.
    if (!_allowed[track].contains(format->_enumValue)) {
        return;
    }
    NuvQComboBox* combo = _combos[track];
    // Keeps setID from setting off the SetGMagT signals linked in the constructor.
    const QSignalBlocker blocker(combo);
    combo->setID(format->_enumValue, true);
}

void MagTrackSettings::GetGMagT1Encoding(const GenericInfos& infos)
{
    _deliverTrack(infos, 0);
}

void MagTrackSettings::GetGMagT2Encoding(const GenericInfos& infos)
{
    _deliverTrack(infos, 1);
}

void MagTrackSettings::GetGMagT3Encoding(const GenericInfos& infos)
{
    _deliverTrack(infos, 2);
}
