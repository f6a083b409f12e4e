/*
 * Offers the built-in, auto-saved and custom colour presets of a card side in a combo and applies
 * the chosen one. A choice enters through setColorPreset: a built-in preset is written by the
 * settings library on a worker thread and its id is sent once that succeeded, while a custom one
 * is read from its record and sent value by value, followed by its id. The printer's answers come
 * back through the Get slots, which show a preset without applying it. _side decides which sides
 * are addressed, and _confirmedId is what the combo returns to after a failure. A one-second timer
 * matches the combo with the shared preferences.
 */
#include "ColorPresets.h"

#include "AddCustomPresetModal.h"
#include "ColorPresetRecords.h"
#include "DeleteCustomPresetModal.h"
#include "DeviceHandler.h"
#include "ErrorMessageWidget.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"
#include "MaxCustomPresetModal.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "TutorialManager.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/ColorConfig.h>

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

using G = GenericInfos;
using namespace colorpresets;

namespace {

constexpr int kPictureHeight = 120;
constexpr int kFailureWidth = 560;
constexpr std::chrono::milliseconds kRefreshPeriod{1000};
// An ICC profile names its file signature "acsp" at this offset.
constexpr int kIccSignatureOffset = 36;

// The failure dialog's texts (translation keys of "ColorPresets").
constexpr const char* kContext = "ColorPresets";
constexpr const char* kNotAppliedTitle = "The color configuration was not applied";
constexpr const char* kNotTaken =
    "The printer did not take the settings of this color configuration: it may be printing, in use by "
    "another program or offline. The color configuration it had is shown again; try again once the printer "
    "is ready.";
// Used when no settings handle could be created; kNotTaken is used when the handle was there but
// writing a face failed.
constexpr const char* kNoSettings =
    "The settings of this printer could not be opened: check that its print queue still exists, then try "
    "again.";

// Indexed by built-in preset id, so the order must follow the ids. Ids past the end, the custom
// ones among them, have no picture.
const char* const kDesigns[] = {"standard.png",         "intense_colors.png", "color_harmony.png",
                                "solid_colors.png",     "grey_shades.png",    "id_pictures_nuvara.png",
                                "id_pictures_adobe.png"};

// Where a built-in configuration's apply stopped: the failed call and its
// return code, none when every face was written; whether the printer's
// settings could be opened at all.
struct ApplyOutcome
{
    const char* failed = nullptr;
    int rc = 0;
    bool opened = true;
};

// Runs on a worker thread and therefore works on its arguments alone, with a settings handle of
// its own. The faces are written in order and the first failure ends the loop, so a failed front
// leaves the back unattempted.
ApplyOutcome applyBuiltIn(const QByteArray& printer, int id, QList<int> faces)
{
    nuvsettings_ctx* handle = NuvSettings_Create(printer.constData(), nullptr);
    // The -1 is set here and is not a library code; opened = false is what selects the text about
    // the print queue.
    if (handle == nullptr) {
        return {"NuvSettings_Create", -1, false};
    }
    ApplyOutcome outcome;
    for (int face : faces) {
        const int rc = NuvSettings_ApplyColorConfig(handle, static_cast<nuvara_color_config_e>(id),
                                                    static_cast<nuvara_face_e>(face));
        if (rc != 0) {
            outcome = {"NuvSettings_ApplyColorConfig", rc, true};
            break;
        }
    }
    // Reached after a failure too, because the loop breaks instead of returning; the handle would
    // leak otherwise.
    NuvSettings_Delete(handle);
    return outcome;
}

// The profile mode and profile a record's `profile` stands for.
std::pair<int, int> profileValues(int profile)
{
    // A record's 2 gives mode 1 with profile 0, and a missing key, which reads as 0, gives mode 0
    // with profile 1. With 3, setCustomPreset also loads the profile file named in the record.
    // Other numbers give -1 for both.
    switch (profile) {
    case 0:
        return {0, 1};
    case 1:
        return {1, 1};
    case 2:
        return {1, 0};
    case 3:
        return {2, 1};
    default:
        return {-1, -1};
    }
}

} // namespace

