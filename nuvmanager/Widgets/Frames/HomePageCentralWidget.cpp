/*
 * Shows one printer's home page: its name and picture, the ribbon and film gauges, the state and
 * cleaning bar, and the dialog behind its two buttons. The constructor builds the widgets first
 * and connects the handler's records afterwards, because the Get methods write straight into the
 * widgets. What later drawing needs is copied into members such as _majorState, _offline and
 * _cardsBeforeCleaning, so a resize or a language change can draw again without a new record.
 * Major state 0 counts as offline and overrides the rest: gauges are disabled and the cleaning
 * block hidden. Parts a printer lacks stay null and are tested before use.
 */
#include "HomePageCentralWidget.h"

#include "CentralWidget.h"
#include "CleaningLevels.h"
#include "DeviceHandler.h"
#include "FilmWidget.h"
#include "MoreInfosWidget.h"
#include "NumberText.h"
#include "NuvQTabWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "RibbonHandler.h"
#include "TutorialManager.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/Globals.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraUIKnowledge.h>
#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

namespace {

// Translation context of the labels that translate themselves; it equals the class name, which is
// also the context tr() uses in this class.
constexpr const char* kContext = "HomePageCentralWidget";
constexpr int kNameLineLength = 50;
constexpr int kMinimumHeight = 492;
constexpr int kGaugeHeight = 196;
constexpr int kStateIconSize = 28;
// One more than kRoomReserve, so that the width left for the elided state message in
// setMinorStateMessage is at least 1 pixel.
constexpr int kMinimumRoom = 284;
constexpr int kRoomReserve = 283;
constexpr int kHighCleaningCount = 199;
// The minor state whose message has a placeholder for the suite name; setMinorStateMessage fills
// it in.
constexpr int kNotSupervised = 5;
// The character Qt puts where it cuts an elided text; finding it at the end tells that the message
// was shortened.
constexpr QChar kEllipsis = QChar(0x2026);

// By default the picture is stretched to an exact square of the given size; pass
// Qt::KeepAspectRatio to fit it inside that square undistorted.
QPixmap scaled(const char* path, int size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio)
{
    return QPixmap::fromImage(
        QImage(QString::fromLatin1(path)).scaled(size, size, mode, Qt::SmoothTransformation));
}

// For labels whose text this page writes and renews itself. The object name is what style sheet
// rules select by, so a changed name also changes the look.
NuvQLabelNoTr* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new NuvQLabelNoTr(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A display name longer than one line is cut into lines of 50 characters.
QString splitName(const QString& name)
{
    if (name.size() <= kNameLineLength) {
        return name;
    }
    QStringList lines;
    // A name of 120 characters gives pieces starting at 0, 50 and 100, the last one 20 long, since
    // mid() stops at the end of the name.
    for (qsizetype at = 0; at < name.size(); at += kNameLineLength) {
        lines.append(name.mid(at, kNameLineLength));
    }
    return lines.join(QLatin1Char('\n'));
}

// The cleaning widgets are null on a printer without cleaning and then take no room.
int widthOf(const QWidget* widget)
{
    return widget != nullptr ? widget->width() : 0;
}

// The size hint follows the label's present text, while width() still has the old value until the
// layout has run again.
int hintWidthOf(const QWidget* widget)
{
    return widget != nullptr ? widget->sizeHint().width() : 0;
}

} // namespace

HomePageCentralWidget::HomePageCentralWidget(DeviceHandler* handler, const QString& displayName,
                                             QWidget* parent, Qt::WindowFlags /*flags*/)
    : AbstractCentralWidget(*handler, parent), _displayName(displayName), _name(displayName),
      _ribbonHandler(handler->getRibbonHandler()), _handler(handler)
{
    setupWidget(*handler);
    setMinimumHeight(kMinimumHeight);
    // The status comes through the base's own binding.
    connectSetting(*handler, GenericInfos::IT_DeviceOfflineInfos, true);
    connectSetting(*handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(*handler, GenericInfos::IT_CleanInfos, true);
    // The discovery record is the handler's own from the start, but its
    // cache is marked for a fresh reading once the printer is announced and
    // so publishes nothing to a page made then: the name and the picture of
    // the model are taken from the record at once.
    GetDeviceOfflineInfos(handler->getDeviceOfflineInfos());
    if (_ribbonHandler != nullptr) {
        // Both signals lead to the same complete redraw, which reads the handler's last ribbon
        // record and takes nothing from the signal itself.
        connect(_ribbonHandler, &RibbonHandler::onRealRibbonChanged, this,
                &HomePageCentralWidget::refreshRibbon);
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &HomePageCentralWidget::refreshRibbon);
    }
    // Only the first lamination gauge decides where the ribbon texts go; the second has no say in
    // the layout.
    connect(_lamination1, &FilmWidget::connectedLaminator, this,
            &HomePageCentralWidget::updateRibbonInfosLayout);
    connect(_infoButton, &QPushButton::clicked, this, &HomePageCentralWidget::showMoreInfoWindow);
    if (_cleanButton != nullptr) {
        connect(_cleanButton, &QPushButton::clicked, this, &HomePageCentralWidget::showCleaningWindow);
    }
    // The page also works when there is no tutorial manager. Its signals are not tied to one
    // printer, so the slots that receive a printer or a device name compare it with their own
    // before acting.
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::closeDialog, this, &HomePageCentralWidget::closeMoreInfoDialog);
        connect(tutorial, &TutorialManager::openCleaningInfoDialog, this,
                &HomePageCentralWidget::showCleaningWindowDH);
        connect(tutorial, &TutorialManager::openPrinterInfoDialog, this,
                &HomePageCentralWidget::showMoreInfoWindowDH);
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this,
                &HomePageCentralWidget::addInteractiveWidget);
        connect(tutorial, &TutorialManager::showPopUp, this, &HomePageCentralWidget::showPopUp);
        connect(tutorial, &TutorialManager::closePopUp, this, &HomePageCentralWidget::closePopUp);
    }
}

