/*
 * Shows a film as a vertical gauge with its title, percentage, description and reference. The
 * constructor builds the widget hidden, so its holder has to show it; after that showFilm changes
 * the contents and setOnline the enabled look, independently of each other.
 */
#include "FilmWidget.h"

#include "DeviceHandler.h"
#include "NumberText.h"
#include "NuvTextEdit.h"
#include "RibbonHandler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int kGaugeHeight = 196;

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    // Plain text keeps angle brackets in a text from being taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

FilmWidget::FilmWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent), _page(parent), _ribbonHandler(handler.getRibbonHandler())
{
    setupWidget(handler);
    hide();
}

void FilmWidget::setupWidget(DeviceHandler& /*handler*/)
{
    QVBoxLayout* main = addMainVLayout();
    _title = plainLabel(this, "ribbonTitle");
    _title->setEnabled(false);
    _gauge = new NuvQProgressBar(this);
    _gauge->setObjectName(QStringLiteral("remainingCapacityLow"));
    _gauge->setOrientation(Qt::Vertical);
    _gauge->setFixedHeight(kGaugeHeight);
    _gauge->setValue(0);
    _gauge->setTextVisible(false);
    _capacity = plainLabel(this, "remainingCapacityLblOff");
    _description = new NuvQLabelNoTr(this);
    _description->setObjectName(QStringLiteral("ribbonDescription"));
    _productCode = new NuvQLabelNoTr(this);
    _productCode->setObjectName(QStringLiteral("ribbonReference"));

    auto* first = new QVBoxLayout;
    first->addWidget(_title, 0, Qt::AlignHCenter);
    first->addWidget(_gauge, 1, Qt::AlignHCenter);
    first->addWidget(_capacity, 0, Qt::AlignHCenter);
    auto* second = new QVBoxLayout;
    second->addWidget(_description, 0, Qt::AlignHCenter);
    second->addWidget(_productCode, 0, Qt::AlignHCenter);
    main->addLayout(first);
    main->addLayout(second);
}

void FilmWidget::setOnline(bool online)
{
    // The casts give the list a single element type, as the members are of different widget
    // classes.
    for (QWidget* widget :
         {static_cast<QWidget*>(_title), static_cast<QWidget*>(_gauge), static_cast<QWidget*>(_capacity),
          static_cast<QWidget*>(_description), static_cast<QWidget*>(_productCode)}) {
        widget->setEnabled(online);
    }
    _capacity->setObjectName(online ? QStringLiteral("remainingCapacityLblOn")
                                    : QStringLiteral("remainingCapacityLblOff"));
    // Renaming alone does not restyle the label; polish makes the style look at the new name.
    _capacity->style()->polish(_capacity);
}

void FilmWidget::showFilm(int percent, const QString& description, const QString& productCode)
{
    _gauge->setProgress(percent);
    // Reads the value back from the gauge instead of using percent, so the text agrees with what
    // the bar holds.
    _capacity->setText(numbertext::percent(_gauge->value()));
    _description->setText(description);
    _productCode->setText(referenceText(productCode));
}

QString FilmWidget::referenceText(const QString& productCode)
{
    // Trimming comes before the test, so a code of blanks gives an empty text and not "()", while
    // " AB1 " becomes "(AB1)".
    const QString code = productCode.trimmed();
    return code.isEmpty() ? QString() : QStringLiteral("(%1)").arg(code);
}
