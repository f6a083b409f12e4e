#pragma once

#include <QString>

class NuvQWidget;
class QBoxLayout;
class QVBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The pieces the update dialogs share.
namespace UpdateDialogParts {

// The header row: the 40 x 40 information icon, 8, the title label
// ("printerName", word wrap), a stretch. The title label is returned.
QHBoxLayout* headerRow(QWidget* owner, QLabel*& icon, QLabel*& title);
// The main layout of a dialog with its header row and its message row (the
// message label, a stretch, 64); contents margins 15, 5, 15, 5.
QVBoxLayout* headerAndMessage(NuvQWidget* owner, QLabel*& icon, QLabel*& title, QLabel*& message);
// A row with the given margins and no spacing.
QHBoxLayout* row(int left, int top, int right, int bottom);
// A details link label's text.
QString detailsLink(const QString& link, const QString& detailsText);
// A label that opens external links.
QLabel* linkLabel(QWidget* owner);
// The call-to-action ("updateButton", highlighted) or cancel button.
QPushButton* button(QWidget* owner, bool callToAction);
// A picture scaled to the size, ignoring its aspect ratio, smoothly.
void setPicture(QLabel* label, const char* resource, int size);

} // namespace UpdateDialogParts
