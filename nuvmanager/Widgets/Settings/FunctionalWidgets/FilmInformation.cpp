/*
 * Shows what the printer reports about its retransfer film in a grid of three rows. The film type
 * label is borrowed from a ribbon displayer, while the identification and the capacity are filled
 * in from film deliveries. Status deliveries only enable or grey the block's own widgets and leave
 * their contents alone. The displayer has to exist before the grid is built, and the grid before
 * the deliveries are connected.
 */
#include "FilmInformation.h"

#include "DeviceHandler.h"
#include "NumberText.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "RibbonsDisplayer.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <InfosClasses.h>

#include <initializer_list>

using G = GenericInfos;

namespace {

// The film type that stands for no film in the printer.
constexpr int kNoFilm = -1;

} // namespace

const QMap<G::InfosType, int> FilmInformation::_requestedSettings = {
    {G::IT_FilmInfos, 5},
    {G::IT_StatusInfos, 1},
};

FilmInformation::FilmInformation(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Retransfer film information", parent),
      _displayer(new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_VALUES, false, false, nullptr))
{
    FilmInformation::setupWidget();
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    setConnections(_requestedSettings);
}

FilmInformation::~FilmInformation()
{
    // The film type label is this block's child by now and goes with it.
    delete _displayer;
}

void FilmInformation::setupWidget()
{
    _typeCaption = new NuvQLabel(this, "Type", "");
    _identificationCaption = new NuvQLabel(this, "Identification", "");
    _identificationLabel = new NuvQLabel(this, "", "");
    _identificationLabel->setObjectName(QStringLiteral("filmIdentificationLabel"));
    _capacityCaption = new NuvQLabel(this, "Remaining capacity", "");

    _capacityBar = new NuvQProgressBar(this);
    _capacityBar->setObjectName(QStringLiteral("remainingCapacityHigh"));
    _capacityBar->setValue(0);
    _capacityBar->setRange(0, 100);
    _capacityBar->setTextVisible(false);
    _capacityBar->setMinimumWidth(200);
    _percentLabel = new QLabel(this);
    auto* capacity = new QWidget(this);
    auto* capacityRow = new QHBoxLayout(capacity);
    capacityRow->setContentsMargins(0, 0, 0, 0);
    capacityRow->addWidget(_capacityBar);
    capacityRow->addSpacing(6);
    capacityRow->addWidget(_percentLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    grid->addWidget(_typeCaption, 0, 0, Qt::AlignLeft);
    // The layout makes this label a child of the block, although the displayer created it. No slot
    // of this class writes its text.
    grid->addWidget(_displayer->getFilmTypeValueLabel(), 0, 1, Qt::AlignLeft);
    grid->addWidget(_identificationCaption, 1, 0, Qt::AlignLeft);
    grid->addWidget(_identificationLabel, 1, 1, Qt::AlignLeft);
    grid->addWidget(_capacityCaption, 2, 0, Qt::AlignLeft);
    grid->addWidget(capacity, 2, 1, Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    row->addStretch();
    QBoxLayout* main = mainLayout();
    main->addLayout(row);
    main->addStretch();
}

void FilmInformation::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
}

void FilmInformation::GetFilmInfos(const GenericInfos& infos)
{
    const auto* film = qobject_cast<const FilmInfos*>(&infos);
    if (film == nullptr) {
        return;
    }
    // Without a film the bar is emptied and the percentage hidden, so that no figure of an earlier
    // film stays visible. The product code and remaining share are not read in this case.
    if (film->_type == kNoFilm) {
        _identificationLabel->setTextTR("Film not detected");
        _capacityBar->setProgress(0);
        _percentLabel->hide();
        return;
    }
    _identificationLabel->setTextTR(film->_productCode);
    // A share beyond the bar's range would leave the bar where it was.
    _capacityBar->setProgress(qBound(0, film->getRemainingPercent(), 100));
    // The text is read back from the bar and not from the delivery, so it goes by the bounded
    // share: 130 is passed to the bar as 100, and -5 as 0.
    _percentLabel->setText(numbertext::percent(_capacityBar->value()));
    // Needed because an earlier delivery without a film may have hidden the label.
    _percentLabel->show();
}

void FilmInformation::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool on = !status->isPrinterOFF();
    // The list's element type is spelled out because the members have different pointer types,
    // from which a common one cannot be deduced. The film type label from the displayer is not in
    // the list.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_typeCaption, _identificationCaption, _identificationLabel,
                                         _capacityCaption, _capacityBar, _percentLabel}) {
        widget->setEnabled(on);
    }
}