// The widgets must exist before the connections are made, and the connections come after the
// built-in items are filled in, so that filling them cannot reach setColorPreset.
ColorPresets::ColorPresets(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler), _side(side)
{
    // Every custom id starts out free; getCustomPresets takes out those it finds in the
    // preferences.
    for (int id = kFirstCustomId; id <= kLastCustomId; ++id) {
        _freeIds.append(id);
    }
    ColorPresets::setupWidget();
    ColorPresets::translateUi();
    // Until the printer reports its preset, the one shown first counts as confirmed, so a failed
    // first choice has something to return to.
    _confirmedId = _shownId();

    connect(_presetCombo, &NuvQComboBox::buttonClicked, this, &ColorPresets::setColorPreset);
    connect(_addButton, &QPushButton::pressed, this, &ColorPresets::openAddPresetDialog);
    connect(_deleteButton, &QPushButton::pressed, this, &ColorPresets::openDeletePresetDialog);
    connect(_addDialog, &AddCustomPresetModal::saveCustomPreset, this,
            [this](QString& name) { saveCustomPreset(name); });
    connect(_deleteDialog, &DeleteCustomPresetModal::confirmDeletion, this, &ColorPresets::deletePreset);
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this, &ColorPresets::addInteractiveWidget);
    }

    getCustomInitPreset();

    _refreshTimer = new ManagerTimer(this);
    _refreshTimer->setInterval(kRefreshPeriod);
    connect(_refreshTimer, &ManagerTimer::timeout, this, [this] {
        refreshSettings();
        // Started again after the refresh, so the second is counted from the end of one pass to
        // the next.
        _refreshTimer->start();
    });
    _refreshTimer->start();
}

ColorPresets::~ColorPresets() = default;

void ColorPresets::addInteractiveWidget(QString deviceName)
{
    TutorialManager* tutorial = TutorialManager::get();
    // The signal names one device; a block that belongs to another one registers nothing.
    if (tutorial == nullptr || deviceName != _handler.getDeviceName()) {
        return;
    }
    using W = InteractiveWidget::ID;
    const std::pair<W, QWidget*> targets[] = {
        {W::ColorPresetsBlock, _row},
        {W::ColorPresetsCombo, _presetCombo},
        {W::AddPresetButton, _addButton},
        {W::ColorPresetsHelpLink, _helpLabel},
    };
    for (const auto& [id, widget] : targets) {
        // Without help links the block has no link label.
        if (widget != nullptr) {
            tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, id, widget, this);
        }
    }
}

// An empty combo yields 0, which cannot be told from the built-in preset 0.
int ColorPresets::_shownId() const
{
    // The combo's own id is not set before the first change of its index.
    return _presetCombo->comboBox()->currentData(Qt::UserRole).toInt();
}

int ColorPresets::_builtInCount() const
{
    return _handler.getBuiltInColorPresetCount();
}

// Returns the row in the combo, not the preset id, or -1 when there is none. Rows move when items
// are removed, so callers look the row up again each time instead of keeping it.
int ColorPresets::_customIndex(const QString& name) const
{
    const QComboBox* combo = _presetCombo->comboBox();
    for (int index = 0; index < combo->count(); ++index) {
        // The id test passes over built-in items, so a custom preset whose name equals a
        // translated built-in name is not mistaken for it.
        if (combo->itemData(index, Qt::UserRole).toInt() >= _builtInCount() &&
            combo->itemText(index) == name) {
            return index;
        }
    }
    return -1;
}