HomePageCentralWidget::~HomePageCentralWidget()
{
    // addInteractiveWidget registered plain pointers to this page's widgets. The manager is told
    // while they still exist, as the child widgets are destroyed only after this body has run.
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->clear(this);
    }
    if (_dialog != nullptr) {
        _dialog->forceClose();
    }
    // Out of the ribbon row (the texts under the gauge) the description
    // column belongs to no layout.
    if (_descriptionColumn != nullptr && _descriptionColumn->parent() == nullptr) {
        // At this point the column holds just its two stretches, because updateRibbonInfosLayout
        // has moved the texts under the gauge.
        delete _descriptionColumn;
    }
}

// The film widgets are made before the bars because createMidBar puts them into the ribbon row.
// Only the middle bar has a stretch factor, so it takes the spare height while the name and the
// low bar keep theirs.
void HomePageCentralWidget::setupWidget(DeviceHandler& handler)
{
    setObjectName(QStringLiteral("HomePageCentralWidget"));
    QVBoxLayout* main = addMainVLayout();
    if (handler.isRetransfer()) {
        _retransferFilm = new RetransferFilmWidget(handler, this);
    }
    _lamination1 = new LaminationFilmWidget(handler, 1, this);
    _lamination2 = new LaminationFilmWidget(handler, 2, this);
    main->addLayout(createTopBar(), 0);
    main->addSpacing(-1);
    main->addLayout(createMidBar(), 1);
    main->addWidget(createLowBar(), 0);
    main->setContentsMargins(16, 16, 16, 10);
    main->setSpacing(16);
    createMoreInfosDialog(&handler);
    main->addSpacing(5);
}

QHBoxLayout* HomePageCentralWidget::createTopBar()
{
    auto* bar = new QHBoxLayout;
    _nameLabel = plainLabel(this, "printerNameHome");
    _nameLabel->setText(_name);
    bar->addWidget(_nameLabel);
    bar->addStretch(1);
    return bar;
}

// The button starts disabled and is enabled by the status, device or cleaning record once the
// printer is not offline.
QPushButton* HomePageCentralWidget::createButtonInfos()
{
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("printerInfoButton"));
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 60));
    button->setGraphicsEffect(shadow);
    button->setEnabled(false);
    return button;
}

