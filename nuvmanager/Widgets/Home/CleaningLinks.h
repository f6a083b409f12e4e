#pragma once

#include "TranslationTuple.h"

#include <QList>
#include <QString>

#include <utility>

class QLabel;

// The typed parts of the cleaning blocks' video links and the label setup
// they share. Main thread.
namespace cleaninglinks {

using Parts = QList<std::pair<TranslationTuple::TupleType, QString>>;

// The key of every cleaning video link.
inline constexpr const char* kVideoKey = "View the cleaning assistance video";
// Their translation context.
inline constexpr const char* kContext = "CleaningWidget";

// The printer's video link: the styled anchor filled with the help address
// (model code, link id, language code) and the link text.
Parts printerVideo(const QString& modelCode, const char* linkId, const QString& languageCode);
// The laminator's video link, whose code is "LAM" and whose language code is
// read at each translation.
Parts laminatorVideo(const char* linkId);

// A link label: rich text, opening its link in the system browser.
void makeLinkLabel(QLabel* label);

} // namespace cleaninglinks