void ColorPresets::setupWidget()
{
    // A built-in preset is shown under the translation of its name; the
    // name itself stays what the library and the preferences know.
    QList<std::pair<int, TranslationTuple*>> builtInItems;
    // The list depends on the printer model. _builtIns keeps the untranslated names for the name
    // check in openAddPresetDialog.
    for (nuvara_color_config_e id : nuvara::ColorConfig::listForModel(_handler.getModel())) {
        const std::string& name = nuvara::ColorConfig::nameOf(id);
        _builtIns.append({static_cast<int>(id), QString::fromStdString(name)});
        builtInItems.append({static_cast<int>(id), new TranslationTuple(name.c_str(), kContext, true)});
    }

    _row = new QWidget(this);
    _row->setContentsMargins(0, 0, 0, 0);
    auto* rowLayout = new QHBoxLayout(_row);
    rowLayout->setContentsMargins(0, 0, 0, 0);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new NuvQLabel(this, "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection",
                                    "ColorPresets"));
    auto* controls = new QHBoxLayout();
    controls->setContentsMargins(0, 0, 0, 0);
    _presetCombo = new NuvQComboBox(builtInItems, this);
    _addButton = new NuvIconButton(this, NuvSvgImage(QStringLiteral(":/icons/add_area.svg"), QSize(24, 24)));
    _deleteButton =
        new NuvIconButton(this, NuvSvgImage(QStringLiteral(":/icons/trash_icon.svg"), QSize(24, 24)));
    _addButton->setFixedSize(38, 38);
    _deleteButton->setFixedSize(38, 38);
    // Shown by onColorPresetChange while a custom or auto-saved preset is selected; the combo
    // starts with built-in items alone.
    _deleteButton->hide();
    controls->addWidget(_presetCombo);
    controls->addWidget(_addButton);
    controls->addWidget(_deleteButton);
    column->addLayout(controls);
    if (_handler.hasHelpLinks()) {
        _helpLabel = new NuvQLabel(this, _helpParts(), "ColorPresets");
        _helpLabel->setTextFormat(Qt::RichText);
        _helpLabel->setOpenExternalLinks(true);
        column->addWidget(_helpLabel);
    }
    rowLayout->addLayout(column);
    rowLayout->addSpacing(40);

    _pictureLabel = new QLabel(this);
    _pictureLabel->setContentsMargins(0, 1, 0, 0);
    _pictureLabel->setPixmap(
        QPixmap(getDesign(_shownId())).scaledToHeight(kPictureHeight, Qt::SmoothTransformation));
    rowLayout->addWidget(_pictureLabel, 1);
    rowLayout->addStretch(1);

    mainLayout()->addWidget(_row);
    mainLayout()->addSpacing(20);

    // The three dialogs are created once, each in its own container, and are reused: the open
    // methods fill in the current names before showing them.
    _addContainer = new WindowedDialog(this, false, false, false, false);
    _deleteContainer = new WindowedDialog(this, false, false, false, false);
    _maxContainer = new WindowedDialog(this, false, false, false, false);
    _addDialog = new AddCustomPresetModal(_addContainer, nullptr);
    _deleteDialog = new DeleteCustomPresetModal(_deleteContainer, nullptr);
    _maxDialog = new MaxCustomPresetModal(_maxContainer, nullptr);
    _addContainer->addWidget(_addDialog);
    _deleteContainer->addWidget(_deleteDialog);
    _maxContainer->addWidget(_maxDialog);
}

// The link's target ends with the help language, which is why translateUi builds the parts anew
// instead of translating the label alone.
QList<std::pair<TranslationTuple::TupleType, QString>> ColorPresets::_helpParts() const
{
    const QString language = helpLanguage();
    return {
        {TranslationTuple::PlainText, NuvaraHTMLGenerator::getAStylizedBalise()},
        {TranslationTuple::PlainText, QLatin1String(kHelpBaseUrl) + QStringLiteral("NUV-110-") + language},
        {TranslationTuple::TranslatedKey,
         QStringLiteral("QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help")}};
}

void ColorPresets::translateUi()
{
    _presetCombo->translateUi();
    if (_helpLabel != nullptr && _handler.hasHelpLinks()) {
        _helpLabel->setTextTR(_helpParts());
    }
}

// Beyond what the base class does, just the add button depends on the advanced display; this
// override does not touch the combo or the delete button.
void ColorPresets::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    _addButton->setEnabled(advanced);
}

// An id outside the table gives an empty path. The pixmap made from it is null, which clears the
// picture label.
QString ColorPresets::getDesign(int id)
{
    if (id < 0 || id >= static_cast<int>(std::size(kDesigns))) {
        return {};
    }
    return QStringLiteral(":/images/colorPresets/") + QLatin1String(kDesigns[id]);
}

