/*
 * Keeps one film column in step with the printer's lamination records. While the printer reports a
 * module, a record selects this column's film, fills the gauge and texts when that film is
 * present, and enables or greys the column. Every record then announces whether the module exists
 * and shows or hides the column to match. The film presence kept from the last record also limits
 * later setOnline calls.
 */
#include "DeviceHandler.h"
#include "FilmWidget.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr const char* kTitleKey = QT_TRANSLATE_NOOP("LaminationFilmWidget", "Film %1");
constexpr int kTwoModules = 2;

} // namespace

LaminationFilmWidget::LaminationFilmWidget(DeviceHandler& handler, int module, QWidget* parent)
    : FilmWidget(handler, parent), _module(module)
{
    // The module number is set by now. The base constructor cannot reach this override, so the
    // title gets its text here.
    translateUi();
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
}

void LaminationFilmWidget::translateUi()
{
    _title->setText(QCoreApplication::translate("LaminationFilmWidget", kTitleKey).arg(_module));
}

void LaminationFilmWidget::setOnline(bool online)
{
    FilmWidget::setOnline(online && _filmPresent);
}

void LaminationFilmWidget::GetLaminationInfos(const GenericInfos& infos)
{
    const auto& lamination = static_cast<const LaminationInfos&>(infos);
    const int count = lamination._laminatorCount;
    if (count > 0) {
        if (_module == 1) {
            _filmPresent = lamination._lam1FilmPresent;
            // Without a film the last percentage and texts stay, and the column is only greyed
            // below.
            if (_filmPresent) {
                showFilm(lamination._lam1FilmProgress, lamination._lam1FilmLabel, lamination._lam1FilmRef);
            }
        } else if (count == kTwoModules) {
            _filmPresent = lamination._lam2FilmPresent;
            if (_filmPresent) {
                showFilm(lamination._lam2FilmProgress, lamination._lam2FilmLabel, lamination._lam2FilmRef);
            }
        } else if (_filmPresent) {
            // The second module went: its film reads as used up.
            showFilm(0, QString(), QString());
        }
        FilmWidget::setOnline(_filmPresent);
    }
    // With a count of 1, column 1 stays (1 >= 1) and column 2 hides (1 >= 2 fails).
    emit connectedLaminator(count >= _module);
    setVisible(count >= _module);
}
