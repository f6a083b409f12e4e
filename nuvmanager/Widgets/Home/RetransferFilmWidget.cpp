/*
 * Shows the retransfer film of one printer: the constructor subscribes to its film data, and each
 * delivery to GetFilmInfos() refreshes the column and sets it online or offline.
 */
#include "DeviceHandler.h"
#include "FilmWidget.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr const char* kTitleKey = QT_TRANSLATE_NOOP("RetransferFilmWidget", "Retransfer");
constexpr int kNoFilm = -1;

} // namespace

RetransferFilmWidget::RetransferFilmWidget(DeviceHandler& handler, QWidget* parent)
    : FilmWidget(handler, parent)
{
    translateUi();
    // Clears only the column's own hidden state; as a child it appears together with its parent.
    show();
    connectSetting(handler, GenericInfos::IT_FilmInfos, true);
}

void RetransferFilmWidget::translateUi()
{
    _title->setText(QCoreApplication::translate("RetransferFilmWidget", kTitleKey));
}

void RetransferFilmWidget::GetFilmInfos(const GenericInfos& infos)
{
    // The cast relies on the subscription to IT_FilmInfos made in the constructor.
    const auto& film = static_cast<const FilmInfos&>(infos);
    const bool detected = film._type != kNoFilm;
    if (detected) {
        // Skipped without a film, so the last film's texts stay, greyed.
        showFilm(film._progress, film._description, film._productCode);
        // The page reads the printer's status again once a film is known.
        if (auto* page = qobject_cast<ConnectedQWidget*>(_page)) {
            emit page->AskStatusInfos();
        }
    }
    FilmWidget::setOnline(detected);
}