// The two kinds of preset differ in timing. A custom one has been sent in full and is confirmed
// when this returns; a built-in one is still being written, and its id and confirmation follow in
// setNuvPreset.
void ColorPresets::setColorPreset(int id)
{
    // Counted for custom presets as well, so that a late failure cannot disturb a newer choice. If
    // choice 4 is a built-in preset and choice 5 the custom preset 9, a failure of choice 4 is
    // logged but the combo stays on 9.
    ++_choice;
    if (id < _builtInCount()) {
        // The id follows once the library has written the configuration.
        setNuvPreset(id);
        return;
    }
    setCustomPreset(id);
    _confirmedId = id;
    _sendPresetId(id);
}

// Side 0 passes the first test, side 1 the second and side 2 both. The same pair of tests guards
// the sends in setCustomPreset and loadCustomProfile.
void ColorPresets::_sendPresetId(int id)
{
    if (_side != 1) {
        emit SetColor_FColorPreset(NuvVariant(id));
    }
    if (_side != 0) {
        emit SetColor_BColorPreset(NuvVariant(id));
    }
}

void ColorPresets::setNuvPreset(int id)
{
    // Faces, printer name and choice number are copied before the work leaves the GUI thread: the
    // worker must not read the widget, and the members may have changed by the time it ends.
    const QList<int> faces = _side == 2 ? QList<int>{0, 1} : QList<int>{_side};
    const QString printer = _handler.getPrinterName();
    const int choice = _choice;
    // As a child of this block the watcher goes away with it, and the handler below then no longer
    // runs. The worker is not affected, since it holds copies.
    auto* watcher = new QFutureWatcher<ApplyOutcome>(this);
    connect(watcher, &QFutureWatcher<ApplyOutcome>::finished, this, [this, watcher, id, printer, choice] {
        const ApplyOutcome outcome = watcher->result();
        // The watcher is still emitting its signal here, so it may not be deleted directly; the
        // outcome has been copied out first.
        watcher->deleteLater();
        if (outcome.failed != nullptr) {
            managerLog(Poco::Message::PRIO_ERROR,
                       QStringLiteral("Printer [ %1 ] - colour configuration %2 not applied: "
                                      "%3 returned %4")
                           .arg(printer)
                           .arg(id)
                           .arg(QLatin1String(outcome.failed))
                           .arg(outcome.rc));
            // A later choice decides what the combo shows.
            if (choice == _choice) {
                _notApplied(outcome.opened ? kNotTaken : kNoSettings);
            }
            return;
        }
        _confirmedId = id;
        _sendPresetId(id);
    });
    // Set after the connection, so that a job that ends quickly cannot finish unnoticed.
    watcher->setFuture(QtConcurrent::run(applyBuiltIn, printer.toUtf8(), id, faces));
}

// Returns the combo to the confirmed preset and explains why. With 0 confirmed and 3 refused, 0 is
// shown again before the dialog opens.
void ColorPresets::_notApplied(const char* textKey)
{
    // Shown without applying it: the printer still holds it. A preset whose
    // item has gone meanwhile leaves the combo as it is.
    _presetCombo->setID(_confirmedId, true);
    // Built on the first failure and kept; later failures replace the instruction text, because
    // the reason can differ.
    if (_failureDialog == nullptr) {
        _failureDialog = new WindowedDialog(this, false, false, false, false);
        _failureDialog->setObjectName(QStringLiteral("colorPresetFailureDialog"));
        _failureDialog->setWindowFlags(_failureDialog->windowFlags() | Qt::Dialog);
        _failureDialog->setModal(true);
        _failureMessage = new ErrorMessageWidget(kNotAppliedTitle, textKey, kContext, ErrorMessageWidget::Ok);
        _failureMessage->setFixedWidth(kFailureWidth);
        connect(_failureMessage, &ErrorMessageWidget::ok, _failureDialog, &QDialog::close);
        _failureDialog->addWidget(_failureMessage);
    } else {
        _failureMessage->setInstructions(textKey);
    }
    _failureDialog->display();
}

