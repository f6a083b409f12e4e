/*
 * Shows the ribbon as a picture with a text naming its front and back panels and, where wanted,
 * the type of the retransfer film. Printer deliveries store the type codes in _ribbonType and
 * _filmType and draw them; signals from the ribbon and device handlers redraw from those stored
 * codes. Pictures are found by turning a type code into a name and the name into a resource path.
 * The film row is optional, so code touching its widgets checks for null. Another block may place
 * the picture label in its own layout, as RibbonInformation does.
 */
#include "RibbonsDisplayer.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"

#include <nuvcommon/BrandIdentity.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <InfosClasses.h>

#include <initializer_list>

using G = GenericInfos;

namespace {

constexpr const char* kContext = "RibbonsDisplayer";
constexpr int kPanelsLeftMargin = 15;
constexpr int kClearFilm = 2000;
constexpr int kJarvoBrand = 3;
constexpr int kKBlack = 100;
// Left together with horizontal centre, as every cell of the grid.
constexpr Qt::Alignment kCellAlignment = Qt::Alignment(5);

QHBoxLayout* bareRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

const QMap<G::InfosType, int> RibbonsDisplayer::_requestedSettings = {
    {G::IT_FilmInfos, 5},
    {G::IT_RibbonInfos, 1},
    {G::IT_StatusInfos, 1},
};

RibbonsDisplayer::RibbonsDisplayer(DeviceHandler& handler, RIBBON_INFO info, bool withTitle, bool hideFilm,
                                   QWidget* parent)
    : FunctionalWidget(handler, kContext, withTitle ? "Ribbons information" : nullptr, parent), _info(info),
      _hideFilm(hideFilm), _ribbonHandler(handler.getRibbonHandler()), _handler(&handler)
{
    // Decided before setupWidget runs, because _withFilmRow tells it whether to build the film
    // row. hasFilm is kept apart from it: a displayer told to hide the film still connects to film
    // changes, and the slots do the hiding.
    const bool hasFilm = checkSettingsAvailability(handler, _requestedSettings);
    _withFilmRow = hasFilm && !_hideFilm;
    RibbonsDisplayer::setupWidget();
    RibbonsDisplayer::translateUi();
    setConnections(_requestedSettings);
    // Without a ribbon handler there is no configuration to follow; the picture then changes
    // through GetRibbonInfos alone and the panel text is left alone.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &RibbonsDisplayer::RefreshRibbonInfo);
        connect(_ribbonHandler, &RibbonHandler::onRealRibbonChanged, this,
                &RibbonsDisplayer::RefreshRibbonInfo);
    }
    if (hasFilm) {
        connect(&handler, &DeviceHandler::onFilmChanged, this, &RibbonsDisplayer::RefreshFilmInfo);
    }
    // A placeholder picture until the printer names its ribbon.
    displayRibbonType(nuvara::Ribbon::UNKNOWN);
    displayRibbonLabel();
}

void RibbonsDisplayer::setupWidget()
{
    auto* row = new QHBoxLayout;
    mainLayout()->addLayout(row);
    row->addSpacing(0);
    _grid = new QGridLayout;
    row->addLayout(_grid);
    row->addSpacing(5);
    row->addLayout(new QVBoxLayout);
    row->addStretch();

    setupRibbonWidgets();
    // Without this row no film title or type label is created, which is what the null checks in
    // displayFilmType and GetStatusInfos are for.
    if (_withFilmRow) {
        setupFilmWidgets();
    }
    // Columns 0 and 2 share the spare width and column 1 is a gap of at least 15 pixels. Row 10
    // lies below the rows in use and takes the spare height, so the content stays at the top.
    _grid->setColumnStretch(0, 1);
    _grid->setColumnMinimumWidth(1, 15);
    _grid->setColumnStretch(2, 1);
    _grid->setRowStretch(10, 1);
    _grid->setVerticalSpacing(8);
}

void RibbonsDisplayer::setupRibbonWidgets()
{
    _ribbonTitle = new NuvQLabel(this, "Ribbon", kContext);
    _ribbonImageLayout = bareRow();
    _ribbonImage = new QLabel(this);
    _ribbonImage->setObjectName(QStringLiteral("ribbonDisplayerPanel"));
    _ribbonImageLayout->addWidget(_ribbonImage);
    _ribbonPanelsLabel = new NuvQLabel(this, "", kContext);
    _ribbonPanelsLabel->setContentsMargins(kPanelsLeftMargin, 0, 0, 0);
    _grid->addWidget(_ribbonTitle, 0, 0, kCellAlignment);
    _grid->addLayout(_ribbonImageLayout, 0, 2, kCellAlignment);
    _grid->addWidget(_ribbonPanelsLabel, 0, 4, kCellAlignment);
}

void RibbonsDisplayer::setupFilmWidgets()
{
    _filmTitle = new NuvQLabel(this, "Retransfer film", kContext);
    _filmLayout = bareRow();
    _filmTypeLabel = new QLabel(this);
    _filmLayout->addWidget(_filmTypeLabel);
    _grid->addWidget(_filmTitle, 1, 0, kCellAlignment);
    _grid->addLayout(_filmLayout, 1, 2, kCellAlignment);
}

