/*
 * Builds a confirmation widget whose wording and confirm signal both depend on the dialog type
 * given at construction. The constructor stores the type, lets setupWidget() create the labels and
 * buttons from the matching row of a constant table, then wires the buttons to the widget's
 * signals. The widget performs no settings action and does not close itself: it only emits, and
 * its owner reacts.
 */
#include "WarnDialogWidget.h"

#include "CentralWidget.h"
#include "NuvTranslatedControls.h"
#include "TranslationTuple.h"

#include <nuvcommon/BrandIdentity.h>

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPixmap>

namespace {

constexpr const char* kContext = "WarnDialogWidget";

// One row per dialog type. The strings are literals, so the rows own nothing; they are handed to
// the translated controls together with kContext.
struct TypeTexts
{
    WarnDialogWidget::DialogType type;
    const char* title;
    const char* text;
    // True when the text goes through a ComposeTranslationTuple with the suite name as its
    // argument, false when it is given to the label directly.
    bool composed;
    const char* confirm;
};

// The text of type 1 carries two zero-width spaces before its parenthesis.
const TypeTexts kTexts[] = {
    {WarnDialogWidget::RestoreDefault, "Restore default settings?",
     "This action will reset the printer settings to the default values \u200b\u200b(factory settings). Do "
     "you want to continue?",
     true, "Restore"},
    {WarnDialogWidget::CheckVersion,
     "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle",
     "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText", true,
     "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn"},
    {WarnDialogWidget::LoadParams, "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle",
     "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText", false,
     "QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn"},
    {WarnDialogWidget::SyncParams, "QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle",
     "QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText", false,
     "QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn"},
};

// Linear search by type. A type without a row gets the first one, the RestoreDefault texts, so the
// returned reference is valid for any value. A new type needs a row here and a case in the
// constructor's switch, or its confirm button emits nothing.
const TypeTexts& textsOf(WarnDialogWidget::DialogType type)
{
    for (const TypeTexts& texts : kTexts) {
        if (texts.type == type) {
            return texts;
        }
    }
    return kTexts[0];
}

} // namespace

WarnDialogWidget::WarnDialogWidget(DialogType type)
    : NuvQWidget(nullptr), _type(type), _suiteName(QString::fromUtf8(BrandIdentity::kSuiteName))
{
    setTradFixedContext(kContext);
    // Must come before the connections, which use the buttons created there, and after _type and
    // _suiteName are set, which it reads.
    setupWidget();
    connect(_cancelButton, &QPushButton::clicked, this, &WarnDialogWidget::cancel);
    switch (_type) {
    case RestoreDefault:
        connect(_confirmButton, &QPushButton::clicked, this, &WarnDialogWidget::restoreDefault);
        break;
    case CheckVersion:
    // Both import types emit loadParams(), so a receiver that must tell them apart has to ask
    // type().
    case LoadParams:
        connect(_confirmButton, &QPushButton::clicked, this, &WarnDialogWidget::loadParams);
        break;
    case SyncParams:
        connect(_confirmButton, &QPushButton::clicked, this, &WarnDialogWidget::syncParams);
        break;
    }
}

void WarnDialogWidget::setupWidget()
{
    QBoxLayout* main = addMainVLayout();
    main->setContentsMargins(15, 0, 15, 5);
    // With the width fixed, long texts grow downwards, hence the word wrap on both labels. The
    // side margins leave 580 - 15 - 15 = 550 pixels for the content.
    setFixedWidth(580);

    _iconLabel = new NuvQLabelImage(this);
    _iconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                              .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _iconLabel->setObjectName(QStringLiteral("iconTypeLabel"));

    const TypeTexts& texts = textsOf(_type);
    _titleLabel = new NuvQLabel(this, texts.title, kContext);
    _titleLabel->setWordWrap(true);
    _titleLabel->setObjectName(QStringLiteral("titleDialogLabel"));
    if (texts.composed) {
        auto* format = new TranslationTuple(texts.text, kContext, true);
        // The tuple receives the address of the member, not of a local string, so the name lasts
        // as long as the widget.
        _textLabel = new NuvQLabel(this, new ComposeTranslationTuple(QList<TranslationTuple*>{
                                             format, new StringTranslationTuple(&_suiteName)}));
    } else {
        _textLabel = new NuvQLabel(this, texts.text, kContext);
    }
    _textLabel->setWordWrap(true);
    _textLabel->setObjectName(QStringLiteral("textDialogLabel"));

    _cancelButton = new NuvQPushButton(this, kContext, "Cancel");
    _cancelButton->setObjectName(QStringLiteral("exitButton"));
    _cancelButton->setProperty("highlight", false);
    _confirmButton = new NuvQPushButton(this, kContext, texts.confirm);
    _confirmButton->setObjectName(QStringLiteral("retryButton"));
    _confirmButton->setProperty("highlight", true);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(_iconLabel, 0, Qt::AlignTop);
    header->addSpacing(8);
    // The stretch gives the title all the width left by the icon and the gap: 550 - 40 - 8 = 502
    // pixels for a 40 pixel icon.
    header->addWidget(_titleLabel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    buttons->addWidget(_cancelButton);
    buttons->addSpacing(16);
    buttons->addWidget(_confirmButton);

    // The two row layouts were created without a parent; addLayout() makes the main layout their
    // owner.
    main->addLayout(header);
    main->addSpacing(16);
    main->addWidget(_textLabel);
    main->addSpacing(16);
    main->addLayout(buttons);
}