// Makes two frames of equal stretch, the printer on one side and the ribbon and films on the
// other. Labels and gauges are created under the page and move to their frame when the layouts
// take them in.
QHBoxLayout* HomePageCentralWidget::createMidBar()
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);

    // The printer: picture and information button, the rewrite notice below.
    auto* printerFrame = new NuvQWidget(this);
    printerFrame->setObjectName(QStringLiteral("printerFrameContainer"));
    auto* printerColumn = new QVBoxLayout(printerFrame);
    auto* pictureRow = new QHBoxLayout;
    _printerIcon = new NuvQLabelImage(this);
    _printerIcon->setObjectName(QStringLiteral("printerIcon"));
    pictureRow->addWidget(_printerIcon, 1, Qt::AlignCenter);
    _infoButton = createButtonInfos();
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(_infoButton);
    buttonColumn->addStretch();
    pictureRow->addLayout(buttonColumn);
    auto* rewriteRow = new QHBoxLayout;
    _rewriteIcon = new NuvQLabelImage(this);
    _rewriteNotice = new NuvQLabel(this, "Rewrite configuration enabled", kContext);
    rewriteRow->addStretch();
    rewriteRow->addWidget(_rewriteIcon, 0, Qt::AlignRight);
    rewriteRow->addWidget(_rewriteNotice);
    rewriteRow->addStretch();
    // Stays hidden until refreshRibbon finds the ribbon handler in rewrite mode.
    _rewriteIcon->hide();
    _rewriteNotice->hide();
    printerColumn->addLayout(pictureRow);
    printerColumn->addLayout(rewriteRow);

    // The ribbon gauge, its texts, and the film gauges.
    _ribbonFrame = new NuvQWidget(this);
    _ribbonFrame->setObjectName(QStringLiteral("ribbonFrameContainer"));
    _ribbonTitle = new NuvQLabel(this, "Ribbon", kContext);
    _ribbonTitle->setObjectName(QStringLiteral("ribbonTitle"));
    _ribbonTitle->setEnabled(false);
    _ribbonGauge = new NuvQProgressBar(this);
    _ribbonGauge->setObjectName(QStringLiteral("remainingCapacityHigh"));
    _ribbonGauge->setOrientation(Qt::Vertical);
    _ribbonGauge->setFixedHeight(kGaugeHeight);
    // The percentage is written in _ribbonCapacity below the gauge, so the bar shows none of its
    // own.
    _ribbonGauge->setTextVisible(false);
    _ribbonGauge->setProgress(0);
    _ribbonCapacity = plainLabel(this, "remainingCapacityLblOff");
    _gaugeColumn = new QVBoxLayout;
    _gaugeColumn->setContentsMargins(0, 0, 0, 0);
    _gaugeColumn->setSpacing(0);
    auto* gaugeBlock = new QVBoxLayout;
    gaugeBlock->addWidget(_ribbonTitle, 0, Qt::AlignHCenter);
    gaugeBlock->addWidget(_ribbonGauge, 1, Qt::AlignHCenter);
    gaugeBlock->addWidget(_ribbonCapacity, 0, Qt::AlignHCenter);
    _gaugeColumn->addLayout(gaugeBlock);

    _ribbonDescription = plainLabel(this, "ribbonDescription");
    _ribbonProductCode = plainLabel(this, "ribbonReference");
    _descriptionBlock = new QVBoxLayout;
    _descriptionBlock->addWidget(_ribbonDescription, 0, Qt::AlignHCenter);
    _descriptionBlock->addWidget(_ribbonProductCode, 0, Qt::AlignHCenter);
    // The two stretches keep a gap between them: updateRibbonInfosLayout inserts the texts at
    // index 1, which centres them vertically beside the gauge.
    _descriptionColumn = new QVBoxLayout;
    _descriptionColumn->addStretch();
    _descriptionColumn->addStretch();

    _ribbonRow = new QHBoxLayout(_ribbonFrame);
    _ribbonRow->addStretch(1);
    _ribbonRow->addLayout(_gaugeColumn, 1);
    // Called before the films are added, so that the description column lands between the gauge
    // and the films. The printer icon, the row, the gauge column and both description layouts must
    // exist by now, as the call uses all of them. On a retransfer printer the texts go under the
    // gauge whatever the argument.
    updateRibbonInfosLayout(false);
    for (QWidget* film : {static_cast<QWidget*>(_retransferFilm), static_cast<QWidget*>(_lamination1),
                          static_cast<QWidget*>(_lamination2)}) {
        // The retransfer film is null on a printer that does not use one.
        if (film != nullptr) {
            _ribbonRow->addWidget(film, 1);
        }
    }
    _ribbonRow->addStretch(1);

    bar->addWidget(printerFrame, 1);
    bar->addWidget(_ribbonFrame, 1);
    return bar;
}