// Turns a ribbon type into a picture name and gives a name for every code. Type 4 is in the table
// and gives "YMCKOK". Type 100 is settled before the table because its picture depends on the
// printer: "YMCK" with retransfer, "black" without. A code missing from the table, such as 2,
// gives "white" for brand type 3 and otherwise the same printer-dependent name as type 100.
QString RibbonsDisplayer::ribbonPictureName(int type, bool retransfer, int brandType)
{
    static const QMap<int, const char*> names = {
        {0, "YMCKO"},         {1, "KO"},           {3, "halfYMCKO"},    {4, "YMCKOK"},
        {5, "thirdYMCKO"},    {9, "thirdYMCKOK"},  {10, "halfYMCKOKO"}, {12, "SOKO"},
        {13, "YMCKOO"},       {16, "SO"},          {91, "holo"},        {101, "blue"},
        {102, "green"},       {103, "red"},        {105, "white"},      {106, "metalGold"},
        {107, "metalSilver"}, {108, "scratchOff"}, {112, "blackFlex"},  {114, "signature"},
        {115, "blackPrime"},  {116, "blackRMS"},   {1000, "YMCK"},      {1001, "YMCKK"},
        {1002, "YMCFK"},      {1004, "YMCKI"},     {1005, "YMCKKI"},    {1100, "black"},
    };
    const char* byPrinter = retransfer ? "YMCK" : "black";
    if (type == kKBlack) {
        return QString::fromLatin1(byPrinter);
    }
    if (const auto it = names.constFind(type); it != names.cend()) {
        return QString::fromLatin1(it.value());
    }
    return QString::fromLatin1(brandType == kJarvoBrand ? "white" : byPrinter);
}

// The names of ribbonPictureName are file names without extension: "KO" becomes
// ":/images/ribbons/KO.png". A new name in the table needs a picture of that name in the
// resources.
QString RibbonsDisplayer::ribbonPicturePath(const QString& name)
{
    return QStringLiteral(":/images/ribbons/%1.png").arg(name);
}

// Other film types give an empty text, which clears what the label showed before.
QString RibbonsDisplayer::filmText(int type)
{
    return type == kClearFilm ? QStringLiteral("Clear 1200") : QString();
}

void RibbonsDisplayer::displayRibbonType(nuvara::Ribbon::Type type)
{
    _shownPicture = ribbonPictureName(int(type), _handler->isRetransfer(), BrandIdentity::kType);
    _ribbonImage->setPixmap(QPixmap::fromImage(QImage(ribbonPicturePath(_shownPicture))));
}

void RibbonsDisplayer::displayRibbonLabel()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // No configuration leaves the previous text standing, unlike an UNKNOWN ribbon, which clears
    // it.
    if (config == nullptr) {
        return;
    }
    using T = TranslationTuple;
    // The model's stand-in configuration while no ribbon is known names no
    // panels of a real ribbon: nothing is shown for it.
    if (config->getRibbonType() == nuvara::Ribbon::UNKNOWN) {
        _ribbonPanelsLabel->setTextTR(new T("", false));
        return;
    }
    // The handler cannot be null here, since a configuration was obtained from it. The back panels
    // are named only when duplex is enabled; otherwise the text covers the front alone.
    if (_ribbonHandler->isDuplexEnabled()) {
        _ribbonPanelsLabel->setTextTR({{T::TranslatedKey, QStringLiteral("(Front: %1 / Back: %2)")},
                                       {T::TranslatedKey, config->getRectoLabel(false)},
                                       {T::TranslatedKey, config->getVersoLabel(false)}});
    } else {
        _ribbonPanelsLabel->setTextTR({{T::TranslatedKey, QStringLiteral("(Front: %1)")},
                                       {T::TranslatedKey, config->getRectoLabel(false)}});
    }
}

void RibbonsDisplayer::displayFilmType(int type)
{
    if (_filmTypeLabel != nullptr) {
        _filmTypeLabel->setText(filmText(type));
    }
}

// Acts on the two widgets directly rather than on the whole displayer, so it also works when the
// picture sits in another block's layout. The panel text is not affected.
void RibbonsDisplayer::disableRibbonType(bool disabled)
{
    _ribbonTitle->setEnabled(!disabled);
    _ribbonImage->setEnabled(!disabled);
}

void RibbonsDisplayer::RefreshRibbonInfo()
{
    // The handler's signal is used only as a trigger: the picture is drawn from the type last
    // delivered, while the panel text is taken afresh from the handler's current configuration.
    displayRibbonType(nuvara::Ribbon::Type(_ribbonType));
    displayRibbonLabel();
}

void RibbonsDisplayer::RefreshFilmInfo()
{
    if (!_hideFilm) {
        displayFilmType(_filmType);
    }
}

void RibbonsDisplayer::GetRibbonInfos(const GenericInfos& infos)
{
    const auto* ribbon = qobject_cast<const RibbonInfos*>(&infos);
    if (ribbon == nullptr) {
        return;
    }
    // Kept for RefreshRibbonInfo, which has no delivery to read the type from.
    _ribbonType = ribbon->_type;
    displayRibbonType(nuvara::Ribbon::Type(_ribbonType));
    displayRibbonLabel();
}

void RibbonsDisplayer::GetFilmInfos(const GenericInfos& infos)
{
    const auto* film = qobject_cast<const FilmInfos*>(&infos);
    if (film == nullptr) {
        return;
    }
    // Stored even when the film is hidden; only the drawing depends on _hideFilm.
    _filmType = film->_type;
    if (!_hideFilm) {
        displayFilmType(_filmType);
    }
}

void RibbonsDisplayer::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool on = !status->isPrinterOFF();
    for (QWidget* widget : std::initializer_list<QWidget*>{_ribbonTitle, _ribbonPanelsLabel, _ribbonImage,
                                                           _filmTitle, _filmTypeLabel}) {
        // The film title and label are null when the film row was not built.
        if (widget != nullptr) {
            widget->setEnabled(on);
        }
    }
}