// Sends a record as single settings: profile file, colour values, profile mode, then heat level
// and image density. The caller sends the preset id afterwards.
void ColorPresets::setCustomPreset(int id)
{
    // The built-in count serves as the id of the auto-saved record. Linked sides read the front's
    // record and send its values to both.
    const QString group = id == _builtInCount() ? autoSavedGroup(_handler.getPrinterName(), _side)
                                                : customGroup(_handler.getModelName(), id);
    const PresetRecord record = readRecord(*Utils::appSettings(), group);
    const auto [mode, profile] = profileValues(record.profile);
    // The file's content goes out before the profile mode that refers to it is sent further down.
    if (record.profile == 3) {
        loadCustomProfile(record.profileName);
    }
    // A record with brightness -1 and panels 12, 9, 10, 10, 11, 10 sends the flag 0 and then
    // "12;9;10;10;11;10". With brightness 10 it sends the flag 1, then brightness and contrast,
    // and leaves the panel values out.
    const bool global = record.brightness >= 0;
    const QString iqla = record.iqla();
    if (_side != 1) {
        if (global) {
            emit SetIFSendIQLA(NuvVariant(1));
            emit SetFColorBrightness(NuvVariant(record.brightness));
            emit SetFColorContrast(NuvVariant(record.contrast));
        } else {
            emit SetIFSendIQLA(NuvVariant(0));
            emit SetIFIqla(NuvVariant(iqla));
        }
    }
    if (_side != 0) {
        if (global) {
            emit SetIBSendIQLA(NuvVariant(1));
            emit SetBColorBrightness(NuvVariant(record.brightness));
            emit SetBColorContrast(NuvVariant(record.contrast));
        } else {
            emit SetIBSendIQLA(NuvVariant(0));
            emit SetIBIqla(NuvVariant(iqla));
        }
    }
    if (_side != 1) {
        emit SetIFColorProfileMode(NuvVariant(mode));
        emit SetIFColorProfile(NuvVariant(profile));
    }
    if (_side != 0) {
        emit SetIBColorProfileMode(NuvVariant(mode));
        emit SetIBColorProfile(NuvVariant(profile));
    }
    if (_side != 1) {
        emit SetIFHeatLevel(NuvVariant(record.heatLevel));
        emit SetIFImageDensity(NuvVariant(record.imageDensity));
    }
    if (_side != 0) {
        emit SetIBHeatLevel(NuvVariant(record.heatLevel));
        emit SetIBImageDensity(NuvVariant(record.imageDensity));
    }
}

// Checks the whole file before the first signal, so a false result means that nothing was sent. An
// empty path is refused without a log entry, the other refusals are logged.
bool ColorPresets::loadCustomProfile(QString path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    QFile file(path);
    // The size is tested before reading, so an oversized file is not loaded into memory.
    if (!info.isFile() || info.size() > kMaxProfileBytes || !file.open(QIODevice::ReadOnly)) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Colour profile not sent: %1 is not a readable file of at most %2 bytes")
                       .arg(path)
                       .arg(kMaxProfileBytes));
        return false;
    }
    // One byte more than allowed is requested: a file that has grown since the size test then
    // shows up as too long instead of being cut off unnoticed.
    const QByteArray content = file.read(kMaxProfileBytes + 1);
    // Content shorter than 40 bytes fails here as well, since mid then returns fewer than the four
    // signature bytes.
    if (content.size() > kMaxProfileBytes ||
        content.mid(kIccSignatureOffset, 4) != QByteArrayLiteral("acsp")) {
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("Colour profile not sent: %1 is not an ICC profile").arg(path));
        return false;
    }
    if (_side != 1) {
        emit SetUIFColorProfileName(NuvVariant(path));
        emit SetIFColorProfileContent(NuvVariant(content));
        emit SetIFColorProfileCustom(NuvVariant(QStringLiteral("custom_frontColorProfile")));
    }
    if (_side != 0) {
        emit SetUIBColorProfileName(NuvVariant(path));
        emit SetIBColorProfileContent(NuvVariant(content));
        emit SetIBColorProfileCustom(NuvVariant(QStringLiteral("custom_backColorProfile")));
    }
    return true;
}

