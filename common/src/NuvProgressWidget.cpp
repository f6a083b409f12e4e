/*
 * Stacks a radial progress ring, a wait text and, on request, a cancel button in one panel. The
 * constructor builds and wires the parts, then translateUi() fills in their texts. setWaitText()
 * stores a new source text and runs translateUi() again, so the label shows the translation of the
 * text set last.
 */
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvRadialProgress.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A row that centres `widget`.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

NuvProgressWidget::NuvProgressWidget(bool infinite, int /*minimum*/, int maximum, bool withCancel,
                                     QWidget* /*parent*/)
    : NuvQWidget(nullptr)
{
    setObjectName("progressDialog");
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(24, 16, 24, 8);
    _radialProgress = new NuvRadialProgress(infinite, 0, maximum, 0, this);
    _radialProgress->setFixedSize(56, 56);
    _waitLabel = new QLabel;
    QHBoxLayout* waitRow = centred(_waitLabel);
    waitRow->setContentsMargins(0, 0, 0, 0);
    waitRow->setSpacing(0);
    main->addLayout(centred(_radialProgress));
    main->addSpacing(24);
    main->addLayout(waitRow);
    if (withCancel) {
        _cancelButton = new QPushButton;
        _cancelButton->setObjectName("exitButton");
        _cancelButton->setProperty("highlight", false);
        main->addSpacing(16);
        main->addLayout(centred(_cancelButton));
        connect(_cancelButton, &QPushButton::clicked, this, &NuvProgressWidget::close);
    }
    // setValue is a signal of this widget, and emitting it moves the ring. An infinite ring is
    // left unconnected, so values have no effect on it.
    if (!infinite) {
        connect(this, &NuvProgressWidget::setValue, _radialProgress, &NuvRadialProgress::setValue);
    }
    translateUi();
}

NuvProgressWidget::~NuvProgressWidget()
{
    // Deleting a child takes it off its parent's list, so the base destructor does not delete it a
    // second time.
    delete _radialProgress;
    delete _cancelButton;
    _cancelButton = nullptr;
}

void NuvProgressWidget::setWaitText(const char* text)
{
    // A null text keeps the one already shown.
    if (text == nullptr) {
        return;
    }
    _waitText = text;
    translateUi();
}

void NuvProgressWidget::translateUi()
{
    _waitLabel->setText(QCoreApplication::translate("NuvProgressWidget", _waitText));
    if (_cancelButton != nullptr) {
        _cancelButton->setText(QCoreApplication::translate("NuvProgressWidget", "Cancel"));
    }
}
