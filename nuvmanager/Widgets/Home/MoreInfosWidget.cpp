/*
 * Assembles the tabs of the information dialog and keeps their titles, tab widths and measured
 * sizes up to date. The constructor creates the pages first, because setupWidget and translateUi
 * test whether the cleaning page exists, and installs the event filter last, once the tabs are in
 * place. From then on, layout requests that reach hidden pages are handled here. Closing goes
 * through closeDialog, which also moves a running tutorial on.
 */
#include "MoreInfosWidget.h"

#include "CleaningWidget.h"
#include "DeviceHandler.h"
#include "NuvQTabWidget.h"
#include "PrinterDetailsWidget.h"
#include "TutorialManager.h"

#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>

namespace {

constexpr const char* kCleaningTitle = "Cleaning";
constexpr const char* kDetailsTitle = "Printer details";
constexpr int kTitlePointSize = 12;

} // namespace

MoreInfosWidget::MoreInfosWidget(WindowedDialog* dialog, DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent), _dialog(dialog)
{
    setObjectTranslator(this);
    if (handler.hasCleaning()) {
        // Both pages start without a parent; inserting them in the tab widget gives them one. A
        // printer without cleaning leaves _cleaning null, and the code below tests for that.
        _cleaning = new CleaningWidget(handler, false, nullptr);
    }
    _details = new PrinterDetailsWidget(handler, nullptr);
    setupWidget();
    translateUi();
    if (_cleaning != nullptr && _dialog != nullptr) {
        connect(_cleaning, &CleaningWidget::aButtonWizardClicked, _dialog, &QWidget::hide);
    }
    connect(_closeButton, &QPushButton::clicked, this, &MoreInfosWidget::closeDialog);
    installEventFilter(this);
    // Pages are watched one by one because a layout request is sent to the widget whose layout
    // changed, not to its parents.
    for (int i = 0; i < _tabs->count(); ++i) {
        _tabs->widget(i)->installEventFilter(this);
    }
}

MoreInfosWidget::~MoreInfosWidget()
{
    // The tutorial manager is told to clear what it holds for this widget before the widget goes;
    // there may be no manager at this point.
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->clear(this);
    }
}

void MoreInfosWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setObjectName(QStringLiteral("printerDetailsDialog"));
    _closeButton = new QPushButton(this);
    _closeButton->setObjectName(QStringLiteral("closeInfoButton"));
    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 0, 10, 0);
    closeRow->addStretch(0);
    closeRow->addWidget(_closeButton);

    _tabs = new NuvQTabWidget(this);
    _tabs->setObjectName(QStringLiteral("MoreInfoPanel"));
    _tabs->setTabPosition(QTabWidget::North);
    if (_cleaning != nullptr) {
        _cleaning->setContentsMargins(15, 0, 0, 0);
        _tabs->insertTab(0, _cleaning, QCoreApplication::translate("MoreInfosWidget", kCleaningTitle));
    }
    // Qt appends a tab whose index is out of range, so without a cleaning page this one lands at
    // index 0, which is what _detailsIndex() returns.
    _tabs->insertTab(1, _details, QCoreApplication::translate("MoreInfosWidget", kDetailsTitle));
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 5, 0, 5);
    tabRow->addWidget(_tabs, 1);

    main->addStretch(0);
    main->addLayout(closeRow);
    main->addLayout(tabRow);
    main->addStretch(0);
}

int MoreInfosWidget::_detailsIndex() const
{
    return _cleaning != nullptr ? 1 : 0;
}

void MoreInfosWidget::translateUi()
{
    // Does nothing until setupWidget has created the tabs.
    if (_tabs == nullptr) {
        return;
    }
    QFont font = QApplication::font();
    font.setPointSize(kTitlePointSize);
    const QFontMetrics metrics(font);
    const auto title = [&](int index, const char* key) {
        const QString text = QCoreApplication::translate("MoreInfosWidget", key);
        // The tab width is measured from the translated text in the application font at 12 points,
        // so it has to be set again whenever the language changes.
        _tabs->setTabWidth(index, metrics.horizontalAdvance(text));
        _tabs->setTabText(index, text);
    };
    if (_cleaning != nullptr) {
        title(0, kCleaningTitle);
    }
    title(_detailsIndex(), kDetailsTitle);
}

bool MoreInfosWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A layout request of a widget off screen is dropped by Qt, which leaves
    // the sizes its nested rows cached from before, and does not reach the
    // dialog: the dialog would keep the size of the first texts.
    if (event->type() == QEvent::LayoutRequest) {
        // The cast holds because the filter is installed only on this widget and on the tab pages.
        auto* widget = static_cast<QWidget*>(watched);
        // isVisible() is also false for a page whose ancestor is hidden, so this covers both a tab
        // in the background and a closed dialog. Visible widgets are left to Qt.
        if (!widget->isVisible() && widget->layout() != nullptr) {
            widget->layout()->activate();
            if (widget == this) {
                updateGeometry();
            } else {
                // A page's new size matters to the tab widget around it, so that is the one told
                // to report a changed size hint.
                _tabs->updateGeometry();
            }
        }
    }
    // The event is not consumed here; the base class decides.
    return ConnectedQWidget::eventFilter(watched, event);
}

void MoreInfosWidget::closeDialog()
{
    // The content can be built without a dialog, in which case only the tutorial step applies.
    if (_dialog != nullptr) {
        _dialog->close();
    }
    // Closing the dialog during a tour ends the tour's step over it.
    TutorialManager* tutorial = TutorialManager::get();
    if (tutorial != nullptr && tutorial->enabled()) {
        tutorial->nextStep();
    }
}