// The auto-saved record is entered here under the built-in count as its id, because customIdOf
// does not accept its group name. getCustomPresets then creates the combo item for it.
void ColorPresets::getCustomInitPreset()
{
    const QString autoSaved = autoSavedGroup(_handler.getPrinterName(), _side);
    QSettings& settings = *Utils::appSettings();
    if (settings.childGroups().contains(autoSaved)) {
        _customPresets.insert(_builtInCount(), recordName(settings, autoSaved));
    }
    getCustomPresets();
}

// Matches the combo with the preferences in two passes. The first collects the names on file and
// registers those that have no item yet, taking their ids out of the free list. The second adds
// missing items and drops presets whose name is no longer on file. Presets are matched by name,
// not by id.
void ColorPresets::getCustomPresets()
{
    const QString autoSaved = autoSavedGroup(_handler.getPrinterName(), _side);
    const QString prefix = customPrefix(_handler.getModelName());
    QSettings& settings = *Utils::appSettings();
    QComboBox* combo = _presetCombo->comboBox();
    QStringList found;
    for (const QString& group : settings.childGroups()) {
        if (const std::optional<int> id = customIdOf(group, prefix)) {
            const QString name = recordName(settings, group);
            found << name;
            if (_customIndex(name) < 0) {
                _customPresets.insert(*id, name);
                _freeIds.removeOne(*id);
            }
        } else if (group == autoSaved) {
            found << recordName(settings, group);
        }
    }

    // The loop runs over a copy because it removes entries from _customPresets on the way.
    const QMap<int, QString> known = _customPresets;
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        const int id = it.key();
        const QString& name = it.value();
        if (_customIndex(name) < 0) {
            combo->addItem(name, id);
        }
        if (!found.contains(name)) {
            // If the vanished preset is the one shown, the combo moves to preset 0 before the item
            // is taken out.
            if (combo->currentIndex() == _customIndex(name)) {
                _presetCombo->setID(0, false);
            }
            {
                // Taking out an item before the shown one re-applies nothing.
                const QSignalBlocker quiet(combo);
                _presetCombo->removeItem(_customIndex(name));
            }
            // The auto-saved id lies outside the custom range and must not be handed out to a new
            // preset.
            if (id != _builtInCount()) {
                _freeIds.append(id);
            }
            _customPresets.remove(id);
        }
    }
}

// Reads the names from the preferences and not from the combo, so a preset stored since the last
// refresh is included. The auto-saved record's name counts as taken too.
QList<QString> ColorPresets::getCustomPresetsNames()
{
    _preferenceNames.clear();
    const QString autoSaved = autoSavedGroup(_handler.getPrinterName(), _side);
    const QString prefix = customPrefix(_handler.getModelName());
    QSettings& settings = *Utils::appSettings();
    for (const QString& group : settings.childGroups()) {
        if (customIdOf(group, prefix).has_value() || group == autoSaved) {
            _preferenceNames << recordName(settings, group);
        }
    }
    return _preferenceNames;
}

void ColorPresets::openAddPresetDialog()
{
    // Empty once all ten ids from 8 to 17 are in use.
    if (_freeIds.isEmpty()) {
        _maxDialog->displayPopup();
        return;
    }
    _addDialogNames = getCustomPresetsNames();
    // A built-in preset's name as the library gives it and as it is shown:
    // every language and program shares the preferences.
    const QComboBox* combo = _presetCombo->comboBox();
    for (const auto& [id, name] : _builtIns) {
        _addDialogNames << name;
        // An id without an item gives row -1 and thus an empty text, which the next test leaves
        // out, as it does a translation equal to the library's name.
        const QString shown = combo->itemText(combo->findData(id, Qt::UserRole, Qt::MatchExactly));
        if (!shown.isEmpty() && shown != name) {
            _addDialogNames << shown;
        }
    }
    _addDialog->setPresets(_addDialogNames);
    _addDialog->setCurrentPresetName(_presetCombo->comboBox()->currentText());
    _addDialog->displayPopup();
}