// The state area is always built, the cleaning area only for a printer with cleaning. Without it
// the cleaning pointers stay null, which is why the methods that use them test them first.
QWidget* HomePageCentralWidget::createLowBar()
{
    _lowBar = new NuvQWidget(this);
    _stateArea = new QWidget(_lowBar);
    auto* stateRow = new QHBoxLayout(_stateArea);
    stateRow->setContentsMargins(10, 10, 10, 10);
    stateRow->setSpacing(0);
    _majorIcon = new NuvQLabelImage(_stateArea);
    _majorIcon->setObjectName(QStringLiteral("majorStateIcon"));
    setMajorStateIcon(_majorState);
    _minorLabel = plainLabel(_stateArea, "minorStateText");
    // Offline until the first status: its message, not the state's name.
    _minorLabel->setText(Globals::minorStateMessage(nuvcore::type::PRINTER_OFFLINE));
    stateRow->addWidget(_majorIcon, 0, Qt::AlignVCenter);
    stateRow->addSpacing(8);
    stateRow->addWidget(_minorLabel, 0, Qt::AlignVCenter);

    auto* barRow = new QHBoxLayout(_lowBar);
    barRow->addStretch(1);
    barRow->addWidget(_stateArea);
    if (_handler->hasCleaning()) {
        const bool advanced = _handler->hasAdvancedCleaning();
        _cleaningArea = new QWidget(_lowBar);
        _cleaningIcon = new NuvQLabelImage(_cleaningArea);
        _cleaningIcon->setPixmap(scaled(":/icons/blueInfo.png", kStateIconSize));
        _cleaningIcon->setObjectName(QStringLiteral("cleaningInfoIcon"));
        _cleaningCaption = plainLabel(_cleaningArea, "minorStateText");
        // A printer without advanced cleaning counts all its cards.
        _cleaningCaption->setText(advanced ? tr("Next cleaning in") : tr("Total cards printed:"));
        _cardCount = plainLabel(_cleaningArea, advanced ? "cleaningInfoText" : "remainingCapacityHigh");
        // The number is left blank here; GetCleanInfos fills it in with the first cleaning record.
        _cardCount->setText((advanced ? tr("%1 cards") : QStringLiteral("%1")).arg(QString()));
        _cleanButton = new QPushButton(_cleaningArea);
        _cleanButton->setObjectName(QStringLiteral("cleanButton"));
        auto* cleaningRow = new QHBoxLayout(_cleaningArea);
        cleaningRow->setContentsMargins(0, 0, 0, 0);
        cleaningRow->setSpacing(0);
        cleaningRow->addWidget(_cleaningIcon, 0, Qt::AlignVCenter);
        cleaningRow->addSpacing(8);
        cleaningRow->addWidget(_cleaningCaption, 0, Qt::AlignVCenter);
        cleaningRow->addSpacing(4);
        cleaningRow->addWidget(_cardCount, 0, Qt::AlignVCenter);
        cleaningRow->addSpacing(16);
        cleaningRow->addWidget(_cleanButton);
        // Hidden until updateDisplayOfCleanInfo knows that the printer is online and that the
        // count is not negative.
        for (QWidget* widget : {static_cast<QWidget*>(_cleaningIcon), static_cast<QWidget*>(_cleaningCaption),
                                static_cast<QWidget*>(_cardCount), static_cast<QWidget*>(_cleanButton)}) {
            widget->hide();
        }
        barRow->addSpacing(14);
        barRow->addWidget(_cleaningArea);
    }
    barRow->addStretch(1);
    _lowBar->setMinimumHeight(82);
    _lowBar->setObjectName(QStringLiteral("lowBarFrameContainer"));
    return _lowBar;
}

// Builds the dialog once and keeps it hidden. The information and the cleaning button both open
// this same dialog and differ only in the tab they choose, so whatever its widget holds is shared
// by the two ways in.
void HomePageCentralWidget::createMoreInfosDialog(DeviceHandler* handler)
{
    _dialog = new WindowedDialog(this, false, false, false, false);
    _dialog->setWindowFlags(_dialog->windowFlags() | Qt::Dialog);
    _dialog->setModal(true);
    _dialog->hide();
    _moreInfos = new MoreInfosWidget(_dialog, *handler, nullptr);
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->createOverlayMask(OverlayMaskID::PrinterInformation, _moreInfos, true,
                                    MessageType::StepMessage);
    }
    _dialog->addWidget(_moreInfos);
}

QWidget* HomePageCentralWidget::ribbonFrame() const
{
    return _ribbonFrame;
}

QWidget* HomePageCentralWidget::lowBar() const
{
    return _lowBar;
}

QWidget* HomePageCentralWidget::ribbonDescriptionHolder() const
{
    // The label was created under the page, but its layout handed it to the ribbon frame. Asking
    // the label for its parent stays right if the layout is ever attached elsewhere.
    return _ribbonDescription->parentWidget();
}

// Index 0 is the cleaning tab when the printer has cleaning, and the last index is the details
// tab. The modal flag is set anew at each opening, since a tour may have started or ended since
// the last one.
void HomePageCentralWidget::showDialogOnTab(int index)
{
    _moreInfos->tabWidget()->setCurrentIndex(index);
    // A running tour must reach its overlay around the dialog.
    const TutorialManager* tutorial = TutorialManager::get();
    _dialog->setModal(tutorial == nullptr || !tutorial->enabled());
    _dialog->display();
}

void HomePageCentralWidget::showMoreInfoWindow()
{
    // The details tab is the last one: the first when there is no cleaning.
    showDialogOnTab(_moreInfos->tabWidget()->count() - 1);
}

void HomePageCentralWidget::showCleaningWindow()
{
    showDialogOnTab(0);
}

// Emits the button's own signal so that the tour takes the same path as a user's click. A direct
// emit reaches the connected slots even while the button is disabled.
void HomePageCentralWidget::showMoreInfoWindowDH(DeviceHandler* handler)
{
    if (handler == _handler) {
        emit _infoButton->clicked(false);
    }
}

