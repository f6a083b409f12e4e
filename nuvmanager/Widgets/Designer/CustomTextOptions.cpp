#include "CustomTextOptions.h"

#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

CustomTextOptions::CustomTextOptions(QWidget* parent) : NuvQWidget(parent)
{
    setupWidget();
}

void CustomTextOptions::setupWidget()
{
    setObjectName("microDesignerTextDialog");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(12, 12, 12, 12);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(1, 1);

    _titleLabel = new NuvQLabel(this, "Custom text", "");
    _textInput = new QLineEdit(this);
    _textInput->setObjectName("textDialogInput");
    grid->addWidget(_titleLabel, 0, 0);
    grid->addWidget(_textInput, 0, 1);

    _fontLabel = new NuvQLabel(this, "Font", "");
    _fontChooser = new QFontComboBox(this);
    _fontChooser->setObjectName("textDialogFontCombobox");
    _fontChooser->setItemDelegate(new QStyledItemDelegate(_fontChooser));
    QWidget* popup = _fontChooser->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    _fontChooser->setMaxVisibleItems(5);
    // As wide as the text above it: a family name such as "DejaVu Sans" is
    // wider than a small fixed box. A longer one shows its beginning.
    _fontChooser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _fontChooser->setMinimumContentsLength(8);
    connect(_fontChooser, &QFontComboBox::currentFontChanged, this, [this] {
        if (QLineEdit* edit = _fontChooser->lineEdit()) {
            edit->setCursorPosition(0);
        }
    });
    grid->addWidget(_fontLabel, 1, 0);
    grid->addWidget(_fontChooser, 1, 1);

    _sizeLabel = new NuvQLabel(this, "Size", "");
    _sizeSpinBox = new NuvQSpinBox(1000, this);
    _sizeSpinBox->setObjectName("textDialogFontSizeSpinbox");
    _sizeSpinBox->setMinimum(8);
    _sizeSpinBox->setValue(20);
    grid->addWidget(_sizeLabel, 2, 0);
    grid->addWidget(_sizeSpinBox, 2, 1);
    main->addLayout(grid);
    main->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancelButton = new NuvQPushButton(this, "Cancel", true);
    _cancelButton->setObjectName("settingButton");
    buttons->addWidget(_cancelButton);
    buttons->addSpacing(8);
    _okButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Ok", true);
    _okButton->setProperty("highlight", true);
    _okButton->setObjectName("wizardNextButton");
    _okButton->setEnabled(false);
    buttons->addWidget(_okButton);
    main->addLayout(buttons);

    connect(_textInput, &QLineEdit::textEdited, this,
            [this](const QString& text) { _okButton->setEnabled(!text.isEmpty()); });
    connect(_fontChooser, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& font) { _textInput->setFont(QFont(font.family(), 12)); });
    connect(_cancelButton, &QPushButton::clicked, this, &CustomTextOptions::cancelClicked);
    connect(_okButton, &QPushButton::clicked, this, &CustomTextOptions::setTextData);
    connect(_textInput, &QLineEdit::returnPressed, this, &CustomTextOptions::setTextData);
}

void CustomTextOptions::setTextData()
{
    const QString text = _textInput->text();
    if (text.isEmpty()) {
        return;
    }
    QFont font(_fontChooser->currentFont().family());
    font.setPixelSize(_sizeSpinBox->value());
    emit okClicked(text, font);
}