// Stores a new preset in steps: reserve an id, write the part of the record this block knows, show
// the item, then announce the id. Colour values and profile are not written here.
void ColorPresets::saveCustomPreset(QString saveName)
{
    if (saveName.isEmpty()) {
        return;
    }
    // The one-second reconciliation may have taken the last free id while
    // the dialog was open.
    if (_freeIds.isEmpty()) {
        _maxDialog->displayPopup();
        return;
    }
    // Ids are handed out from the front, and freed ones go to the end. With 8 and 9 in use from
    // the start, the first new preset gets 10.
    const int id = _freeIds.takeFirst();
    const QString group = customGroup(_handler.getModelName(), id);
    // The name has to be on file before the next refresh, which drops a known preset whose name it
    // does not find.
    NuvManagerSettings::setStringValue(group, QStringLiteral("name"), saveName);
    NuvManagerSettings::setStringValue(group, QStringLiteral("imageDensity"), _imageDensity);
    NuvManagerSettings::setStringValue(group, QStringLiteral("heatLevel"), _heatLevel);
    _customPresets.insert(id, saveName);
    _presetCombo->comboBox()->addItem(saveName, id);
    // Shown without sending: the owner lets the other blocks complete the
    // record, then applies it once with setColorPreset.
    _presetCombo->setID(id, true);
    emit newPresetSave(id);
}

void ColorPresets::openDeletePresetDialog()
{
    _deleteDialog->setCurrentPresetName(_presetCombo->comboBox()->currentText());
    _deleteDialog->displayPopup();
}

void ColorPresets::deletePreset()
{
    // Id and name are read first, because the combo shows another preset before its old item is
    // removed.
    const int id = _shownId();
    const QString name = _presetCombo->comboBox()->currentText();
    // Built-in presets have no record, so there is nothing to delete.
    if (id < _builtInCount()) {
        return;
    }
    _customPresets.remove(id);
    if (id == _builtInCount()) {
        // Both sides linked show the front's record: the back's stays for
        // the back side, whose own block shows it.
        NuvManagerSettings::remove(autoSavedGroup(_handler.getPrinterName(), _side));
    } else {
        NuvManagerSettings::remove(customGroup(_handler.getModelName(), id));
        _freeIds.append(id);
    }
    // Preset 0 takes over first, so the item removed next is no longer the current one. The
    // blocker keeps the shift of rows from looking like a choice.
    _presetCombo->setID(0, false);
    {
        const QSignalBlocker quiet(_presetCombo->comboBox());
        _presetCombo->removeItem(_customIndex(name));
    }
    _deleteButton->hide();
}

// Despite its name, the parameter is a preset id: _showPreset passes the printer's id, and the
// comparison with the built-in count relies on it.
void ColorPresets::onColorPresetChange(int index)
{
    _pictureLabel->setPixmap(
        QPixmap(getDesign(index)).scaledToHeight(kPictureHeight, Qt::SmoothTransformation));
    const bool isCustom = index >= _builtInCount();
    _deleteButton->setVisible(isCustom);
    emit presetChange(isCustom);
}

void ColorPresets::refreshSettings()
{
    getCustomPresets();
}

void ColorPresets::_showPreset(const GenericInfos& infos)
{
    const int id = static_cast<const IntSettingInfos&>(infos)._value;
    // The printer may report a preset that has no item here, for instance a custom one without a
    // record in these preferences. The combo and the confirmed id then stay as they were.
    if (_presetCombo->comboBox()->findData(id, Qt::UserRole, Qt::MatchExactly) < 0) {
        return;
    }
    // Showing the printer's preset applies nothing.
    _presetCombo->setID(id, true);
    _confirmedId = id;
    onColorPresetChange(id);
}

void ColorPresets::GetColor_FColorPreset(const GenericInfos& infos)
{
    _showPreset(infos);
}