// Besides the printer check, this needs the button to exist: without cleaning there is no cleaning
// tab to open.
void HomePageCentralWidget::showCleaningWindowDH(DeviceHandler* handler)
{
    if (handler == _handler && _cleanButton != nullptr) {
        emit _cleanButton->clicked(false);
    }
}

void HomePageCentralWidget::closeMoreInfoDialog()
{
    _dialog->close();
}

// The request names a device, and only the page of that device answers. Each widget is registered
// with the overlay it is shown under and with the window that owns it.
void HomePageCentralWidget::addInteractiveWidget(QString deviceName)
{
    TutorialManager* tutorial = TutorialManager::get();
    if (tutorial == nullptr || deviceName != _handler->getDeviceName()) {
        return;
    }
    using W = InteractiveWidget::ID;
    // The first six targets lie on the page itself, under the main window's overlay. The dialog
    // has an overlay of its own, made in createMoreInfosDialog, and is its own owner.
    const struct
    {
        OverlayMaskID::ID mask;
        W id;
        QWidget* widget;
        const QWidget* owner;
    } targets[] = {
        {OverlayMaskID::MainWindow, W::PrinterInfoButton, _infoButton, this},
        {OverlayMaskID::MainWindow, W::RibbonBlock, _ribbonFrame, this},
        {OverlayMaskID::MainWindow, W::StatusBlock, _stateArea, this},
        {OverlayMaskID::MainWindow, W::CleaningButton, _cleanButton, this},
        {OverlayMaskID::MainWindow, W::CleaningBlock, _cleaningArea, this},
        {OverlayMaskID::MainWindow, W::HomeLowBar, _lowBar, this},
        {OverlayMaskID::PrinterInformation, W::PrinterInfoDialog, _dialog, _dialog},
    };
    for (const auto& target : targets) {
        // A printer without cleaning has no cleaning button or area.
        if (target.widget != nullptr) {
            tutorial->registerInteractiveWidget(target.mask, target.id, target.widget, target.owner);
        }
    }
}

// Only records the choice in the manager settings. This and closePopUp write two separate keys,
// and each writes true.
void HomePageCentralWidget::showPopUp()
{
    NuvManagerSettings::setBoolValue(NuvManagerSettings::TutorialShowPopUp, true);
}

void HomePageCentralWidget::closePopUp()
{
    NuvManagerSettings::setBoolValue(NuvManagerSettings::TutorialClosePopUp, true);
}

