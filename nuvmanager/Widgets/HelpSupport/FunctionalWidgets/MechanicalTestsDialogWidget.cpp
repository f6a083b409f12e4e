/*
 * Builds the question shown before a diagnostic test and passes the operator's answer on as a
 * signal. The test chosen at construction decides the title's translation context and, together
 * with the printer's family and model, the body text. Status reports then only show or hide the
 * laminator note, and only for the two card transport tests.
 */
#include "MechanicalTestsDialogWidget.h"

#include "ButtonDiagWidget.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const char* const kLaminatorNote =
    "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText";
constexpr int kWidth = 580;

} // namespace

// The title key and the handler are kept as plain pointers, so both must outlive the dialog. The
// widgets are built before the status connection because GetStatusInfos writes to the note.
MechanicalTestsDialogWidget::MechanicalTestsDialogWidget(DeviceHandler& handler,
                                                         DeviceHandler::TestsType test, const char* titleKey)
    : ConnectedQWidget(handler, nullptr), _test(test), _titleKey(titleKey), _handler(&handler)
{
    setObjectTranslator(this);
    MechanicalTestsDialogWidget::setupWidget();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void MechanicalTestsDialogWidget::setupWidget()
{
    QVBoxLayout* layout = addMainVLayout();
    layout->setContentsMargins(16, 1, 16, 6);
    setFixedWidth(kWidth);
    setObjectName(QStringLiteral("mechanicalTestsDialog"));

    // The title key comes from the caller, but its translation context depends on the test: the
    // card transport run has its own, and the other tests share the one of the test buttons.
    const char* titleContext =
        _test == DeviceHandler::CardTransportRunTest ? "CardTransportation" : "ButtonDiagWidget";
    _title = new NuvQLabel(this, _titleKey, titleContext);
    _title->setWordWrap(true);
    _title->setObjectName(QStringLiteral("titleDialogLabel"));
    const char* textKey =
        ButtonDiagWidget::dialogTextKey(_test, _handler->getHardwareFamily(), _handler->getModel());
    // A test without a body text yields a null key, which is replaced by an empty one; the label
    // is still created, so textLabel() is valid for every test.
    _text = new NuvQLabel(this, textKey != nullptr ? textKey : "", "");
    _text->setWordWrap(true);
    _text->setObjectName(QStringLiteral("textDialogLabel"));
    _laminatorNote = new NuvQLabel(this, kLaminatorNote, "");
    // Hidden until a status reports a laminator. For tests other than the card transport ones it
    // stays hidden, as GetStatusInfos returns early for them.
    _laminatorNote->setVisible(false);
    _laminatorNote->setWordWrap(true);
    _laminatorNote->setObjectName(QStringLiteral("textDialogLabel"));

    _cancel = new NuvQPushButton(this, "Cancel");
    _cancel->setObjectName(QStringLiteral("exitButton"));
    _cancel->setProperty("highlight", false);
    _ok = new NuvQPushButton(this, "CommonTranslate", "GEN_Ok");
    _ok->setObjectName(QStringLiteral("retryButton"));
    _ok->setProperty("highlight", true);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(_title, 1);
    layout->addLayout(titleRow);
    layout->addSpacing(16);
    layout->addWidget(_text);
    layout->addSpacing(16);
    layout->addWidget(_laminatorNote);
    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    buttons->addWidget(_cancel);
    buttons->addSpacing(16);
    buttons->addWidget(_ok);
    layout->addLayout(buttons);

    // The buttons' signals are forwarded directly. They fire when the button goes down, not when
    // it is released, and nothing here closes the dialog.
    connect(_cancel, &QPushButton::pressed, this, &MechanicalTestsDialogWidget::cancelPressed);
    connect(_ok, &QPushButton::pressed, this, &MechanicalTestsDialogWidget::okPressed);
}

void MechanicalTestsDialogWidget::GetStatusInfos(const GenericInfos& gi)
{
    if (_test != DeviceHandler::CardTransportSensors && _test != DeviceHandler::CardTransportRunTest) {
        return;
    }
    // Set on each report in both directions, so the note disappears again when the laminator is no
    // longer reported.
    _laminatorNote->setVisible(static_cast<const StatusInfos&>(gi).hasLam());
}