// Reaches the same combo as the front's answer; a front block receives it while connectToVerso has
// linked the sides.
void ColorPresets::GetColor_BColorPreset(const GenericInfos& infos)
{
    _showPreset(infos);
}

// A text is taken over only when both the value and the default are known. Otherwise the last one
// stays, and saveCustomPreset writes that into a new record.
void ColorPresets::_keepText(const GenericInfos& infos, QString& text)
{
    const auto& setting = static_cast<const StringSettingInfos&>(infos);
    if (setting._defaultKnown && setting._valueKnown) {
        text = setting._value;
    }
}

void ColorPresets::GetIFHeatLevel(const GenericInfos& infos)
{
    _keepText(infos, _heatLevel);
}

// Front and back answers share one member, as a block requests the heat level and image density of
// its own side alone.
void ColorPresets::GetIBHeatLevel(const GenericInfos& infos)
{
    _keepText(infos, _heatLevel);
}

void ColorPresets::GetIFImageDensity(const GenericInfos& infos)
{
    _keepText(infos, _imageDensity);
}

void ColorPresets::GetIBImageDensity(const GenericInfos& infos)
{
    _keepText(infos, _imageDensity);
}

// Meant for the front block, since unlinking sets the side back to 0.
void ColorPresets::connectToVerso(bool toDisconnect)
{
    if (toDisconnect) {
        _side = 0;
        disconnectSetting(_handler, G::IT_Color_BColorPresetSettingInfos, 1);
        return;
    }
    // The side is changed before the shown preset is applied again, so that setColorPreset reaches
    // the back as well and both sides end up with the same preset.
    _side = 2;
    connectSetting(_handler, G::IT_Color_BColorPresetSettingInfos, 1, true);
    setColorPreset(_shownId());
}

// Covers the three settings whose answers this class reads and those that setCustomPreset and
// loadCustomProfile send for the front. A setting added to those methods belongs here and, in its
// back form, in the next map.
const QMap<G::InfosType, int> ColorPresetsFront::_requestedSettings = {
    {G::IT_Color_FColorPresetSettingInfos, 7},   {G::IT_IFHeatLevelSettingInfos, 7},
    {G::IT_IFImageDensitySettingInfos, 7},       {G::IT_FColorBrightnessSettingInfos, 6},
    {G::IT_FColorContrastSettingInfos, 6},       {G::IT_IFIqlaSettingInfos, 6},
    {G::IT_IFSendIQLASettingInfos, 6},           {G::IT_IFColorProfileModeSettingInfos, 7},
    {G::IT_IFColorProfileCustomSettingInfos, 2}, {G::IT_IFColorProfileContentSettingInfos, 2},
    {G::IT_IFColorProfileSettingInfos, 7},       {G::IT_UIFColorProfileNameSettingInfos, 7},
};

const QMap<G::InfosType, int> ColorPresetsBack::_requestedSettings = {
    {G::IT_Color_BColorPresetSettingInfos, 7},   {G::IT_IBHeatLevelSettingInfos, 7},
    {G::IT_IBImageDensitySettingInfos, 7},       {G::IT_BColorBrightnessSettingInfos, 6},
    {G::IT_BColorContrastSettingInfos, 6},       {G::IT_IBIqlaSettingInfos, 6},
    {G::IT_IBSendIQLASettingInfos, 6},           {G::IT_IBColorProfileModeSettingInfos, 7},
    {G::IT_IBColorProfileCustomSettingInfos, 2}, {G::IT_IBColorProfileContentSettingInfos, 2},
    {G::IT_IBColorProfileSettingInfos, 7},       {G::IT_UIBColorProfileNameSettingInfos, 7},
};

ColorPresetsFront::ColorPresetsFront(DeviceHandler& handler, QWidget* parent)
    : ColorPresets(handler, 0, parent)
{
    // Called here and not in the base constructor, because the map belongs to the derived class;
    // by now the widgets that the answers update exist.
    setConnections(_requestedSettings);
}

ColorPresetsBack::ColorPresetsBack(DeviceHandler& handler, QWidget* parent) : ColorPresets(handler, 1, parent)
{
    setConnections(_requestedSettings);
}