// Qt does not apply name-based style rules again when an object name changes on a widget already
// polished. Call this after setObjectName, or the widget keeps its former look.
void HomePageCentralWidget::repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// When no icon is known for the state, the previous one stays. The picture is fitted into 28 by 28
// pixels with its proportions kept.
void HomePageCentralWidget::setMajorStateIcon(int major)
{
    QString path;
    if (NuvaraUIKnowledge::getStatusIcon(static_cast<nuvcore::type::DeviceMajorStateEnum>(major), path)) {
        _majorIcon->setPixmap(QPixmap::fromImage(QImage(path).scaled(
            kStateIconSize, kStateIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

// Fits the message into the room left in the low bar and colours it by the major state. It depends
// only on its arguments and the present widths, so resizeEvent and translateUi call it again with
// the stored states.
void HomePageCentralWidget::setMinorStateMessage(int minor, int major)
{
    QString text = Globals::minorStateMessage(static_cast<nuvcore::type::DeviceMinorStateEnum>(minor));
    if (minor == kNotSupervised) {
        text = text.arg(QString::fromUtf8(BrandIdentity::kSuiteName));
    }
    // The icons and the button count with their real width, the two texts with the width they ask
    // for. With a page of 1000, icons of 28 each, a button of 100 and texts of 150 and 60, the
    // room is 633.
    const int room = width() - 1 - widthOf(_majorIcon) - widthOf(_cleaningIcon) - widthOf(_cleanButton) -
                     hintWidthOf(_cleaningCaption) - hintWidthOf(_cardCount);
    // An offline message is shown whole, as is one on a page with too little room to compute a
    // width. Otherwise the reserve is taken off first: a room of 633 leaves 350 pixels for the
    // text.
    if (major != 0 && room >= kMinimumRoom) {
        QFont font(QStringLiteral(":/Fonts/Poppins-Bold.ttf"));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
        // Turns 11 into a size for the screen's resolution and drops the fraction: at 96 dpi, 96 *
        // 11 / 72 is 14.67 and gives 14.
        font.setPointSize(static_cast<int>(dpi * 11 / 72));
        font.setWeight(QFont::Medium);
        font.setItalic(false);
        const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, room - kRoomReserve);
        _minorLabel->setText(elided);
        // The tooltip carries the full message only when the label shows a cut one; an empty
        // string removes an earlier tooltip.
        _minorLabel->setToolTip(elided.endsWith(kEllipsis) ? text : QString());
    } else {
        _minorLabel->setText(text);
    }
    // The colour comes from the object name, so the name has to be set before the polish below.
    // State 0 and unknown values get the neutral name.
    switch (major) {
    case 1:
        _minorLabel->setObjectName(QStringLiteral("minorStateTextGreen"));
        break;
    case 2:
        _minorLabel->setObjectName(QStringLiteral("minorStateTextOrange"));
        break;
    case 3:
        _minorLabel->setObjectName(QStringLiteral("minorStateTextRed"));
        break;
    default:
        _minorLabel->setObjectName(QStringLiteral("minorStateText"));
        break;
    }
    QApplication::style()->polish(_minorLabel);
}

// Keeps the present picture when no path is found or the file does not load, so the icon is never
// blanked by a model without a picture.
void HomePageCentralWidget::updatePrinterIcon(QString model, bool lcd, bool laminator)
{
    QString path;
    NuvaraUIKnowledge::getPrinterIcon(model, lcd, laminator, _handler->isRetransfer(), path);
    if (!path.isEmpty()) {
        const QPixmap picture(path);
        if (!picture.isNull()) {
            _printerIcon->setPixmap(picture);
        }
    }
}

// The suffix follows the last line of a split name. A printer named Office with a laminator reads
// "Office + Lamination module".
void HomePageCentralWidget::showName()
{
    _nameLabel->setText(_hasLaminator ? _name + QStringLiteral(" + ") + tr("Lamination module") : _name);
}

// Also called directly by the constructor, so it may rely only on what setupWidget has made. The
// cast is by reference and throws std::bad_cast if another kind of record is passed.
void HomePageCentralWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto& record = dynamic_cast<const DeviceOfflineInfos&>(infos);
    _model = record.modelName();
    _name = splitName(record.displayName());
    showName();
    // This record tells nothing of a display or a laminator, so the plain picture is used once
    // only. A later repeat of the record would otherwise replace the picture chosen from the
    // status or device record.
    if (!_iconShown) {
        updatePrinterIcon(_model, false, false);
        _iconShown = true;
    }
}

// The states are stored before anything is drawn, because displayOfflineRibbon, refreshRibbon and
// updateDisplayOfCleanInfo read them from the members and not from the record.
void HomePageCentralWidget::GetStatusInfos(const GenericInfos& infos)
{
    AbstractCentralWidget::GetStatusInfos(infos);
    const auto& status = dynamic_cast<const StatusInfos&>(infos);
    _minorState = status.minorState();
    _majorState = status.majorState();
    setMajorStateIcon(_majorState);
    setMinorStateMessage(_minorState, _majorState);
    _offline = _majorState == 0;
    _infoButton->setEnabled(!_offline);
    if (_offline) {
        displayOfflineRibbon();
    } else {
        // Back online, the ribbon is drawn from the handler's last record at once, without waiting
        // for its next signal.
        refreshRibbon();
    }
    updateDisplayOfCleanInfo();
    // Comes after the cleaning block has been updated, so that the offline look has the last word.
    if (_offline) {
        failToGetOnlineInfos(static_cast<nuvara_major_state_e>(_majorState),
                             static_cast<nuvara_minor_state_e>(_minorState));
    }
    updatePrinterIcon(_model, status.hasLCD(), status.hasLam());
}

// Stores the display and laminator flags because showName and updateRibbonInfosLayout use them
// later, when this record is no longer at hand.
void HomePageCentralWidget::GetDeviceInfos(const GenericInfos& infos)
{
    const auto& device = dynamic_cast<const DeviceInfos&>(infos);
    _infoButton->setEnabled(!_offline);
    _hasLcd = device.hasLcd();
    _hasLaminator = device.hasLaminator();
    _lamination1->setVisible(device.hasLaminator());
    _lamination2->setVisible(device.hasLaminator2());
    updatePrinterIcon(_model, _hasLcd, _hasLaminator);
    showName();
}

// Draws the ribbon from three facts: rewrite mode, a type other than -1 (a ribbon is detected) and
// the major state. Values are written only for a detected ribbon outside rewrite mode. No ribbon
// clears the texts, while rewrite mode or an offline printer leaves them and only disables them.
void HomePageCentralWidget::refreshRibbon()
{
    if (_ribbonHandler == nullptr) {
        return;
    }
    const RibbonInfos& ribbon = _ribbonHandler->getLastRibbonInfos();
    const bool rw = _ribbonHandler->isRWMode();
    const bool detected = ribbon.type() != -1;
    if (!rw && detected) {
        for (QWidget* widget :
             {static_cast<QWidget*>(_ribbonTitle), static_cast<QWidget*>(_ribbonGauge),
              static_cast<QWidget*>(_ribbonDescription), static_cast<QWidget*>(_ribbonProductCode),
              static_cast<QWidget*>(_ribbonCapacity)}) {
            widget->setEnabled(true);
        }
        const int percent = ribbon.getRemainingPercent();
        _ribbonCapacity->setText(numbertext::percent(percent));
        _ribbonGauge->setProgress(percent);
        _ribbonCapacity->setObjectName(QStringLiteral("remainingCapacityLblOn"));
        _ribbonDescription->setText(ribbon.description());
        _ribbonProductCode->setText(FilmWidget::referenceText(ribbon.productCode()));
        repolish(_ribbonCapacity);
        // Set even if the printer is offline; in that case displayOfflineRibbon below turns both
        // off again.
        _lamination1->setOnline(true);
        _lamination2->setOnline(true);
    }
    if (!detected) {
        _ribbonCapacity->clear();
        _ribbonDescription->clear();
        _ribbonProductCode->clear();
        displayOfflineRibbon();
    } else if (rw || _majorState == 0) {
        // With a ribbon at 40 percent and major state 0, the gauge and text first receive 40 and
        // are then disabled, so the last known level stays readable.
        displayOfflineRibbon();
    }
    _rewriteIcon->setPixmap(scaled(":/icons/blueInfo.png", 20));
    _rewriteIcon->setVisible(rw);
    _rewriteNotice->setVisible(rw);
}

// Disables the ribbon widgets without clearing their texts; a caller that wants them empty clears
// them itself, as refreshRibbon does when no ribbon is detected.
void HomePageCentralWidget::displayOfflineRibbon()
{
    _ribbonGauge->setObjectName(QStringLiteral("remainingCapacityEmpty"));
    repolish(_ribbonGauge);
    _ribbonCapacity->setObjectName(QStringLiteral("remainingCapacityLblOff"));
    repolish(_ribbonCapacity);
    for (QWidget* widget : {static_cast<QWidget*>(_ribbonGauge), static_cast<QWidget*>(_ribbonCapacity),
                            static_cast<QWidget*>(_ribbonDescription),
                            static_cast<QWidget*>(_ribbonProductCode), static_cast<QWidget*>(_ribbonTitle)}) {
        widget->setEnabled(false);
    }
    // A missing ribbon or rewrite mode concerns the ribbon alone, so the films go offline only
    // with the printer itself.
    if (_majorState == 0) {
        _lamination1->setOnline(false);
        _lamination2->setOnline(false);
        if (_retransferFilm != nullptr) {
            _retransferFilm->setOnline(false);
        }
    }
}

// Moves the ribbon texts under the gauge when a laminator is connected or the printer is a
// retransfer one, which frees the width for the film gauges; otherwise they stand in a column
// beside it. The parent tests make a repeated call with the same value leave the layouts as they
// are.
void HomePageCentralWidget::updateRibbonInfosLayout(bool connected)
{
    if (connected || _handler->isRetransfer()) {
        if (_descriptionColumn->parent() == _ribbonRow) {
            _ribbonRow->removeItem(_descriptionColumn);
            _descriptionColumn->setParent(nullptr);
        }
        // A layout that still has a parent cannot be added to another, so the block is taken out
        // of the column first. On the first call it has no parent and is added directly.
        if (_descriptionBlock->parent() != _gaugeColumn) {
            if (_descriptionBlock->parent() != nullptr) {
                _descriptionColumn->removeItem(_descriptionBlock);
                _descriptionBlock->setParent(nullptr);
            }
            _gaugeColumn->addLayout(_descriptionBlock);
        }
    } else {
        if (_descriptionColumn->parent() != _ribbonRow) {
            _ribbonRow->addLayout(_descriptionColumn);
        }
        if (_descriptionBlock->parent() != _descriptionColumn) {
            if (_descriptionBlock->parent() != nullptr) {
                _gaugeColumn->removeItem(_descriptionBlock);
                _descriptionBlock->setParent(nullptr);
            }
            // Index 1 lies between the column's two stretches.
            _descriptionColumn->insertLayout(1, _descriptionBlock);
        }
    }
    updatePrinterIcon(_model, _hasLcd, connected);
}

// Two counts are kept: the cards left before cleaning, which also decides whether the block is
// visible, and the total printed. The label and its colour are touched only if the printer has a
// cleaning block.
void HomePageCentralWidget::GetCleanInfos(const GenericInfos& infos)
{
    const auto& clean = dynamic_cast<const CleanInfos&>(infos);
    _cardsBeforeCleaning = clean.cardCountBeforeWarning();
    _totalCards = clean.totalCardCount();
    _infoButton->setEnabled(!_offline);
    if (_cardCount != nullptr) {
        const bool advanced = _handler->hasAdvancedCleaning();
        const int mandatory = cleaninglevels::cardsBeforeMandatory(
            clean.warrantyLostThreshold(), clean.warningThreshold(), _cardsBeforeCleaning);
        // Past the mandatory cleaning only a printer with advanced cleaning
        // turns red; the others keep what they showed.
        if (mandatory > 0 || advanced) {
            switch (cleaninglevels::grade(_cardsBeforeCleaning, mandatory)) {
            case cleaninglevels::Level::Low:
                _cardCount->setObjectName(QStringLiteral("remainingCapacityLow"));
                _cleaningIcon->setPixmap(scaled(":/icons/redError.png", 24));
                break;
            case cleaninglevels::Level::High:
                _cardCount->setObjectName(QStringLiteral("remainingCapacityHigh"));
                _cleaningIcon->setPixmap(scaled(":/icons/blueInfo.png", kStateIconSize));
                break;
            case cleaninglevels::Level::Medium:
                _cardCount->setObjectName(QStringLiteral("remainingCapacityMedium"));
                _cleaningIcon->setPixmap(scaled(":/icons/statusWarning.png", 24));
                break;
            }
        }
        // With 150 cards left and 4200 printed, a printer with advanced cleaning shows "150 cards"
        // and another one "4200".
        _cardCount->setText(advanced ? tr("%1 cards").arg(_cardsBeforeCleaning)
                                     : QStringLiteral("%1").arg(_totalCards));
        repolish(this);
        repolish(_cardCount);
    }
    updateDisplayOfCleanInfo();
}

// Called from both the status and the cleaning record, since either may arrive last and both are
// needed: the printer online and a count of 0 or more. A negative count hides the block.
void HomePageCentralWidget::updateDisplayOfCleanInfo()
{
    const bool visible = !_offline && _cardsBeforeCleaning >= 0;
    for (QWidget* widget : {static_cast<QWidget*>(_cleaningIcon), static_cast<QWidget*>(_cleaningCaption),
                            static_cast<QWidget*>(_cardCount), static_cast<QWidget*>(_cleanButton)}) {
        if (widget != nullptr) {
            widget->setVisible(visible);
        }
    }
    // Once the page shows its data, a tour waiting for the interface may start.
    if (visible && BrandIdentity::kHasTuto) {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->setIsUiReady(true);
        }
    }
}

// Puts the page into its offline look. It draws the given states but does not store them;
// GetStatusInfos has done so before calling it, and displayOfflineRibbon depends on that to switch
// the films off.
void HomePageCentralWidget::failToGetOnlineInfos(nuvara_major_state_e major, nuvara_minor_state_e minor)
{
    setMajorStateIcon(major);
    setMinorStateMessage(minor, major);
    displayOfflineRibbon();
    _infoButton->setEnabled(false);
    for (QWidget* widget : {static_cast<QWidget*>(_cleaningIcon), static_cast<QWidget*>(_cleaningCaption),
                            static_cast<QWidget*>(_cardCount), static_cast<QWidget*>(_cleanButton)}) {
        if (widget != nullptr) {
            widget->hide();
        }
    }
    repolish(this);
}

// Rewrites the texts that were put together here with tr(), which do not translate themselves. The
// requests at the end ask for the records again, so that texts set by the Get methods are renewed
// too. Nothing happens before the name label exists.
void HomePageCentralWidget::translateUi()
{
    if (_nameLabel == nullptr) {
        return;
    }
    const bool advanced = _handler->hasAdvancedCleaning();
    if (_cleaningCaption != nullptr) {
        _cleaningCaption->setText(advanced ? tr("Next cleaning in") : tr("Total cards printed:"));
    }
    if (_cardCount != nullptr) {
        const QString count =
            advanced ? (_cardsBeforeCleaning >= 0 ? QString::number(_cardsBeforeCleaning) : QString())
                     : QString::number(_totalCards);
        _cardCount->setText(tr("%1 cards").arg(count));
    }
    setMinorStateMessage(_minorState, _majorState);
    showName();
    emit AskDeviceOfflineInfos();
    emit AskDeviceInfos();
    emit AskRibbonInfos();
    // Film records matter only to the retransfer film, which setupWidget creates under the same
    // condition.
    if (_handler->isRetransfer()) {
        emit AskFilmInfos();
    }
    emit AskCleanInfos();
    emit AskStatusInfos();
}

// Reads the direction from the application and ignores the argument, so the application's
// direction must already be changed when this runs.
void HomePageCentralWidget::changeUIDirection(Qt::LayoutDirection /*direction*/)
{
    const Qt::Alignment side =
        QApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    _minorLabel->setAlignment(side | Qt::AlignVCenter);
    if (_cleaningCaption != nullptr) {
        _cleaningCaption->setAlignment(side | Qt::AlignVCenter);
    }
}

// The room for the state message depends on the page's width, which already has its new value
// here, so the message is cut or restored to fit.
void HomePageCentralWidget::resizeEvent(QResizeEvent* event)
{
    setMinorStateMessage(_minorState, _majorState);
    AbstractCentralWidget::resizeEvent(event);
}
