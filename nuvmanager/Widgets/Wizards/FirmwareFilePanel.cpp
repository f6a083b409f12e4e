#include "FirmwareFilePanel.h"

#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* newWrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

FirmwareFilePanel FirmwareFilePanel::build(QWidget* parent, QVBoxLayout* content,
                                           const std::function<void(QWidget* area, QVBoxLayout* rows)>& head)
{
    FirmwareFilePanel panel;
    auto* column = new QVBoxLayout;
    panel.fileArea = new QWidget(parent);
    auto* file = new QVBoxLayout(panel.fileArea);
    if (head) {
        head(panel.fileArea, file);
    }
    file->addStretch(10);
    panel.instruction = newWrappedLabel(panel.fileArea);
    file->addWidget(panel.instruction);
    auto* row = new QHBoxLayout;
    panel.fileLine = new QLineEdit(panel.fileArea);
    panel.fileLine->setReadOnly(true);
    row->addWidget(panel.fileLine, 1);
    panel.browse = new NuvQPushButton(panel.fileArea, "CommonTranslate", "GEN_Browse");
    panel.browse->setObjectName("settingButton");
    row->addWidget(panel.browse);
    panel.update = new QPushButton(panel.fileArea);
    panel.update->setObjectName("settingButton");
    panel.update->setEnabled(false);
    row->addWidget(panel.update);
    row->addStretch(1);
    file->addLayout(row);
    panel.duration = newWrappedLabel(panel.fileArea);
    file->addWidget(panel.duration);
    file->addLayout(new QHBoxLayout);
    column->addWidget(panel.fileArea);

    panel.completionArea = new QWidget(parent);
    auto* completion = new QVBoxLayout(panel.completionArea);
    panel.completion = newWrappedLabel(panel.completionArea);
    completion->addWidget(panel.completion);
    panel.finish = newWrappedLabel(panel.completionArea);
    completion->addWidget(panel.finish);
    panel.completionArea->hide();
    column->addWidget(panel.completionArea);
    content->addLayout(column);
    return panel;
}
