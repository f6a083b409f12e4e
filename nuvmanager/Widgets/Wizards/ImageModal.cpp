/*
 * Builds a header row above a picture once, in the constructor; ImagePane makes a new instance
 * whenever its picture changes.
 */
#include "ImageModal.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

ImageModal::ImageModal(WindowedDialog* dialog, QPixmap picture) : NuvQWidget(nullptr)
{
    QVBoxLayout* main = addMainVLayout();
    setObjectName("imageZoomDialog");
    main->setContentsMargins(10, 0, 10, 0);

    auto* header = new QHBoxLayout;
    header->addSpacing(12);
    _titleLabel = new NuvQLabel(this, "Preview", "ImageModal");
    _titleLabel->setObjectName("WizardStepTitle");
    header->addWidget(_titleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Takes the row's spare width, so the title stays left and the close button right.
    header->addStretch();
    _closeButton = new QPushButton(this);
    _closeButton->setObjectName("closeInfoButton");
    header->addWidget(_closeButton);
    main->addLayout(header);

    main->addSpacing(10);
    // Not a translated label: a language change would clear its picture.
    _pictureLabel = new QLabel(this);
    _pictureLabel->setObjectName("DeviceItemWidgetTr");
    // Scaling would stretch the picture to the label's shape and lose its proportions.
    _pictureLabel->setScaledContents(false);
    _pictureLabel->setPixmap(picture);
    main->addWidget(_pictureLabel, 1);

    // With a null dialog the button is still shown, but its click is connected to nothing here.
    if (dialog != nullptr) {
        connect(_closeButton, &QPushButton::clicked, dialog, &QDialog::close);
    }
}
